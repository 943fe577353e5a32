/*
 * Turns a channel's unit bands into text that another equaliser tool reads. ToCookbook converts
 * each band's codes to hertz, dB and a cookbook Q. ConfigText then writes one numbered line per
 * band, and Yaml writes Biquad entries plus a pipeline that lists their names. Band numbers count
 * every band, so a bypassed band leaves a gap in the YAML names.
 */
#include "exchange/FilterExport.h"

#include "exchange/ImportPlan.h"
#include "model/Scales.h"

#include <cmath>

namespace {

/// A band in the cookbook terms of the other tools.
struct Cookbook
{
    const char* token;    //!< PK, LSC, HSC
    const char* yamlType; //!< Peaking, Lowshelf, Highshelf
    double frequencyHz;
    double gainDb;
    double q;
};

// A shelf is written at the centre that matches the unit's corner, with Q fixed at 1/sqrt(2). A
// peak's unit Q is divided by 10^(|gain|/40), the inverse of UnitPeakQ, so unit Q 2 at 6 dB is
// written as about 1.42. Any type other than 1 or 2 is written as a peak.
Cookbook ToCookbook(const UnitBand& b)
{
    const double hz = Scales::FrequencyOfIndex(b.freqIndex);
    const double db = Scales::DbOfPeqGainCode(b.gainCode);
    if (b.type == 1)
        return {"LSC", "Lowshelf", ShelfCentreOfCorner(SourceShape::LowShelf, hz, db), db,
                std::sqrt(0.5)};
    if (b.type == 2)
        return {"HSC", "Highshelf", ShelfCentreOfCorner(SourceShape::HighShelf, hz, db), db,
                std::sqrt(0.5)};
    return {"PK", "Peaking", hz, db,
            Scales::QOfCode(b.qCode) / std::pow(10.0, std::fabs(db) / 40.0)};
}

/// A safe YAML key from the channel name.
std::string KeyOf(const std::string& name)
{
    // Each character outside ASCII letters and digits becomes an underscore, so "Left Main" gives
    // "Left_Main".
    std::string out;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        out += ok ? c : '_';
    }
    // An empty name gives "channel", so the generated keys never start with "_band_".
    return out.empty() ? std::string("channel") : out;
}

} // namespace

namespace FilterExport {

std::string ConfigText(const std::vector<ExportBand>& bands, const std::string& channelName)
{
    // The channel name goes into the Notes line as it stands, without the key sanitising that Yaml
    // applies.
    std::string out = "Filter Settings file\n\nEqualiser: Generic\nNotes: " + channelName + "\n";
    int n = 1;
    for (const ExportBand& e : bands) {
        const Cookbook c = ToCookbook(e.band);
        out += "Filter " + std::to_string(n++) + ": " + (e.bypassed ? "OFF " : "ON ") + c.token +
               Scales::Format(" Fc %.2f Hz", c.frequencyHz) +
               Scales::Format(" Gain %.1f dB", c.gainDb) + Scales::Format(" Q %.4f", c.q) + "\n";
    }
    return out;
}

std::string Yaml(const std::vector<ExportBand>& bands, const std::string& channelName)
{
    const std::string key = KeyOf(channelName);
    std::string filters;
    std::string names;
    int n = 1;
    for (const ExportBand& e : bands) {
        // The number is taken before the bypass check, so with band 2 bypassed the names read
        // band_1, band_3.
        const std::string name = key + "_band_" + std::to_string(n++);
        if (e.bypassed)
            continue;
        const Cookbook c = ToCookbook(e.band);
        filters += "  " + name + ":\n    type: Biquad\n    parameters: {type: " + c.yamlType +
                   Scales::Format(", freq: %.2f", c.frequencyHz) +
                   Scales::Format(", gain: %.1f", c.gainDb) + Scales::Format(", q: %.4f}", c.q) +
                   "\n";
        names += (names.empty() ? "" : ", ") + name;
    }
    // With no enabled bands the filters section stays empty and the pipeline lists "names: []".
    std::string out = "filters:\n" + (filters.empty() ? std::string() : filters);
    out += "pipeline:\n  - type: Filter\n    channels: [0]\n    names: [" + names + "]\n";
    return out;
}

} // namespace FilterExport
