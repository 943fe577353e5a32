#pragma once

#include "fuzz/FuzzFile.h"
#include "fuzz/FuzzInput.h"
#include "link/Commands.h"
#include "model/PresetChecks.h"
#include "model/Presetfiles.h"
#include "sim/UnitSimulator.h"

#include <algorithm>
#include <cstring>

/// Whether a download may send every record of the unit file: each record the file holds
/// whole and marks saved must have every field in range.
inline bool FuzzUnitFileRecordsInRange(const uint8_t* data, std::size_t size)
{
    using namespace PresetFiles;
    for (std::size_t k = 0; k < Preset::kUserPresets; ++k) {
        const std::size_t start = kMagicSize + k * kRecordStride;
        if (start + Preset::kSlotSize > size)
            continue;
        BankSlot slot;
        std::copy_n(data + start, slot.size(), slot.begin());
        if (PresetChecks::FirstBadField(slot))
            return false;
    }
    return true;
}

/// A unit file of any content, read the way Download All reads it, from bytes and from a
/// file; on success every saved record is downloaded chunk by chunk, as the editor sends
/// it, into a simulated unit. Checks that only a file with the magic, all sixteen records
/// and every saved record in range is taken, that every refusal says why, that the readers
/// agree, that every record is either the file's bytes or an unsaved preset, and that the
/// unit takes every chunk and stores the record as the file holds it.
inline FuzzProblem FuzzUnitFile(const uint8_t* data, std::size_t size)
{
    using namespace PresetFiles;
    FuzzChecks check;
    const std::vector<uint8_t> bytes(data, data + size);
    PresetBank parsed{};
    std::string reason;
    const Result parseResult = ParseUnitFile(bytes, parsed, &reason);
    const bool acceptable = size >= kUnitFileMinSize &&
                            std::memcmp(data, kUnitMagic, kMagicSize) == 0 &&
                            FuzzUnitFileRecordsInRange(data, size);
    check.expect((parseResult == Result::Ok) == acceptable, "unit file accepted wrongly");
    check.expect(parseResult == Result::Ok || !reason.empty(), "a refusal without a reason");

    FuzzFile file(data, size);
    if (file.ok()) {
        PresetBank read{};
        std::string readReason;
        const Result readResult = ReadUnitFile(file.path(), read, &readReason);
        check.expect(readResult == parseResult, "file and byte readers disagree on the result");
        check.expect(readReason == reason, "file and byte readers disagree on the reason");
        check.expect(readResult != Result::Ok || read == parsed,
                     "file and byte readers disagree on the bank");
    }
    if (parseResult != Result::Ok)
        return check.problem();

    UnitSimulator unit;
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        const BankSlot& slot = parsed[k];
        const std::size_t start = kMagicSize + k * kRecordStride;
        const bool fromFile =
            start + slot.size() <= size && std::equal(slot.begin(), slot.end(), data + start);
        const bool unsaved =
            std::all_of(slot.begin(), slot.end(), [](uint8_t b) { return b == kEmptyRecordByte; });
        check.expect(fromFile || unsaved, "record is neither the file's bytes nor unsaved");
        if (slot[1] != Preset::kSavedStatus)
            continue;
        for (std::size_t chunk = 0; chunk <= Preset::kLastChunk; ++chunk) {
            const std::size_t count = chunk < Preset::kLastChunk
                                          ? Preset::kChunkSize
                                          : Preset::kImageSize - chunk * Preset::kChunkSize;
            const CM_MCS_DOWNLOAD cmd(unit.address(), int(k), int(chunk), count,
                                      slot.data() + 1 + chunk * Preset::kChunkSize);
            const std::vector<SimExchange> replies = unit.Feed(cmd.Encode());
            check.expect(replies.size() == 1 && !replies[0].reply.empty(),
                         "the unit did not answer a download chunk");
        }
        check.expect(unit.isSaved(int(k)), "a downloaded record is not stored");
        // The unit keeps the image after its status byte; the saved flag stands for that.
        const UnitImage& stored = unit.preset(int(k) + Preset::kFirstUserPreset);
        check.expect(std::equal(stored.begin() + 1, stored.end(), slot.begin() + 2),
                     "the unit stored another preset than the file's");
    }
    return check.problem();
}
