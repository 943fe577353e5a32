/*
 * Reads the filters section of a YAML filter config line by line, using simple rules for keys and
 * indents rather than a full YAML parser. Parse strips comments and treats every unindented key as
 * the start of a section, then feeds the lines under "filters" to SectionReader. The reader opens
 * a Definition at each line at or left of the first filter name's indent and fills its keys and
 * parameters from block or flow syntax. When the next definition or section begins, ToFilter turns
 * the open one into a SourceFilter or into a skipped entry with a reason. Every line or filter
 * that is not read ends up in skipped, with its line number.
 */
#include "exchange/CamillaYaml.h"

#include "exchange/LocaleNumber.h"
#include "exchange/TextTools.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

using TextTools::Trim;

/// One filter definition: its name line and the keys read below it.
struct Definition
{
    int line = 0;
    std::string text;
    std::string name;
    std::map<std::string, std::string> keys;   //!< the filter's own keys (type, ...)
    std::map<std::string, std::string> params; //!< keys under parameters
};

int Indent(const std::string& line)
{
    int n = 0;
    // Tabs and spaces each count as one column.
    while (n < static_cast<int>(line.size()) && (line[n] == ' ' || line[n] == '\t'))
        ++n;
    return n;
}

/// The line without a trailing comment ("# ..." after a blank, or a whole-line comment).
std::string WithoutComment(const std::string& line)
{
    // Tracks quotes so a '#' inside "…" or '…' is kept as text.
    bool quoted = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            quoted = c != quote;
        } else if (c == '"' || c == '\'') {
            quoted = true;
            quote = c;
        } else if (c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string Unquoted(std::string v)
{
    v = Trim(v);
    // Only a matching pair is removed: "x' stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

/// "key: value" split at the first colon followed by a blank or the end.
bool SplitKey(const std::string& text, std::string& key, std::string& value)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A colon must be followed by a blank or end the line, so freq:1000 is not split and is
        // not a key line.
        if (text[i] == ':' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t')) {
            key = Unquoted(text.substr(0, i));
            value = Trim(std::string_view(text).substr(i + 1));
            // A line such as ": x" has an empty key and is refused.
            return !key.empty();
        }
    }
    return false;
}

/// Reads "{a: 1, b: x}" into map; nested braces are not used by filter parameters.
void ReadFlowMap(const std::string& value, std::map<std::string, std::string>& map)
{
    std::string body = Trim(value);
    if (body.size() < 2 || body.front() != '{' || body.back() != '}')
        return;
    body = body.substr(1, body.size() - 2);
    std::size_t start = 0;
    // The <= also reads the piece after the last comma, or the whole body when there is no comma.
    // An empty piece, such as the one after a trailing comma, fails SplitKey and is dropped.
    while (start <= body.size()) {
        std::size_t comma = body.find(',', start);
        if (comma == std::string::npos)
            comma = body.size();
        std::string key;
        std::string v;
        if (SplitKey(Trim(std::string_view(body).substr(start, comma - start)), key, v))
            map[key] = Unquoted(v);
        start = comma + 1;
    }
}

/// Keys of a definition written as one flow map: "name: {type: Biquad, parameters: {...}}".
void ReadFlowDefinition(const std::string& value, Definition& d)
{
    // For {type: Biquad, parameters: {type: Peaking, freq: 100}}, the inner map {type: Peaking,
    // freq: 100} becomes params. What is left around it, {type: Biquad, }, becomes keys.
    const std::size_t p = value.find("parameters");
    const std::size_t open = value.find('{', p == std::string::npos ? value.size() : p);
    if (p != std::string::npos && open != std::string::npos) {
        const std::size_t close = value.find('}', open);
        if (close != std::string::npos) {
            ReadFlowMap(value.substr(open, close - open + 1), d.params);
            ReadFlowMap(value.substr(0, p) + value.substr(close + 1), d.keys);
            return;
        }
    }
    // With no parameters map found, the whole value is read as the filter's own keys.
    ReadFlowMap(value, d.keys);
}

std::optional<double> Number(const std::map<std::string, std::string>& m, const char* key)
{
    const auto it = m.find(key);
    if (it == m.end())
        return std::nullopt;
    // The value text goes to LocaleNumber::Parse, and its result is returned as it is.
    return LocaleNumber::Parse(it->second);
}

/// The band of one definition, or why it gives none.
std::optional<std::string> ToFilter(const Definition& d, SourceFilter& f)
{
    const auto type = d.keys.find("type");
    if (type == d.keys.end())
        return "filter " + d.name + " has no type";
    if (type->second != "Biquad")
        return "filter " + d.name + " of type " + type->second + " is not a biquad band";
    const auto kind = d.params.find("type");
    if (kind == d.params.end())
        return "biquad " + d.name + " has no parameter type";
    const std::string& k = kind->second;
    if (k == "Peaking")
        f.shape = SourceShape::Peak;
    else if (k == "Lowshelf")
        f.shape = SourceShape::LowShelf;
    else if (k == "Highshelf")
        f.shape = SourceShape::HighShelf;
    else
        return "biquad type " + k +
               " has no matching band on the unit (it has Peak, Low Shelf and High Shelf)";
    const std::optional<double> freq = Number(d.params, "freq");
    const std::optional<double> gain = Number(d.params, "gain");
    // !(x > 0) also refuses a NaN frequency.
    if (!freq || !(*freq > 0))
        return "biquad " + d.name + " has no positive freq";
    if (!gain)
        return "biquad " + d.name + " has no gain";
    f.frequencyHz = *freq;
    f.gainDb = *gain;
    const std::optional<double> q = Number(d.params, "q");
    const std::optional<double> bw = Number(d.params, "bandwidth");
    const std::optional<double> slope = Number(d.params, "slope");
    // An explicit q wins. Otherwise bandwidth is used only for Peak and slope only for the
    // shelves, so a shelf given only a bandwidth is refused.
    if (q)
        f.q = *q;
    else if (bw && f.shape == SourceShape::Peak && *bw > 0)
        f.q = QOfBandwidth(*bw);
    else if (slope && f.shape != SourceShape::Peak && *slope > 0)
        f.q = ShelfQOfSlope(*slope / 12.0, *gain);
    else
        return "biquad " + d.name + " has no usable q, bandwidth or slope";
    // Catches a zero or negative q written out directly, and a non-finite q coming out of the
    // slope conversion.
    if (!(f.q > 0) || !std::isfinite(f.q))
        return "biquad " + d.name + " has a q that is not positive or a slope too steep";
    f.line = d.line;
    f.text = d.text;
    return std::nullopt;
}

/// Walks the filters section: definitions at one indent, their keys deeper.
class SectionReader
{
public:
    explicit SectionReader(ParsedFilters& out) : m_out(out) {}

    void line(int number, const std::string& raw, const std::string& clean)
    {
        const int indent = Indent(clean);
        std::string key;
        std::string value;
        // Lines starting with "- " are passed over silently; any other line that is not key: value
        // is reported as skipped.
        if (!SplitKey(Trim(clean), key, value)) {
            if (Trim(clean).rfind("- ", 0) != 0)
                m_out.skipped.push_back(
                    {number, TextTools::Shortened(raw), "not a key: value line"});
            return;
        }
        // The first key line sets the indent of filter names. Any later line at that indent or
        // shallower starts a new definition and finishes the one before it: names at 2, their keys
        // at 4, parameter keys at 6.
        if (m_nameIndent < 0 || indent <= m_nameIndent) {
            finish();
            m_nameIndent = indent;
            m_current = Definition{number, TextTools::Shortened(raw), key, {}, {}};
            if (!value.empty())
                ReadFlowDefinition(value, *m_current);
            return;
        }
        // Deeper lines with no open definition are dropped.
        if (!m_current)
            return;
        // Lines deeper than the "parameters:" line are parameters. The first line back at that
        // indent or shallower ends the block.
        if (m_paramsIndent >= 0 && indent > m_paramsIndent) {
            m_current->params[key] = Unquoted(value);
            return;
        }
        m_paramsIndent = -1;
        if (key == "parameters") {
            // "parameters:" with nothing after it opens a block; with a flow map after it, the map
            // is read at once.
            if (value.empty())
                m_paramsIndent = indent;
            else
                ReadFlowMap(value, m_current->params);
            return;
        }
        m_current->keys[key] = Unquoted(value);
    }

    void finish()
    {
        // Cleared so the next definition does not inherit an open parameters block.
        m_paramsIndent = -1;
        if (!m_current)
            return;
        SourceFilter f;
        if (const std::optional<std::string> why = ToFilter(*m_current, f))
            m_out.skipped.push_back({m_current->line, m_current->text, *why});
        else
            m_out.filters.push_back(f);
        // Reset so that a second finish call, as Parse makes at section changes and at the end,
        // adds nothing.
        m_current.reset();
    }

private:
    ParsedFilters& m_out;
    std::optional<Definition> m_current;
    int m_nameIndent = -1;
    int m_paramsIndent = -1;
};

} // namespace

namespace CamillaYaml {

ParsedFilters Parse(std::string_view text)
{
    ParsedFilters out;
    out.format = FilterFormat::CamillaYaml;
    const std::vector<std::string> lines = TextTools::Lines(text);
    bool inFilters = false;
    bool sawFilters = false;
    SectionReader reader(out);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int number = static_cast<int>(n + 1);
        // Comments are removed before the blank test, so a line holding only a comment is skipped.
        const std::string clean = WithoutComment(lines[n]);
        // "---" document markers are ignored.
        if (Trim(clean).empty() || Trim(clean) == "---")
            continue;
        // Any unindented line ends the open definition and decides whether the lines after it
        // belong to filters.
        if (Indent(clean) == 0) {
            reader.finish();
            std::string key;
            std::string value;
            inFilters = SplitKey(Trim(clean), key, value) && key == "filters";
            if (inFilters) {
                sawFilters = true;
                continue;
            }
            // Another top-level section is reported once, at its header line. Its indented lines
            // are then passed over without a report, because inFilters is false.
            out.skipped.push_back(
                {number, TextTools::Shortened(lines[n]),
                 key.empty() ? "not a key: value line" : "section " + key + " is not read"});
            continue;
        }
        if (inFilters)
            reader.line(number, lines[n], clean);
    }
    // Flushes the last definition of the file.
    reader.finish();
    if (!sawFilters)
        out.skipped.push_back({0, "", "no filters section"});
    return out;
}

} // namespace CamillaYaml
