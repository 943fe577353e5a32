/*
 * Reads "Command: parameters" lines into source filters. Parse walks the lines, handles Preamp
 * itself and hands each Filter command to ReadFilter. ReadFilter splits the words into fields with
 * SplitFields and Collect, interprets the type with ReadType, then parses the frequency, the gain
 * and the Q or bandwidth. Each refusal is a reason string carried in a variant, which Parse
 * records as a skipped line with its 1-based number. The format only changes how shelves written
 * without the C suffix are read.
 */
#include "exchange/FilterLines.h"

#include "exchange/LocaleNumber.h"
#include "exchange/TextTools.h"

#include <cmath>
#include <optional>
#include <variant>

namespace {

using TextTools::Upper;

/// The numeric fields of a filter line, each as the words that spell it.
struct Fields
{
    std::vector<std::string> typeWords;
    std::optional<std::string> fc;
    std::optional<std::string> gain;
    std::optional<std::string> q;
    std::optional<std::string> bandwidth;
};

bool IsKeyword(const std::string& upper)
{
    return upper == "FC" || upper == "GAIN" || upper == "Q" || upper == "BW" || upper == "T60";
}

/// Joins words from i up to (not including) the first of the stop words or keyword.
std::string Collect(const std::vector<std::string>& w, std::size_t& i, const char* unit)
{
    std::string out;
    while (i < w.size()) {
        const std::string u = Upper(w[i]);
        if (unit && u == unit) {
            ++i;
            break;
        }
        const std::size_t unitLength = unit ? std::string_view(unit).size() : 0;
        // The length test keeps a bare unit word, already handled above, from leaving an empty
        // value here.
        if (unit && u.size() > unitLength &&
            u.compare(u.size() - unitLength, unitLength, unit) == 0) {
            out += w[i].substr(0, w[i].size() - unitLength); // "100Hz", "-3dB"
            ++i;
            break;
        }
        if (IsKeyword(u))
            break;
        out += w[i];
        ++i;
    }
    return out;
}

Fields SplitFields(const std::vector<std::string>& w)
{
    Fields f;
    // Everything between the state word and FC is the type, such as "LS 12dB" or "PK".
    std::size_t i = 1; // word 0 is ON
    while (i < w.size() && Upper(w[i]) != "FC")
        f.typeWords.push_back(w[i++]);
    // Fields may come in any order, and a repeated keyword overwrites the earlier value. Words
    // that are not keywords here are passed over one at a time.
    while (i < w.size()) {
        const std::string u = Upper(w[i++]);
        if (u == "FC")
            f.fc = Collect(w, i, "HZ");
        else if (u == "GAIN")
            f.gain = Collect(w, i, "DB");
        else if (u == "Q")
            f.q = Collect(w, i, nullptr);
        else if (u == "BW") {
            // An optional "Oct" unit word after BW is dropped before the value is read.
            if (i < w.size() && Upper(w[i]) == "OCT")
                ++i;
            f.bandwidth = Collect(w, i, nullptr);
        }
    }
    return f;
}

/// What a type word means: its shape, where its frequency sits and the slope it implies.
struct TypeMeaning
{
    SourceShape shape = SourceShape::Peak;
    bool cornerFrequency = false; //!< frequency at the shelf's corner, not its middle
    std::optional<double> slope;  //!< RBJ slope S when the type fixes one
};

using TypeResult = std::variant<TypeMeaning, std::string>;

/// Slope in dB per octave written after the type ("12dB", "6 dB"), if any.
std::optional<double> SlopeWords(const std::vector<std::string>& words)
{
    // The words after the type are joined without spaces, so "LS 12 dB" and "LS 12dB" both yield
    // 12.
    std::string joined;
    for (std::size_t i = 1; i < words.size(); ++i)
        joined += words[i];
    const std::string u = Upper(joined);
    if (u.size() > 2 && u.compare(u.size() - 2, 2, "DB") == 0)
        return LocaleNumber::Parse(joined.substr(0, joined.size() - 2));
    return std::nullopt;
}

std::string TypeText(const std::vector<std::string>& words)
{
    std::string t;
    for (const std::string& w : words)
        t += (t.empty() ? "" : " ") + w;
    return t;
}

// After a shelf type only "Q" or a slope in dB is accepted, and the slope becomes RBJ S = dB/12,
// so 6 dB gives 0.5. LSC and HSC keep the given frequency as the centre. In ApoConfig, plain LS
// and HS are corner shelves with S defaulting to 1. In the text export, a plain shelf gets S 0.9,
// but "LS Q" leaves the slope unset.
TypeResult ReadType(const std::vector<std::string>& words, FilterFormat format)
{
    if (words.empty())
        return std::string("no filter type");
    const std::string base = Upper(words[0]);
    const std::string rest =
        words.size() > 1 ? Upper(TypeText({words.begin() + 1, words.end()})) : std::string();
    if (base == "PK" || base == "PEQ" || base == "MODAL")
        return TypeMeaning{SourceShape::Peak, false, std::nullopt};
    const bool low = base == "LS" || base == "LSC";
    const bool high = base == "HS" || base == "HSC";
    if (!low && !high)
        return "type " + TypeText(words) +
               " has no matching band on the unit (it has Peak, Low Shelf and High Shelf)";
    TypeMeaning m{low ? SourceShape::LowShelf : SourceShape::HighShelf, false, std::nullopt};
    const std::optional<double> slopeDb = SlopeWords(words);
    if (words.size() > 1 && rest != "Q" && !slopeDb)
        return "type " + TypeText(words) + " is not a shelf this reader knows";
    if (slopeDb) {
        // Written as !(x > 0) so that NaN is refused too.
        if (!(*slopeDb > 0))
            return "shelf slope " + TypeText(words) + " is not a positive number";
        m.slope = *slopeDb / 12.0;
    }
    if (base == "LSC" || base == "HSC")
        return m;
    if (format == FilterFormat::ApoConfig) {
        // Corner shelves: the slope defaults to 12 dB per octave.
        m.cornerFrequency = true;
        if (!m.slope)
            m.slope = 1.0;
        return m;
    }
    if (!m.slope && rest != "Q")
        m.slope = 0.9; // the text export's plain shelf
    return m;
}

/// Middle of the slope of a corner shelf: the corner is the slope's end on the shelf's side,
/// half the gain's fourth root away from the middle in prewarped frequency.
double CentreOfCorner(SourceShape shape, double cornerHz, double gainDb)
{
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kRate = 48000.0;
    const double t = std::tan(kPi * cornerHz / kRate);
    const double ratio = std::pow(10.0, std::fabs(gainDb) / 80.0);
    const double moved = shape == SourceShape::LowShelf ? t * ratio : t / ratio;
    return std::atan(moved) * kRate / kPi;
}

using LineResult = std::variant<SourceFilter, std::string>;

// The checks run in a fixed order and only the first failure is reported, so a line missing both
// Fc and gain reports only Fc. The Q comes first from Q, then from bandwidth, then for shelves
// from the slope. A peak needs Q or bandwidth.
LineResult ReadFilter(const std::string& params, FilterFormat format)
{
    const std::vector<std::string> w = TextTools::Words(params);
    if (w.empty())
        return std::string("filter line without parameters");
    const std::string state = Upper(w[0]);
    if (state == "OFF")
        return std::string("filter is switched off");
    if (state != "ON")
        return "filter state " + w[0] + " is neither ON nor OFF";
    const Fields f = SplitFields(w);
    if (!f.typeWords.empty() && Upper(f.typeWords[0]) == "NONE")
        return std::string("empty filter slot (None)");
    const TypeResult type = ReadType(f.typeWords, format);
    if (const std::string* why = std::get_if<std::string>(&type))
        return *why;
    const TypeMeaning& m = std::get<TypeMeaning>(type);
    if (!f.fc)
        return std::string("no frequency (Fc)");
    const std::optional<double> fc = LocaleNumber::Parse(*f.fc, true);
    if (!fc || !(*fc > 0))
        return "frequency " + *f.fc + " is not a positive number";
    if (!f.gain)
        return std::string("no gain");
    const std::optional<double> gain = LocaleNumber::Parse(*f.gain);
    if (!gain)
        return "gain " + *f.gain + " is not a number";
    SourceFilter s;
    s.shape = m.shape;
    s.gainDb = *gain;
    s.frequencyHz = *fc;
    if (m.cornerFrequency) {
        // Only a corner below half the rate has a centre; a huge gain pushes it off the scale.
        s.frequencyHz = *fc < 24000.0 ? CentreOfCorner(m.shape, *fc, *gain) : 0.0;
        if (!(s.frequencyHz > 0 && s.frequencyHz < 24000.0))
            return "shelf corner " + *f.fc + " Hz with gain " + *f.gain +
                   " dB has no centre below half the 48 kHz rate";
    }
    if (f.q) {
        const std::optional<double> q = LocaleNumber::Parse(*f.q);
        if (!q || !(*q > 0))
            return "Q " + *f.q + " is not a positive number";
        s.q = *q;
    } else if (f.bandwidth) {
        const std::optional<double> bw = LocaleNumber::Parse(*f.bandwidth);
        if (!bw || !(*bw > 0))
            return "bandwidth " + *f.bandwidth + " is not a positive number of octaves";
        // A bandwidth in octaves is converted through QOfBandwidth only when no Q was given.
        s.q = QOfBandwidth(*bw);
    } else if (m.shape != SourceShape::Peak) {
        s.q = ShelfQOfSlope(m.slope.value_or(1.0), *gain);
    } else {
        return std::string("peak without Q or bandwidth");
    }
    // Although the message speaks of slope, this check covers a Q from any of the three sources
    // that comes out non-positive or non-finite.
    if (!(s.q > 0) || !std::isfinite(s.q))
        return std::string("the shelf's slope is too steep for its gain");
    return s;
}

/// "Filter", "Filter 3", "Filter  12".
bool IsFilterCommand(const std::string& command)
{
    // Only digits may follow "FILTER" once it is trimmed, so "Filter 3" passes while "Filters",
    // "Filter 3a" and "Filter 1 2" fail.
    const std::string u = Upper(command);
    if (u.compare(0, 6, "FILTER") != 0)
        return false;
    const std::string rest = TextTools::Trim(std::string_view(u).substr(6));
    for (char c : rest)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

namespace FilterLines {

ParsedFilters Parse(std::string_view text, FilterFormat format)
{
    ParsedFilters out;
    out.format = format;
    const std::vector<std::string> lines = TextTools::Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const int number = static_cast<int>(n + 1);
        const std::string trimmed = TextTools::Trim(line);
        if (trimmed.empty())
            continue;
        // Each skipped entry keeps the 1-based line number and the shortened raw line together
        // with the reason.
        auto skip = [&](const std::string& why) {
            out.skipped.push_back({number, TextTools::Shortened(line), why});
        };
        const std::size_t colon = trimmed.find(':');
        // The comment test comes before the colon test, so "# Filter 1: ..." is listed as a
        // comment.
        if (trimmed[0] == '#') {
            skip("comment");
            continue;
        }
        if (colon == std::string::npos) {
            skip("not a command line");
            continue;
        }
        const std::string command = TextTools::Trim(std::string_view(trimmed).substr(0, colon));
        const std::string params = trimmed.substr(colon + 1);
        if (Upper(command) == "PREAMP") {
            std::string value;
            // The words are joined and a trailing "dB" in any case is dropped, so "-3 dB" and
            // "-3dB" both read as -3.
            for (const std::string& word : TextTools::Words(params))
                value += word;
            if (value.size() >= 2 && Upper(value.substr(value.size() - 2)) == "DB")
                value.erase(value.size() - 2);
            if (const std::optional<double> db = LocaleNumber::Parse(value))
                out.preampDb += *db;
            else
                skip("preamp " + value + " is not a number");
            continue;
        }
        if (!IsFilterCommand(command)) {
            skip("command " + command + " is not a filter");
            continue;
        }
        LineResult r = ReadFilter(params, format);
        if (std::string* why = std::get_if<std::string>(&r)) {
            skip(*why);
            continue;
        }
        SourceFilter f = std::get<SourceFilter>(r);
        // The line number and text are attached only to filters that were read.
        f.line = number;
        f.text = TextTools::Shortened(line);
        out.filters.push_back(f);
    }
    return out;
}

} // namespace FilterLines
