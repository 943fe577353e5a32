#pragma once

#include <string>
#include <vector>

/// Writes JSON with members in the order they were put, which a person reads more easily
/// than an alphabetical order: a preset's channels follow the unit's signal flow.
class JsonTree
{
public:
    /// Puts a value already written as JSON at a dotted path ("mic.peq.1.gain"); a
    /// component made of digits is an array index, and the array grows in order.
    void put(const std::string& path, const std::string& json);
    /// The tree as indented JSON text, ending in a line end.
    std::string text() const;

    /// A string value as JSON, every byte outside printable ASCII written as \u00XX.
    static std::string Quote(const std::string& value);
    /// Bytes as a JSON string of two lower-case hex digits each.
    static std::string Hex(const std::vector<unsigned char>& bytes);

private:
    struct Node
    {
        std::string key;
        std::string json; //!< the value of a leaf; empty for an object or array
        bool array = false;
        std::vector<Node> kids;
    };
    static void write(const Node& node, int indent, std::string& out);

    Node m_root;
};

/// Bytes of a string of hex digit pairs; false on an odd length or a non-hex character.
bool BytesOfHex(const std::string& hex, std::vector<unsigned char>& bytes);
