// The unit's preset store: recall, store, factory default and the chunked transfers.
#include "sim/UnitSimulator.h"

#include "link/Commands.h"
#include "sim/FactoryPresets.h"

#include <algorithm>

namespace {

constexpr unsigned kAllChunks = (1u << (Preset::kLastChunk + 1)) - 1;
constexpr std::size_t kLastChunkBytes =
    Preset::kImageSize - Preset::kLastChunk * Preset::kChunkSize;

bool isUserPreset(int number)
{
    return number >= Preset::kFirstUserPreset &&
           number < Preset::kFirstUserPreset + Preset::kUserPresets;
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

LCmd UnitSimulator::recall(const Payload& p)
{
    if (p.empty() || p[0] >= kPresetCount)
        return nak();
    // Input select, key shift and mute are the unit's live settings, not part of a preset
    // (a preset file leaves them out too), so a recall keeps them.
    const PresetRecord live = m_active;
    m_active = m_presets[p[0]];
    m_active.inputSelect = live.inputSelect;
    m_active.keyShift = live.keyShift;
    m_active.mute = live.mute;
    m_presetNumber = p[0];
    return ack();
}

LCmd UnitSimulator::store(const Payload& p)
{
    if (p.empty() || !isUserPreset(p[0]))
        return nak(); // the factory presets cannot be overwritten
    m_presets[p[0]] = m_active;
    m_saved[std::size_t(p[0] - Preset::kFirstUserPreset)] = true;
    m_presetNumber = p[0];
    return ack();
}

LCmd UnitSimulator::factoryDefault()
{
    for (int n = Preset::kFirstUserPreset; n < kPresetCount; ++n)
        m_presets[std::size_t(n)] = EmptyUserPreset();
    m_saved.fill(false);
    m_active = PowerOnPreset();
    m_presetNumber = 0;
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
    m_readPreset = p[0];
    return ack();
}

LCmd UnitSimulator::romData(const Payload& p) const
{
    if (m_readPreset < 0)
        return nak();
    return presetData(REPLY_ROM_DATA, storedImage(m_readPreset), p);
}

LCmd UnitSimulator::download(const Payload& p)
{
    if (p.size() < 2 || p[0] > Preset::kLastChunk || p[1] >= Preset::kUserPresets)
        return nak();
    const std::size_t chunk = p[0];
    const int user = p[1];
    const std::size_t needed = chunk < Preset::kLastChunk ? Preset::kChunkSize : kLastChunkBytes;
    if (p.size() - 2 < needed)
        return nak();
    if (chunk == 0) {
        m_downloadUser = user;
        m_downloadChunks = 0;
        m_downloadImage.fill(0);
    } else if (user != m_downloadUser) {
        return nak();
    }
    std::copy_n(p.begin() + 2, needed,
                m_downloadImage.begin() + std::ptrdiff_t(chunk * Preset::kChunkSize));
    m_downloadChunks |= 1u << chunk;
    if (chunk == Preset::kLastChunk) {
        const bool whole = m_downloadChunks == kAllChunks;
        m_downloadUser = -1;
        // A preset whose earlier chunks never arrived would be stored half stale: refuse it.
        if (!whole)
            return nak();
        PresetImage image{};
        std::copy_n(m_downloadImage.begin(), image.size(), image.begin());
        UnpackPresetImage(image, m_presets[std::size_t(user + Preset::kFirstUserPreset)]);
        m_saved[std::size_t(user)] = true;
    }
    return reply(REPLY_DOWNLOAD_PRESET, {static_cast<uint8_t>(chunk)});
}
