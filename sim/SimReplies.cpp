// The unit's answers to the session's requests, the lock and the level readings.
#include "sim/UnitSimulator.h"

#include "link/Commands.h"
#include "sim/LevelReadings.h"
#include "sim/UnitLayout.h"

#include <algorithm>

namespace {

// The LOCK_PARAM reply is six bytes, all zero except byte 5, which is 1 while the unit is locked.
constexpr std::size_t kLockParamSize = 6;
constexpr std::size_t kLockFlagByte = 5;
constexpr uint8_t kParameterLock = 0; // the only password type the unit knows
// Sent for each saved user preset in the SAVE_FLAG reply; unsaved ones send 0.
constexpr uint8_t kSavedFlag = 0xFF;

} // namespace

std::optional<LCmd> UnitSimulator::respondSession(const LCmd& request)
{
    const Payload& p = request.data;
    switch (request.code) {
    case ID_TYPE:
        // The reply code alone answers; there is no payload.
        return reply(REPLY_ID_TYPE);
    case VERSION: {
        const std::string& v = m_settings.version;
        // The version text goes out as its bytes, with no terminator.
        return reply(REPLY_VERSION, Payload(v.begin(), v.end()));
    }
    case POLL:
        return ack();
    case LOCK_PARAM: {
        Payload flags(kLockParamSize, 0);
        flags[kLockFlagByte] = m_locked ? 1 : 0;
        return reply(REPLY_LOCK_PARAM, flags);
    }
    case SAVE_FLAG: {
        Payload flags;
        // Sixteen bytes, one for each user preset in order U01..U16.
        for (bool saved : m_saved)
            flags.push_back(saved ? kSavedFlag : 0);
        return reply(REPLY_SAVE_FLAG, flags);
    }
    case PRESET_NUMBER:
        return reply(REPLY_PRESET_NUMBER, {static_cast<uint8_t>(m_presetNumber)});
    case PRESET_NAME:
        return presetName(p);
    case PRESET_DATA:
        // The active image always goes out with status 0.
        return presetData(REPLY_PRESET_DATA, m_active, 0, p);
    case LEVEL_SHOW:
        return levelShow();
    default:
        return std::nullopt;
    }
}

LCmd UnitSimulator::presetName(const Payload& p) const
{
    // This takes a user index 0..15, not a preset number: index 2 reads stored preset 6. Factory
    // presets have no name reply.
    if (p.empty() || p[0] >= UnitStore::kUserPresets)
        return nak();
    // The reply starts with the index asked for, then the seven name bytes.
    Payload data{p[0]};
    // Spaces go out as zero bytes, the way the unit pads its names.
    const UnitImage& stored = m_presets[std::size_t(p[0] + UnitStore::kFactoryPresets)];
    for (std::size_t i = 0; i < UnitStore::kNameLength; ++i) {
        const uint8_t c = stored[UnitLayout::kName + i];
        data.push_back(c == ' ' ? 0 : c);
    }
    return reply(REPLY_PRESET_NAME, data);
}

// The image arrives as a copy, so setting its status byte leaves the stored preset untouched.
LCmd UnitSimulator::presetData(uint8_t replyCode, UnitImage image, uint8_t status,
                               const Payload& p) const
{
    using namespace UnitStore;
    if (p.empty() || p[0] > kLastChunk)
        return nak();
    image[UnitLayout::kStatus] = status;
    // Example: chunk 4 begins at 160 and end clamps to 195, so 35 image bytes are copied.
    const std::size_t begin = p[0] * kChunkSize;
    const std::size_t end = std::min(begin + kChunkSize, image.size());
    // Every chunk carries 40 bytes; the last one ends in five spare zero bytes.
    Payload data(1 + kChunkSize, 0);
    data[0] = p[0];
    std::copy(image.begin() + std::ptrdiff_t(begin), image.begin() + std::ptrdiff_t(end),
              data.begin() + 1);
    return reply(replyCode, data);
}

LCmd UnitSimulator::levelShow() const
{
    Payload data;
    // Each 32-bit reading goes out as four bytes, low byte first.
    for (uint32_t v : LevelReadingsAt(m_clock()))
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<uint8_t>(v >> shift));
    return reply(REPLY_LEVEL_SHOW, data);
}

std::optional<LCmd> UnitSimulator::respondLock(const LCmd& request)
{
    switch (request.code) {
    case CM_MCS_SET_LOCK::kCode:
        return setLock(request.data);
    case CM_MCS_PASS_SUBMIT::kCode:
        return passSubmit(request.data);
    default:
        return std::nullopt;
    }
}

// The first four bytes become the password and the unit locks at once. This replaces any password
// from the settings.
LCmd UnitSimulator::setLock(const Payload& p)
{
    if (p.size() < kPasswordSize)
        return nak();
    std::copy_n(p.begin(), kPasswordSize, m_password.begin());
    m_hasPassword = true;
    m_locked = true;
    return ack();
}

LCmd UnitSimulator::passSubmit(const Payload& p)
{
    // The payload is the lock type, which must be 0, then the four password bytes.
    if (p.size() < 1 + kPasswordSize || p[0] != kParameterLock)
        return nak();
    const bool accepted =
        !m_hasPassword || std::equal(m_password.begin(), m_password.end(), p.begin() + 1);
    if (accepted)
        m_locked = false;
    // The reply repeats the lock type, then 1 for accepted or 0 for refused.
    return reply(REPLY_PASSWORD, {kParameterLock, static_cast<uint8_t>(accepted ? 1 : 0)});
}
