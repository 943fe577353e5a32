#pragma once

#include "fuzz/FuzzFile.h"
#include "fuzz/FuzzInput.h"
#include "model/Lunitcontrol.h"
#include "model/PresetChecks.h"
#include "model/Presetfiles.h"

#include <algorithm>

namespace FuzzPresetFileDetail {

/// Keeps the frames the model would have sent, as the link would encode them.
class EncodingOwner : public LUnitControlOwner
{
public:
    void SendCommand(const LCmd& cmd, bool) override { frames.push_back(cmd.Encode()); }
    uint8_t UnitAddress() const override { return 1; }
    bool IsUpdating() const override { return false; }

    std::vector<std::vector<uint8_t>> frames;
};

} // namespace FuzzPresetFileDetail

/// A preset file of any content, read the way Open Preset File reads it: parsed from
/// bytes, read from a file, and on success applied to the model, which sends every
/// parameter to the unit. Checks that only a 193-byte file with every field in range is
/// taken, that every refusal says why, that the file and the byte readers agree, that every
/// command built from the file's values is a frame Decode accepts, and that saving the
/// loaded preset gives back the file's image.
inline FuzzProblem FuzzPresetFile(const uint8_t* data, std::size_t size)
{
    using namespace PresetFiles;
    FuzzChecks check;
    const std::vector<uint8_t> bytes(data, data + size);
    PresetFileImage parsed{};
    std::string reason;
    const Result parseResult = ParsePresetFile(bytes, parsed, &reason);
    bool acceptable = size == kPresetFileSize;
    if (acceptable) {
        PresetFileImage head;
        std::copy_n(data, head.size(), head.begin());
        acceptable = !PresetChecks::FirstBadField(head).has_value();
    }
    check.expect((parseResult == Result::Ok) == acceptable, "preset file accepted wrongly");
    check.expect(parseResult == Result::Ok || parseResult == Result::UnitTypeUnmatched,
                 "preset file refused with an unexpected result");
    check.expect(parseResult == Result::Ok || !reason.empty(), "a refusal without a reason");

    FuzzFile file(data, size);
    if (file.ok()) {
        PresetFileImage read{};
        std::string readReason;
        const Result readResult = ReadPresetFile(file.path(), read, &readReason);
        check.expect(readResult == parseResult, "file and byte readers disagree on the result");
        check.expect(readReason == reason, "file and byte readers disagree on the reason");
        check.expect(readResult != Result::Ok || read == parsed,
                     "file and byte readers disagree on the image");
    }
    if (parseResult != Result::Ok)
        return check.problem();

    check.expect(std::equal(parsed.begin(), parsed.end(), bytes.begin()),
                 "image is not the file's first bytes");
    FuzzPresetFileDetail::EncodingOwner owner;
    LUnitControl model(owner);
    model.ApplyPresetFileImage(parsed);
    check.expect(!owner.frames.empty(), "applying a preset file sent nothing");
    for (const std::vector<uint8_t>& frame : owner.frames)
        check.expect(LCmd::Decode(frame).has_value(), "a command from the file is no frame");
    check.expect(model.PackPresetFileImage() == parsed, "saving the loaded preset changes it");
    return check.problem();
}
