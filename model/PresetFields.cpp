/*
 * Build a table, once, of every preset parameter after the name, giving each its section, label,
 * JSON path, byte offset, width and a formatter. The table is then used to read, write, describe
 * and compare whole preset images. TableBuilder gives each field the running offset and advances
 * it by the field's width, so the order of the Add calls is the image layout. All() builds the
 * table on first use. Describe and Compare walk it in order and stop at kLiveFieldsOffset when the
 * live fields are not wanted.
 */
#include "model/PresetFields.h"

#include "model/Scales.h"

#include <cstdio>

namespace PresetFields {

namespace {

// Each formatter turns a field's raw code into the window's text. Several first convert the code,
// for example a frequency index to a frequency or a gate code to a position, before Scales formats
// it.
std::string Number(int code)
{
    return std::to_string(code);
}
std::string OnOff(int code)
{
    return code ? "On" : "Off";
}
std::string FilterType(int code)
{
    return Scales::FilterTypeName(code);
}
std::string InputHighPass(int index)
{
    return Scales::InputHighPassText(index);
}
std::string Subwoofer(int index)
{
    return Scales::SubwooferFreqText(Scales::FrequencyOfIndex(index));
}
std::string HighCut(int index)
{
    return Scales::HighCutText(Scales::FrequencyOfIndex(index));
}
std::string Gate(int code)
{
    return Scales::GateText(Scales::GatePositionOfCode(code));
}
std::string Gain(int code)
{
    return Scales::GainText(code);
}
std::string Limit(int code)
{
    return Scales::LimitTextClicked(Scales::LimitPositionOfCode(code));
}
std::string PeqGain(int code)
{
    return Scales::PeqGainText(Scales::DbOfPeqGainCode(code));
}
std::string PeqFreq(int index)
{
    return Scales::PeqFreqText(Scales::FrequencyOfIndex(index));
}
std::string PeqQ(int code)
{
    return Scales::PeqQText(code);
}
std::string PeqType(int type)
{
    return Scales::PeqTypeName(type);
}
std::string Delay(int samples)
{
    std::string metres = Scales::DelayMetresText(samples);
    // The leading padding of the fixed-width metres text is dropped, so the two parts join with a
    // single " / ".
    metres.erase(0, metres.find_first_not_of(' '));
    return Scales::DelayMsText(samples) + " / " + metres;
}
std::string Balance(int code)
{
    return Scales::BalanceText(code);
}
std::string Agc(int code)
{
    return Scales::AgcText(code);
}
std::string Fbt(int code)
{
    return Scales::FbtText(code);
}
std::string InputSelect(int code)
{
    return Scales::InputSelectText(code);
}
std::string KeyShift(int code)
{
    // kKeyNoShift is the code for no shift: one code above reads "+1" and one below reads "-1",
    // with the minus sign coming from std::to_string.
    const int shift = code - Scales::kKeyNoShift;
    return shift == 0 ? std::string("0 (no shift)")
                      : (shift > 0 ? "+" : "") + std::to_string(shift);
}
std::string BypassMask(int mask)
{
    std::string bands;
    // Bit n stands for band n+1, and only 8 bits are looked at: mask 0b101 gives "bands 1, 3" and
    // 0 gives "none".
    for (int band = 0; band < 8; ++band) {
        if (mask & (1 << band))
            bands += (bands.empty() ? "" : ", ") + std::to_string(band + 1);
    }
    return bands.empty() ? std::string("none") : "bands " + bands;
}

/// Appends fields section by section while the image offset advances with them.
class TableBuilder
{
public:
    // Only a reference is kept, so the vector must outlive the builder.
    explicit TableBuilder(std::vector<Field>& fields) : m_fields(fields) {}

    void section(const std::string& name, const std::string& key)
    {
        m_section = name;
        m_key = key;
    }
    void add(const std::string& label, const std::string& key, int width, std::string (*text)(int))
    {
        // The path joins the section key and the field key, as in "mic" + ".peq.1.freq".
        m_fields.push_back(Field{m_section, label, m_key + "." + key, m_offset, width, text});
        m_offset += std::size_t(width);
    }
    void filter(const std::string& label, const std::string& key, std::string (*freq)(int))
    {
        // A filter takes 3 bytes: a 1-byte type, then a 2-byte frequency.
        add(label + " type", key + ".type", 1, FilterType);
        add(label + " frequency", key + ".freq", 2, freq);
    }
    void gate()
    {
        // A gate takes 4 bytes, and only the threshold gets a scale formatter.
        add("Gate A", "gate.a", 1, Number);
        add("Gate B", "gate.b", 2, Number);
        add("Gate threshold", "gate.threshold", 1, Gate);
    }
    void bands(int count)
    {
        // Each band takes 5 bytes, so bands(7) spans 35. Labels count from 1 and keys from 0: "PEQ
        // 2" sits at "peq.1".
        for (int i = 0; i < count; ++i) {
            const std::string label = "PEQ " + std::to_string(i + 1) + " ";
            const std::string key = "peq." + std::to_string(i) + ".";
            add(label + "gain", key + "gain", 1, PeqGain);
            add(label + "frequency", key + "freq", 2, PeqFreq);
            add(label + "Q", key + "q", 1, PeqQ);
            add(label + "type", key + "type", 1, PeqType);
        }
    }
    void skipTo(std::size_t offset) { m_offset = offset; }

private:
    std::vector<Field>& m_fields;
    std::string m_section;
    std::string m_key;
    // Byte 0 is the status byte and the name follows, so the first field, FBT, lies right after
    // the name.
    std::size_t m_offset = 1 + Preset::kNameLength;
};

void AddInputs(TableBuilder& t)
{
    t.section("MIC", "mic");
    t.add("FBT", "fbt", 1, Fbt);
    t.filter("High-pass", "highPass", InputHighPass);
    t.gate();
    t.add("Gain", "gain", 1, Gain);
    t.bands(7);
    // The Effect/Aux PEQ lies between the MIC PEQ and the MIC limit, so the section switches back
    // to MIC for the limit.
    t.section("Effect/Aux", "aux");
    t.bands(3);
    t.section("MIC", "mic");
    t.add("Limit", "limit", 1, Limit);
    t.section("Effects", "effects");
    t.add("Echo delay", "echoDelay", 2, Scales::EchoDelayText);
    t.add("Echo repeat", "echoRepeat", 1, Scales::EchoRepeatText);
    t.add("Echo level", "echoLevel", 1, Scales::EchoLevelText);
    t.add("Echo double", "echoDouble", 1, Scales::EchoDoubleText);
    t.add("Reverb pre-delay", "reverbPreDelay", 1, Scales::ReverbPreDelayText);
    t.add("Reverb time", "reverbTime", 1, Scales::ReverbTimeText);
    t.add("Reverb level", "reverbLevel", 1, Scales::ReverbLevelText);
    t.add("Reverb stereo", "reverbStereo", 1, Scales::ReverbStereoText);
    t.add("Reverb exciter", "reverbExciter", 1, Scales::ReverbExciterText);
    t.filter("Reverb high cut", "reverbHighCut", HighCut);
    t.add("Effect level", "effectLevel", 1, Scales::EffectLevelText);
    t.section("MUSIC", "music");
    t.filter("High-pass", "highPass", InputHighPass);
    t.gate();
    t.add("Gain", "gain", 1, Gain);
    t.bands(5);
    t.add("Limit", "limit", 1, Limit);
}

void AddOutputs(TableBuilder& t)
{
    t.section("Main L/R", "main");
    t.add("Balance", "balance", 1, Balance);
    t.bands(3);
    t.add("Gain", "gain", 1, Gain);
    t.add("Delay", "delay", 2, Delay);
    t.section("Center", "center");
    t.add("Balance", "balance", 1, Balance);
    t.add("MIC effect", "micEffect", 1, OnOff);
    t.bands(3);
    t.add("Gain", "gain", 1, Gain);
    t.add("Delay", "delay", 2, Delay);
    t.section("Subwoofer", "subwoofer");
    t.bands(3);
    t.filter("High-pass", "highPass", Subwoofer);
    t.filter("Low-pass", "lowPass", Subwoofer);
    t.add("AGC", "agc", 1, Agc);
    t.add("Gain", "gain", 1, Gain);
    t.add("Balance", "balance", 1, Balance);
    t.add("Sync", "sync", 1, OnOff);
    t.add("Delay", "delay", 2, Delay);
    t.section("Effect/Aux", "aux");
    t.add("Balance", "balance", 1, Balance);
    t.add("Gain", "gain", 1, Gain);
    t.add("Delay", "delay", 2, Delay);
}

void AddMasks(TableBuilder& t)
{
    // The unit keeps the effect output's mask before the subwoofer's.
    const char* const sections[][2] = {{"MIC", "mic"},        {"MUSIC", "music"},
                                       {"Main L/R", "main"},  {"Center", "center"},
                                       {"Effect/Aux", "aux"}, {"Subwoofer", "subwoofer"}};
    // Six masks of one byte each follow the outputs.
    for (const auto& s : sections) {
        t.section(s[0], s[1]);
        t.add("PEQ bypassed", "peqBypass", 1, BypassMask);
    }
    // Input select, key shift and mute are the live fields. Input select must land on
    // kLiveFieldsOffset, or Describe and Compare cut at the wrong field.
    t.section("MUSIC", "music");
    t.add("Input select", "inputSelect", 1, InputSelect);
    t.add("Key shift", "keyShift", 1, KeyShift);
    t.section("General", "general");
    t.add("Mute", "mute", 1, OnOff);
}

// The order of these three calls is the image order.
std::vector<Field> BuildTable()
{
    std::vector<Field> fields;
    TableBuilder t(fields);
    AddInputs(t);
    AddOutputs(t);
    AddMasks(t);
    return fields;
}

/// The field's text without the padding the window's fixed-width formats put before it.
std::string TextOf(const Field& field, int value)
{
    const std::string text = field.text(value);
    const std::size_t first = text.find_first_not_of(' ');
    // A text made only of spaces gives an empty string.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Quoted(const std::string& name)
{
    std::string out = "\"";
    for (unsigned char c : name) {
        // Printable ASCII is kept as is and any other byte is written as \xNN, so a zero byte
        // reads \x00.
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out + "\"";
}

} // namespace

const std::vector<Field>& All()
{
    // The table is built on the first call. C++ runs a function-local static's initialisation
    // once, even when the first calls are concurrent.
    static const std::vector<Field> fields = BuildTable();
    return fields;
}

int ValueOf(const Field& field, const PresetImage& image)
{
    // A 2-byte value is read high byte first: 0x01 0x2C gives 300.
    if (field.width == 2)
        return (image[field.offset] << 8) | image[field.offset + 1];
    return image[field.offset];
}

void Store(const Field& field, int value, PresetImage& image)
{
    if (field.width == 2) {
        // Only the low 16 bits are kept: 70000 is stored as 4464.
        image[field.offset] = uint8_t(value >> 8);
        image[field.offset + 1] = uint8_t(value);
    } else {
        image[field.offset] = uint8_t(value);
    }
}

int MaxOf(const Field& field)
{
    return field.width == 2 ? 0xFFFF : 0xFF;
}

std::string NameOf(const PresetImage& image)
{
    // The name bytes follow the status byte and are kept raw, zero bytes included.
    return std::string(image.begin() + 1, image.begin() + 1 + Preset::kNameLength);
}

PresetImage FromFileImage(const PresetFileImage& file)
{
    PresetImage image{};
    // The file image starts at byte 1, and the value-initialised status byte and live fields stay
    // 0.
    std::copy(file.begin(), file.end(), image.begin() + 1);
    return image;
}

std::string Describe(const PresetImage& image, bool withLive)
{
    std::string out = "Name: " + Quoted(NameOf(image)) + "\n";
    std::string section;
    for (const Field& field : All()) {
        // Stopping at the first live field works because the table is in offset order.
        if (!withLive && field.offset >= kLiveFieldsOffset)
            break;
        // A heading is written each time the section changes, so MIC appears twice: before and
        // after the Effect/Aux PEQ.
        if (field.section != section) {
            section = field.section;
            out += section + "\n";
        }
        char line[160];
        // The label is padded to 22 characters, the text to 28, and the raw code follows in
        // parentheses. snprintf cuts any longer line at the buffer size.
        std::snprintf(line, sizeof line, "  %-22s %-28s (%d)\n", field.label.c_str(),
                      TextOf(field, ValueOf(field, image)).c_str(), ValueOf(field, image));
        out += line;
    }
    return out;
}

std::vector<Difference> Compare(const PresetImage& a, const PresetImage& b, bool withLive)
{
    std::vector<Difference> result;
    // Names are compared as raw bytes and shown quoted.
    if (NameOf(a) != NameOf(b))
        result.push_back({"Name", Quoted(NameOf(a)), Quoted(NameOf(b))});
    for (const Field& field : All()) {
        if (!withLive && field.offset >= kLiveFieldsOffset)
            break;
        const int va = ValueOf(field, a);
        const int vb = ValueOf(field, b);
        // Raw codes are compared, so two codes whose texts read alike still count as a difference.
        if (va != vb)
            result.push_back(
                {field.section + " " + field.label, TextOf(field, va), TextOf(field, vb)});
    }
    return result;
}

} // namespace PresetFields
