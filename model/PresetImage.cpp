/*
 * Converts a PresetRecord to and from its byte image, with 16-bit values stored high byte first.
 * Both directions run the same field walks with either a Writer or a Reader as the cursor, so
 * packing and unpacking always agree on the layout. walkFileImage covers the 191 preset-file bytes
 * and walkTail the three bytes that only a whole image carries. Each entry point asserts that the
 * cursor stops exactly at the end of its array.
 */
#include "model/PresetImage.h"

#include <cassert>

namespace {

// Pack and unpack walk the same field list, so the two directions cannot disagree about
// the layout: Writer reads the record into bytes, Reader the bytes into the record.
class Writer
{
public:
    explicit Writer(uint8_t* out) : m_p(out) {}
    void byte(uint8_t v) { *m_p++ = v; }
    // Example: 300 is written as 0x01 then 0x2C.
    void word(uint16_t v)
    {
        byte(static_cast<uint8_t>(v >> 8));
        byte(static_cast<uint8_t>(v & 0xFF));
    }
    void name(const std::array<char, Preset::kNameLength>& n)
    {
        for (char c : n)
            byte(static_cast<uint8_t>(c));
    }
    void filter(const FilterSetting& f)
    {
        // Only the low byte of the int type and the low 16 bits of freq reach the image, so larger
        // values do not come back unchanged.
        byte(static_cast<uint8_t>(f.type));
        word(static_cast<uint16_t>(f.freq));
    }
    void gate(const GateSetting& g)
    {
        byte(g.gateA);
        word(g.gateB);
        byte(g.threshold);
    }
    template <std::size_t N> void bands(const std::array<PeqBand, N>& bs)
    {
        for (const PeqBand& b : bs) {
            byte(b.gain);
            word(b.freq);
            byte(b.q);
            byte(b.type);
        }
    }
    template <std::size_t N> void bytes(const std::array<uint8_t, N>& bs)
    {
        for (uint8_t b : bs)
            byte(b);
    }

    const uint8_t* pos() const { return m_p; }

private:
    uint8_t* m_p;
};

// Like Writer, it moves past each byte with no bounds check; the fixed image sizes and the end
// asserts keep the walk inside its array.
class Reader
{
public:
    explicit Reader(const uint8_t* in) : m_p(in) {}
    void byte(uint8_t& v) { v = *m_p++; }
    void word(uint16_t& v)
    {
        // Rebuilds the high-byte-first value: bytes 0x01, 0x2C give 256 + 44 = 300.
        v = static_cast<uint16_t>((m_p[0] << 8) | m_p[1]);
        m_p += 2;
    }
    void name(std::array<char, Preset::kNameLength>& n)
    {
        for (char& c : n)
            c = static_cast<char>(*m_p++);
    }
    void filter(FilterSetting& f)
    {
        // The type comes back as 0..255, widened into the int field.
        f.type = *m_p++;
        uint16_t freq = 0;
        word(freq);
        f.freq = freq;
    }
    void gate(GateSetting& g)
    {
        byte(g.gateA);
        word(g.gateB);
        byte(g.threshold);
    }
    template <std::size_t N> void bands(std::array<PeqBand, N>& bs)
    {
        for (PeqBand& b : bs) {
            byte(b.gain);
            word(b.freq);
            byte(b.q);
            byte(b.type);
        }
    }
    template <std::size_t N> void bytes(std::array<uint8_t, N>& bs)
    {
        for (uint8_t& b : bs)
            byte(b);
    }

    const uint8_t* pos() const { return m_p; }

private:
    const uint8_t* m_p;
};

/// The preset file image: the record from its name through the bypass masks.
template <class Io, class Record> void walkFileImage(Io& io, Record& r)
{
    // The call order is the byte layout: moving or resizing any field shifts every later offset
    // and breaks existing images and files.
    io.name(r.name);
    io.byte(r.fbtLevel);
    io.filter(r.inAHighPass);
    io.gate(r.inAGate);
    io.byte(r.inAGain);
    io.bands(r.inAPeq);
    io.bands(r.out4Peq);
    io.byte(r.inALimit);
    io.word(r.echoDelay);
    io.byte(r.echoRepeat);
    io.byte(r.echoLevel);
    io.byte(r.echoDouble);
    io.byte(r.reverbPreDelay);
    io.byte(r.reverbTime);
    io.byte(r.reverbLevel);
    io.byte(r.reverbStereo);
    io.byte(r.reverbExciter);
    io.filter(r.out4LowPass);
    io.byte(r.effectLevel);
    io.filter(r.inBHighPass);
    io.gate(r.inBGate);
    io.byte(r.inBGain);
    io.bands(r.inBPeq);
    io.byte(r.inBLimit);
    io.byte(r.out1Balance);
    io.bands(r.out1Peq);
    io.byte(r.out1Gain);
    io.word(r.out1Delay);
    io.byte(r.out2Balance);
    io.byte(r.micEffect);
    io.bands(r.out2Peq);
    io.byte(r.out2Gain);
    io.word(r.out2Delay);
    io.bands(r.out3Peq);
    io.filter(r.out3HighPass);
    io.filter(r.out3LowPass);
    io.byte(r.agc);
    io.byte(r.out3Gain);
    io.byte(r.out3Balance);
    io.byte(r.sync);
    io.word(r.out3Delay);
    io.byte(r.out4Balance);
    io.byte(r.out4Gain);
    io.word(r.out4Delay);
    io.bytes(r.peqBypass);
}

/// The bytes that follow the file image in a whole image.
template <class Io, class Record> void walkTail(Io& io, Record& r)
{
    // Input select, key shift and mute belong to a whole image only and are never in a preset
    // file.
    io.byte(r.inputSelect);
    io.byte(r.keyShift);
    io.byte(r.mute);
}

} // namespace

PresetImage PackPresetImage(const PresetRecord& r, uint8_t status)
{
    // Zero-filled first; byte 0 is the status, which is not a record field, so the walk starts at
    // byte 1.
    PresetImage image{};
    image[0] = status;
    Writer w(image.data() + 1);
    walkFileImage(w, r);
    walkTail(w, r);
    // The total is 1 status byte + 191 + 3 = 195; in debug builds the assert fires if the walk and
    // kImageSize disagree.
    assert(w.pos() == image.data() + image.size());
    return image;
}

PresetFileImage PackFileImage(const PresetRecord& r)
{
    PresetFileImage image{};
    Writer w(image.data());
    walkFileImage(w, r);
    assert(w.pos() == image.data() + image.size());
    return image;
}

void UnpackPresetImage(const PresetImage& image, PresetRecord& r)
{
    // The status byte is skipped and stored nowhere in r.
    Reader rd(image.data() + 1);
    walkFileImage(rd, r);
    walkTail(rd, r);
    assert(rd.pos() == image.data() + image.size());
}

void UnpackFileImage(const PresetFileImage& image, PresetRecord& r)
{
    Reader rd(image.data());
    walkFileImage(rd, r);
    assert(rd.pos() == image.data() + image.size());
}
