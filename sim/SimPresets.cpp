// The unit's preset store: recall, store, factory default and the chunked transfers.
#include "sim/UnitSimulator.h"

#include "link/Commands.h"
#include "sim/FactoryPresets.h"
#include "sim/UnitLayout.h"

#include <algorithm>

namespace {

using namespace UnitStore;

// One bit for each chunk 0..kLastChunk. With five chunks this is 31, the value m_downloadChunks
// must reach before a download is stored.
constexpr unsigned kAllChunks = (1u << (kLastChunk + 1)) - 1;
// The last chunk carries only what is left of the image: 195 - 4 * 40 = 35 bytes.
constexpr std::size_t kLastChunkBytes = kImageSize - kLastChunk * kChunkSize;

// User presets are numbers 4..19; numbers 0..3 are the factory presets.
bool isUserPreset(int number)
{
    return number >= kFactoryPresets && number < kPresets;
}

} // namespace

std::optional<LCmd> UnitSimulator::respondPresets(const LCmd& request)
{
    switch (request.code) {
    case RECALL_PRESET:
        return recall(request.data);
    case STORE_PRESET:
        return store(request.data);
    case FACTORY_DEFAULT:
        return factoryDefault();
    default:
        return std::nullopt;
    }
}

// The payload's first byte is a preset number 0..19. An empty payload or a larger number is
// refused.
LCmd UnitSimulator::recall(const Payload& p)
{
    if (p.empty() || p[0] >= kPresetCount)
        return nak();
    // Input select, key shift and mute are the unit's live settings, not part of a preset
    // (a preset file leaves them out too), so a recall keeps them.
    const UnitImage live = m_active;
    m_active = m_presets[p[0]];
    for (std::size_t at : {UnitLayout::kInputSelect, UnitLayout::kKeyShift, UnitLayout::kMute})
        m_active[at] = live[at];
    m_presetNumber = p[0];
    return ack();
}

LCmd UnitSimulator::store(const Payload& p)
{
    if (p.empty() || !isUserPreset(p[0]))
        return nak(); // the factory presets cannot be overwritten
    // The whole active image is kept, live settings included. It goes through keepStored so that
    // the configured failing cell applies.
    keepStored(p[0], m_active);
    // m_saved is indexed by user index, so storing preset 4 sets m_saved[0].
    m_saved[std::size_t(p[0] - kFactoryPresets)] = true;
    m_presetNumber = p[0];
    return ack();
}

LCmd UnitSimulator::factoryDefault()
{
    // Only presets 4..19 are emptied; the factory presets stay as they were built.
    for (int n = kFactoryPresets; n < kPresetCount; ++n)
        m_presets[std::size_t(n)] = EmptyUserPreset();
    m_saved.fill(false);
    m_active = PowerOnPreset();
    m_presetNumber = 0;
    // Dropping the READ_PRESET choice makes ROM_DATA refused until a new one. Dropping the
    // download user makes a half-done download start again at chunk 0.
    m_readPreset = -1;
    m_downloadUser = -1;
    return ack();
}

std::optional<LCmd> UnitSimulator::respondTransfers(const LCmd& request)
{
    switch (request.code) {
    case READ_PRESET:
        return readPreset(request.data);
    case ROM_DATA:
        return romData(request.data);
    case CM_MCS_DOWNLOAD::kCode:
        return download(request.data);
    default:
        return std::nullopt;
    }
}

LCmd UnitSimulator::readPreset(const Payload& p)
{
    if (p.empty() || p[0] >= kPresetCount)
        return nak();
    // This only chooses the preset; its image goes out chunk by chunk through ROM_DATA.
    m_readPreset = p[0];
    return ack();
}

LCmd UnitSimulator::romData(const Payload& p) const
{
    if (m_readPreset < 0)
        return nak();
    // Factory presets give a negative user index, which isSaved reports as unsaved, so their
    // status byte goes out as 0.
    const bool saved = isSaved(m_readPreset - kFactoryPresets);
    return presetData(REPLY_ROM_DATA, preset(m_readPreset), saved ? kSavedStatus : 0, p);
}

LCmd UnitSimulator::download(const Payload& p)
{
    // The payload holds the chunk number 0..4, the user index 0..15, then the chunk's image bytes.
    // Bytes past those are ignored.
    if (p.size() < 2 || p[0] > kLastChunk || p[1] >= kUserPresets)
        return nak();
    const std::size_t chunk = p[0];
    const int user = p[1];
    const std::size_t needed = chunk < kLastChunk ? kChunkSize : kLastChunkBytes;
    if (p.size() - 2 < needed)
        return nak();
    // Chunk 0 starts a new download for its user and throws away anything gathered before.
    if (chunk == 0) {
        m_downloadUser = user;
        m_downloadChunks = 0;
        m_downloadImage.fill(0);
    } else if (user != m_downloadUser) {
        return nak();
    }
    std::copy_n(p.begin() + 2, needed,
                m_downloadImage.begin() + std::ptrdiff_t(chunk * kChunkSize));
    m_downloadChunks |= 1u << chunk;
    if (chunk == kLastChunk) {
        const bool whole = m_downloadChunks == kAllChunks;
        // The download ends on the last chunk whether or not it is stored, so a retry must begin
        // again at chunk 0.
        m_downloadUser = -1;
        // A preset whose earlier chunks never arrived would be stored half stale: refuse it.
        if (!whole)
            return nak();
        UnitImage stored = m_downloadImage;
        stored[UnitLayout::kStatus] = 0; // the saved flag says it instead
        keepStored(user + kFactoryPresets, stored);
        m_saved[std::size_t(user)] = true;
    }
    // Each accepted chunk is answered with its own number.
    return reply(REPLY_DOWNLOAD_PRESET, {static_cast<uint8_t>(chunk)});
}

void UnitSimulator::keepStored(int number, const UnitImage& image)
{
    UnitImage& stored = m_presets[std::size_t(number)];
    stored = image;
    const int at = m_settings.storedFaultByte;
    // Byte 0, the status, is never flipped, and a storedFaultPreset of -1 matches no preset.
    // Example: with preset 6 and byte 20, a stored 0x34 is kept as 0x35.
    if (number == m_settings.storedFaultPreset && at > 0 && at < int(stored.size()))
        stored[std::size_t(at)] ^= 0x01;
}
