#include "model/PresetChecks.h"

#include <algorithm>
#include <utility>

namespace PresetChecks {

namespace {

constexpr long kFbtMax = 6;
constexpr long kFilterTypeMax = 20;
constexpr long kFreqIndexMax = 300;
constexpr long kPeqGainMax = 48;
constexpr long kQCodeMax = 100;
constexpr long kPeqTypeMax = 2;      // Peak, Low Shelf, High Shelf
constexpr long kInputGainMax = 114;  // inputs reach +12 dB, and so do their limits
constexpr long kOutputGainMax = 102; // outputs reach +6 dB
constexpr long kGateMax = 180;
constexpr long kEchoDelayMax = 400; // ms
constexpr long kPercentMax = 100;
constexpr long kPreDelayMax = 250; // ms
constexpr long kExciterMax = 50;
constexpr long kBalanceMax = 200;
constexpr long kDelayMax = 4800; // samples at 48 kHz: 100 ms
constexpr long kAgcMax = 60;
constexpr long kInputSelectMax = 2;
constexpr long kKeyShiftMax = 10;

/// Where a field sits on the window: "MIC" "PEQ" 3 "Q" reads "MIC PEQ 3 Q". Kept as
/// parts so that the text is only made for the one field that is reported.
struct Name
{
    const char* channel = nullptr;
    const char* block = nullptr;
    int number = 0; //!< a band or a character, counted from 1; 0 for none
    const char* item = nullptr;

    std::string text() const
    {
        std::string out;
        const auto add = [&out](const std::string& part) {
            if (!out.empty())
                out += ' ';
            out += part;
        };
        if (channel)
            add(channel);
        if (block)
            add(block);
        if (number > 0)
            add(std::to_string(number));
        if (item)
            add(item);
        return out;
    }
};

/// Keeps the first field found out of range and ignores every later one.
class Checker
{
public:
    void check(const Name& name, long value, long lo, long hi)
    {
        if (m_bad || (value >= lo && value <= hi))
            return;
        const std::string allowed = lo == 0 && hi == 1
                                        ? std::string("0 or 1")
                                        : std::to_string(lo) + ".." + std::to_string(hi);
        m_bad = BadField{name.text(), value, allowed};
    }

    /// A name character: printable ASCII. A zero byte is taken as padding, as the name
    /// replies of the unit are read, so a name the unit gave can be saved and opened again.
    void character(int number, unsigned char c)
    {
        if (m_bad || c == 0 || (c >= 0x20 && c <= 0x7E))
            return;
        m_bad = BadField{Name{nullptr, "name character", number}.text(), c, "printable characters"};
    }

    void filter(const char* channel, const char* block, const FilterSetting& f)
    {
        check({channel, block, 0, "type"}, f.type, 0, kFilterTypeMax);
        check({channel, block, 0, "frequency"}, f.freq, 0, kFreqIndexMax);
    }

    template <std::size_t N> void bands(const char* channel, const std::array<PeqBand, N>& bands)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const int n = static_cast<int>(i) + 1;
            check({channel, "PEQ", n, "gain"}, bands[i].gain, 0, kPeqGainMax);
            check({channel, "PEQ", n, "frequency"}, bands[i].freq, 0, kFreqIndexMax);
            check({channel, "PEQ", n, "Q"}, bands[i].q, 0, kQCodeMax);
            check({channel, "PEQ", n, "type"}, bands[i].type, 0, kPeqTypeMax);
        }
    }

    /// A bypass mask has one bit per band of its channel and no others.
    void mask(const char* channel, uint8_t mask, int bandCount)
    {
        check({channel, "PEQ bypass"}, mask, 0, (1L << bandCount) - 1);
    }

    std::optional<BadField> result() && { return std::move(m_bad); }

private:
    std::optional<BadField> m_bad;
};

void checkEffects(Checker& c, const PresetRecord& r)
{
    c.check({"Echo", "Delay"}, r.echoDelay, 0, kEchoDelayMax);
    c.check({"Echo", "Repeat"}, r.echoRepeat, 0, kPercentMax);
    c.check({"Echo", "Level"}, r.echoLevel, 0, kPercentMax);
    c.check({"Echo", "Double"}, r.echoDouble, 0, kPercentMax);
    c.check({"Reverb", "PreDly"}, r.reverbPreDelay, 0, kPreDelayMax);
    c.check({"Reverb", "Time"}, r.reverbTime, 0, kPercentMax);
    c.check({"Reverb", "Level"}, r.reverbLevel, 0, kPercentMax);
    c.check({"Reverb", "Stereo"}, r.reverbStereo, 0, kPercentMax);
    c.check({"Reverb", "Exciter"}, r.reverbExciter, 0, kExciterMax);
    c.filter("Reverb", "HiCut", r.out4LowPass);
    c.check({"Effect", "Level"}, r.effectLevel, 0, kPercentMax);
}

void checkInput(Checker& c, const char* channel, const FilterSetting& highPass,
                const GateSetting& gate, uint8_t gain)
{
    c.filter(channel, "Low Cut", highPass);
    // Only the threshold is a setting; the gate's other two values are the unit's own.
    c.check({channel, "Gate"}, gate.threshold, 0, kGateMax);
    c.check({channel, "Level"}, gain, 0, kInputGainMax);
}

void checkOutputEnd(Checker& c, const char* channel, uint8_t gain, uint16_t delay)
{
    c.check({channel, "Level"}, gain, 0, kOutputGainMax);
    c.check({channel, "Delay"}, delay, 0, kDelayMax);
}

/// Every field of r in image order; the live fields (input select, key shift, mute) only
/// when the image holds them.
std::optional<BadField> checkRecord(const PresetRecord& r, bool liveFields)
{
    Checker c;
    for (std::size_t i = 0; i < r.name.size(); ++i)
        c.character(static_cast<int>(i) + 1, static_cast<unsigned char>(r.name[i]));
    c.check({nullptr, "FBT"}, r.fbtLevel, 0, kFbtMax);
    checkInput(c, "MIC", r.inAHighPass, r.inAGate, r.inAGain);
    c.bands("MIC", r.inAPeq);
    c.bands("Effect", r.out4Peq);
    c.check({"MIC", "Limit"}, r.inALimit, 0, kInputGainMax);
    checkEffects(c, r);
    checkInput(c, "Music", r.inBHighPass, r.inBGate, r.inBGain);
    c.bands("Music", r.inBPeq);
    c.check({"Music", "Limit"}, r.inBLimit, 0, kInputGainMax);
    c.check({"L/R", "Balance"}, r.out1Balance, 0, kBalanceMax);
    c.bands("L/R", r.out1Peq);
    checkOutputEnd(c, "L/R", r.out1Gain, r.out1Delay);
    c.check({"Center", "Balance"}, r.out2Balance, 0, kBalanceMax);
    c.check({"Center", "Mic"}, r.micEffect, 0, 1);
    c.bands("Center", r.out2Peq);
    checkOutputEnd(c, "Center", r.out2Gain, r.out2Delay);
    c.bands("Subwoofer", r.out3Peq);
    c.filter("Subwoofer", "LowCut", r.out3HighPass);
    c.filter("Subwoofer", "HighCut", r.out3LowPass);
    c.check({"Subwoofer", "AGC"}, r.agc, 0, kAgcMax);
    c.check({"Subwoofer", "Level"}, r.out3Gain, 0, kOutputGainMax);
    c.check({"Subwoofer", "Balance"}, r.out3Balance, 0, kBalanceMax);
    c.check({"Subwoofer", "Sync"}, r.sync, 0, 1);
    c.check({"Subwoofer", "Delay"}, r.out3Delay, 0, kDelayMax);
    c.check({"Aux", "Balance"}, r.out4Balance, 0, kBalanceMax);
    checkOutputEnd(c, "Aux", r.out4Gain, r.out4Delay);
    // The unit keeps the effect output's mask before the subwoofer's.
    const char* const maskChannels[] = {"MIC", "Music", "L/R", "Center", "Effect", "Subwoofer"};
    const int bandCounts[] = {int(r.inAPeq.size()),  int(r.inBPeq.size()),  int(r.out1Peq.size()),
                              int(r.out2Peq.size()), int(r.out4Peq.size()), int(r.out3Peq.size())};
    for (std::size_t i = 0; i < r.peqBypass.size(); ++i)
        c.mask(maskChannels[i], r.peqBypass[i], bandCounts[i]);
    if (liveFields) {
        c.check({"Music", "Select"}, r.inputSelect, 0, kInputSelectMax);
        c.check({"Music", "Key"}, r.keyShift, 0, kKeyShiftMax);
        c.check({nullptr, "Mute"}, r.mute, 0, 1);
    }
    return std::move(c).result();
}

} // namespace

std::optional<BadField> FirstBadField(const PresetFileImage& image)
{
    PresetRecord record;
    UnpackFileImage(image, record);
    return checkRecord(record, false);
}

std::optional<BadField> FirstBadField(const PresetImage& image)
{
    PresetRecord record;
    UnpackPresetImage(image, record);
    return checkRecord(record, true);
}

std::optional<BadField> FirstBadField(const BankSlot& slot)
{
    if (slot[1] != Preset::kSavedStatus)
        return std::nullopt;
    constexpr long kLastUserPreset = Preset::kFirstUserPreset + Preset::kUserPresets - 1;
    Checker c;
    c.check({nullptr, "preset number"}, slot[0], Preset::kFirstUserPreset, kLastUserPreset);
    if (auto bad = std::move(c).result())
        return bad;
    PresetImage image;
    std::copy_n(slot.begin() + 1, image.size(), image.begin());
    return FirstBadField(image);
}

std::string Describe(const BadField& bad)
{
    return bad.field + ": " + std::to_string(bad.value) + " (allowed " + bad.allowed + ")";
}

} // namespace PresetChecks
