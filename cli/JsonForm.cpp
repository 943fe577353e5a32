/*
 * Converts a file that passed the editor's checks into ordered JSON text and back again. Writing
 * slices the file's bytes into a preset image or into per-user-preset records and puts each
 * parameter, through PresetFields, at its path in a JsonTree. Bytes that are not decoded (line
 * ends, the spare byte, the contents of an unsaved record) go in as hex, so none are lost. Reading
 * parses with Qt's JSON classes and rebuilds the bytes in file order through a Reader that stops
 * at the first bad value and keeps its message. ToolFiles::Check then decides whether those bytes
 * form an acceptable file.
 */
#include "cli/JsonForm.h"

#include "cli/JsonText.h"
#include "model/PresetFields.h"
#include "model/Presetfiles.h"
#include "model/Scales.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace JsonForm {

namespace {

using Bytes = std::vector<uint8_t>;

// A record is a preset slot long: byte 0 is the preset number, byte 1 the status byte, which is
// also byte 0 of the image, and the last byte is the spare one.
constexpr std::size_t kRecordSize = Preset::kSlotSize;
constexpr std::size_t kSpareByte = kRecordSize - 1; //!< the chunk buffer byte nobody reads

// Clamps both the start and the count to the vector, so a short file gives a shorter or empty
// slice instead of reading past the end; from 10, count 5 on 12 bytes gives bytes 10 and 11.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count)
{
    from = std::min(from, bytes.size());
    count = std::min(count, bytes.size() - from);
    return Bytes(bytes.begin() + long(from), bytes.begin() + long(from + count));
}

std::string Hex(const Bytes& bytes)
{
    return JsonTree::Hex(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// With live false, the loop ends at the first field whose offset reaches kLiveFieldsOffset, so
// that field and every field listed after it are left out.
void PutPreset(JsonTree& tree, const std::string& prefix, const PresetImage& image, bool live)
{
    tree.put(prefix + "name", JsonTree::Quote(PresetFields::NameOf(image)));
    for (const PresetFields::Field& field : PresetFields::All()) {
        if (!live && field.offset >= PresetFields::kLiveFieldsOffset)
            break;
        tree.put(prefix + field.path, std::to_string(PresetFields::ValueOf(field, image)));
    }
}

std::string PresetJson(const ToolFiles::Loaded& file)
{
    JsonTree tree;
    tree.put("format", JsonTree::Quote(kPresetFormat));
    tree.put("version", std::to_string(kVersion));
    // The two bytes after the file image are kept as lineEnd; Slice gives fewer if the file is
    // shorter.
    PutPreset(tree, "preset.", PresetFields::FromFileImage(file.preset), false);
    tree.put("lineEnd", Hex(Slice(file.bytes, Preset::kFileImageSize, 2)));
    return tree.text();
}

// k is the zero-based record index, and the "user" label is the preset number text of k +
// kFirstUserPreset. A record counts as saved only when it is full length and its status byte
// matches. An unsaved record made entirely of kEmptyRecordByte gets no raw member, and the reader
// turns that absence back into the same fill; anything else, including a short last record, is
// kept as raw hex.
void PutRecord(JsonTree& tree, int k, const Bytes& record, const Bytes& lineEnd)
{
    const std::string prefix = "records." + std::to_string(k) + ".";
    tree.put(prefix + "user",
             JsonTree::Quote(Scales::PresetNumberText(k + Preset::kFirstUserPreset)));
    const bool saved = record.size() == kRecordSize && record[1] == Preset::kSavedStatus;
    tree.put(prefix + "saved", saved ? "true" : "false");
    if (saved) {
        tree.put(prefix + "number", std::to_string(record[0]));
        PresetImage image{};
        // Copying starts at record byte 1, so image[0] holds the status byte and the image stops
        // just before the spare byte.
        std::copy(record.begin() + 1, record.begin() + 1 + long(image.size()), image.begin());
        PutPreset(tree, prefix + "preset.", image, true);
        tree.put(prefix + "spare", std::to_string(record[kSpareByte]));
    } else if (record != Bytes(kRecordSize, PresetFiles::kEmptyRecordByte)) {
        tree.put(prefix + "raw", Hex(record));
    }
    tree.put(prefix + "lineEnd", Hex(lineEnd));
}

// Record k starts at kMagicSize + k * kRecordStride. The magic bytes are not written because
// UnitBytes puts kUnitMagic back.
std::string UnitJson(const ToolFiles::Loaded& file)
{
    JsonTree tree;
    tree.put("format", JsonTree::Quote(kUnitFormat));
    tree.put("version", std::to_string(kVersion));
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const std::size_t start =
            PresetFiles::kMagicSize + std::size_t(k) * PresetFiles::kRecordStride;
        const bool last = k + 1 == Preset::kUserPresets;
        // The last record's line end asks for the whole file size, which Slice clamps, so every
        // byte after the last record is kept.
        const std::size_t endLength = last ? file.bytes.size() : 2;
        PutRecord(tree, k, Slice(file.bytes, start, kRecordSize),
                  Slice(file.bytes, start + kRecordSize, endLength));
    }
    return tree.text();
}

// --- reading ---------------------------------------------------------------------------

/// Walks a dotted path through objects and arrays.
QJsonValue At(QJsonValue value, const std::string& path)
{
    for (const QString& part : QString::fromStdString(path).split(QLatin1Char('.'))) {
        bool index = false;
        const int i = part.toInt(&index);
        value = index ? value.toArray().at(i) : value.toObject().value(part);
    }
    return value;
}

// Keeps the message of the failure. Each check returns false through fail, so callers chain checks
// with || and stop at the first bad value.
class Reader
{
public:
    std::string error;

    // Accepts only a JSON number that is whole and within 0..max; the -1 default makes a missing
    // value fail the range test too. For example, 3.5 fails the floor test and 256 fails when max
    // is 255.
    bool integer(const QJsonValue& v, const std::string& what, long max, long& out)
    {
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > double(max) || std::floor(d) != d)
            return fail(what + ": a whole number 0.." + std::to_string(max) + " expected");
        out = long(d);
        return true;
    }
    bool hex(const QJsonValue& v, const std::string& what, Bytes& out)
    {
        std::vector<unsigned char> bytes;
        if (!v.isString() || !BytesOfHex(v.toString().toStdString(), bytes))
            return fail(what + ": a string of hex digit pairs expected");
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    // The name must be exactly kNameLength characters, each within Latin-1, so toLatin1 gives one
    // byte per character. It is copied from image byte 1 on, and byte 0 is left to the caller.
    // Each field is then read with its own maximum and stored.
    bool preset(const QJsonValue& v, const std::string& where, bool live, PresetImage& image)
    {
        const QString name = v.toObject().value(QStringLiteral("name")).toString();
        if (name.size() != int(Preset::kNameLength) ||
            std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            return fail(where + "name: 7 characters expected");
        const QByteArray latin = name.toLatin1();
        std::copy(latin.begin(), latin.end(), image.begin() + 1);
        for (const PresetFields::Field& field : PresetFields::All()) {
            if (!live && field.offset >= PresetFields::kLiveFieldsOffset)
                break;
            long value = 0;
            if (!integer(At(v, field.path), where + field.path, PresetFields::MaxOf(field), value))
                return false;
            PresetFields::Store(field, int(value), image);
        }
        return true;
    }
    bool fail(const std::string& text)
    {
        error = text;
        return false;
    }
};

bool PresetBytes(const QJsonObject& root, Reader& r, Bytes& bytes)
{
    PresetImage image{};
    Bytes lineEnd;
    if (!r.preset(root.value(QStringLiteral("preset")), "preset.", false, image) ||
        !r.hex(root.value(QStringLiteral("lineEnd")), "lineEnd", lineEnd))
        return false;
    // Only kFileImageSize bytes from image byte 1 go in, followed by the line end exactly as
    // given, whatever its length.
    bytes.assign(image.begin() + 1, image.begin() + 1 + long(Preset::kFileImageSize));
    bytes.insert(bytes.end(), lineEnd.begin(), lineEnd.end());
    return true;
}

// Appends to bytes and mirrors PutRecord: a saved record is rebuilt as number, status, image from
// byte 1, then spare. "saved" is read with toBool, so a missing or non-boolean value counts as
// unsaved.
bool RecordBytes(const QJsonValue& v, const std::string& where, Reader& r, Bytes& bytes)
{
    const QJsonObject record = v.toObject();
    Bytes lineEnd;
    if (!r.hex(record.value(QStringLiteral("lineEnd")), where + "lineEnd", lineEnd))
        return false;
    if (record.value(QStringLiteral("saved")).toBool()) {
        PresetImage image{};
        long number = 0;
        long spare = 0;
        if (!r.integer(record.value(QStringLiteral("number")), where + "number", 255, number) ||
            !r.preset(record.value(QStringLiteral("preset")), where + "preset.", true, image) ||
            !r.integer(record.value(QStringLiteral("spare")), where + "spare", 255, spare))
            return false;
        bytes.push_back(uint8_t(number));
        bytes.push_back(Preset::kSavedStatus);
        bytes.insert(bytes.end(), image.begin() + 1, image.end());
        bytes.push_back(uint8_t(spare));
    } else if (record.contains(QStringLiteral("raw"))) {
        Bytes raw;
        if (!r.hex(record.value(QStringLiteral("raw")), where + "raw", raw))
            return false;
        // Raw bytes go in at whatever length they have; UnitBytes checks the size of every record
        // except the last.
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    } else {
        // No raw member stands for the kEmptyRecordByte fill that PutRecord leaves out.
        bytes.insert(bytes.end(), kRecordSize, PresetFiles::kEmptyRecordByte);
    }
    bytes.insert(bytes.end(), lineEnd.begin(), lineEnd.end());
    return true;
}

bool UnitBytes(const QJsonObject& root, Reader& r, Bytes& bytes)
{
    const QJsonArray records = root.value(QStringLiteral("records")).toArray();
    // The array must hold exactly kUserPresets records before any bytes are built.
    if (records.size() != Preset::kUserPresets)
        return r.fail("records: 16 records expected");
    // Output starts with the magic, and each record's bytes, including its line end, follow in
    // array order.
    bytes.assign(PresetFiles::kUnitMagic, PresetFiles::kUnitMagic + PresetFiles::kMagicSize);
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const std::size_t start = bytes.size();
        if (!RecordBytes(records.at(k), "records." + std::to_string(k) + ".", r, bytes))
            return false;
        // Records are taken 199 bytes apart; only the last may be cut short or run on.
        if (k + 1 < Preset::kUserPresets && bytes.size() - start != PresetFiles::kRecordStride)
            return r.fail("records." + std::to_string(k) +
                          ": 197 bytes and a 2-byte line end expected");
    }
    return true;
}

} // namespace

std::string ToJson(const ToolFiles::Loaded& file)
{
    // Any kind other than Unit is written as a preset.
    return file.kind == ToolFiles::Kind::Unit ? UnitJson(file) : PresetJson(file);
}

// Checks run in this order: JSON object, format, version, then the bytes. Version is compared as a
// number, so 1.0 passes, while the string "1" turns into -1 and fails.
bool FromJson(const std::string& json, ToolFiles::Loaded& file, std::string& error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
    if (doc.isNull() || !doc.isObject()) {
        error = "not a JSON object: " + parseError.errorString().toStdString();
        return false;
    }
    const QJsonObject root = doc.object();
    const std::string format = root.value(QStringLiteral("format")).toString().toStdString();
    if (format != kPresetFormat && format != kUnitFormat) {
        error =
            std::string("format: \"") + kPresetFormat + "\" or \"" + kUnitFormat + "\" expected";
        return false;
    }
    if (root.value(QStringLiteral("version")).toDouble(-1) != kVersion) {
        error = "version: only version " + std::to_string(kVersion) + " is understood";
        return false;
    }
    Reader reader;
    Bytes bytes;
    const bool unit = format == kUnitFormat;
    if (!(unit ? UnitBytes(root, reader, bytes) : PresetBytes(root, reader, bytes))) {
        error = reader.error;
        return false;
    }
    // The rebuilt bytes go through the same checks as a file read from disk; Check fills file or
    // sets error.
    return ToolFiles::Check(unit ? ToolFiles::Kind::Unit : ToolFiles::Kind::Preset, bytes, file,
                            error);
}

} // namespace JsonForm
