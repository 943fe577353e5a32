/*
 * Builds JSON text from values that are already written as JSON, placed at dotted paths in a tree
 * of Nodes that keeps insertion order. text() walks the tree recursively with two spaces of
 * indentation per level. Quote and Hex encode strings and bytes, and BytesOfHex decodes hex pairs
 * back into bytes.
 */
#include "cli/JsonText.h"

#include <cctype>
#include <cstdio>

namespace {

// Always yields at least one part: "a.b" gives "a" then "b", an empty path gives one empty part,
// and "a..b" gives an empty middle part.
std::vector<std::string> Split(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos)
            return parts;
        start = dot + 1;
    }
}

bool IsIndex(const std::string& part)
{
    if (part.empty())
        return false;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

} // namespace

// Each node's array flag is set from the component below it as the path passes, so the latest put
// decides whether that node is written as an array or an object. Digit keys are kept as text, and
// children are written in insertion order rather than by number. Putting at an existing path
// replaces its value.
void JsonTree::put(const std::string& path, const std::string& json)
{
    Node* node = &m_root;
    for (const std::string& part : Split(path)) {
        node->array = IsIndex(part);
        Node* next = nullptr;
        for (Node& kid : node->kids) {
            if (kid.key == part)
                next = &kid;
        }
        if (!next) {
            node->kids.push_back(Node{part, {}, false, {}});
            next = &node->kids.back();
        }
        node = next;
    }
    node->json = json;
}

std::string JsonTree::text() const
{
    std::string out;
    write(m_root, 0, out);
    return out + "\n";
}

// A leaf with an empty value is written as {} or [] according to its flag. A node that has
// children writes only the children, never its own json.
void JsonTree::write(const Node& node, int indent, std::string& out)
{
    if (node.kids.empty()) {
        out += node.json.empty() ? (node.array ? "[]" : "{}") : node.json;
        return;
    }
    out += node.array ? "[" : "{";
    const std::string pad(std::size_t(indent + 2), ' ');
    for (std::size_t i = 0; i < node.kids.size(); ++i) {
        out += i ? ",\n" : "\n";
        out += pad;
        if (!node.array)
            out += Quote(node.kids[i].key) + ": ";
        write(node.kids[i], indent + 2, out);
    }
    out += "\n" + std::string(std::size_t(indent), ' ') + (node.array ? "]" : "}");
}

std::string JsonTree::Quote(const std::string& value)
{
    std::string out = "\"";
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        }
    }
    return out + "\"";
}

std::string JsonTree::Hex(const std::vector<unsigned char>& bytes)
{
    std::string out = "\"";
    for (unsigned char b : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        out += pair;
    }
    return out + "\"";
}

// Both upper- and lower-case digits are accepted, so "0A" gives 10. An empty string gives no bytes
// and true.
bool BytesOfHex(const std::string& hex, std::vector<unsigned char>& bytes)
{
    if (hex.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}
