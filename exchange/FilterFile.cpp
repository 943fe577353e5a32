/*
 * Picks the reader for a text. Detect checks the lines in order and returns at the first line that
 * marks a format. YAML goes to CamillaYaml::Parse, and both line formats go to FilterLines::Parse
 * with the detected format.
 */
#include "exchange/FilterFile.h"

#include "exchange/CamillaYaml.h"
#include "exchange/FilterLines.h"
#include "exchange/TextTools.h"

namespace FilterFile {

FilterFormat Detect(std::string_view text)
{
    for (const std::string& line : TextTools::Lines(text)) {
        const std::string t = TextTools::Trim(line);
        if (t.rfind("Filter Settings file", 0) == 0 || t.rfind("Equaliser:", 0) == 0 ||
            t.rfind("Room EQ", 0) == 0)
            return FilterFormat::RoomEqText;
        // The YAML key must start its line unindented with only blanks after the colon; a text
        // with no marker at all is read as ApoConfig.
        if (line.rfind("filters:", 0) == 0 && TextTools::Trim(line.substr(8)).empty())
            return FilterFormat::CamillaYaml;
    }
    return FilterFormat::ApoConfig;
}

ParsedFilters Parse(std::string_view text)
{
    const FilterFormat format = Detect(text);
    if (format == FilterFormat::CamillaYaml)
        return CamillaYaml::Parse(text);
    return FilterLines::Parse(text, format);
}

} // namespace FilterFile
