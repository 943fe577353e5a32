/*
 * Provides the line, word and trim splitting that the file readers use. All of them use the same
 * blank set: space, tab, CR, LF, form feed and vertical tab. Case folding and splitting look only
 * at single bytes, so UTF-8 passes through unchanged.
 */
#include "exchange/TextTools.h"

namespace TextTools {

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
} // namespace

std::string Trim(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    // When the text is all blanks, b reaches e first and the result is empty.
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        // Runs of blanks end one word only once, so no word is ever empty.
        if (IsBlank(c)) {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        out.push_back(word);
    return out;
}

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> out;
    std::string line;
    // Editors on some systems start a UTF-8 file with a byte order mark; it is no text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each CR or LF ends a line, and a LF that follows a CR is skipped so "\r\n" counts once.
        // Blank lines between others stay as empty strings.
        if (c == '\n' || c == '\r') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // A last line with no line end is kept, and a final newline adds no empty line. For example
    // "a\r\nb\n" gives {"a", "b"}.
    if (!line.empty())
        out.push_back(line);
    return out;
}

std::string Shortened(const std::string& line, std::size_t max)
{
    if (line.size() <= max)
        return line;
    // A cut line is max + 3 characters long, so a 130-character line comes back as 123 characters.
    return line.substr(0, max) + "...";
}

} // namespace TextTools
