#include "app/session/ReplyDispatcher.h"

#include "link/Commands.h"
#include "model/PresetRecord.h"

#include <utility>

std::size_t ReplyDispatcher::MinimumPayload(uint8_t code)
{
    switch (code) {
    case REPLY_SAVE_FLAG:
        return Preset::kUserPresets;
    case REPLY_PRESET_NAME:
        return 8; // user preset index, then the 7 name characters
    case REPLY_LOCK_PARAM:
        return 6; // the lock flag is byte 5
    case REPLY_PASSWORD:
        return 2; // lock type, then the verdict
    case REPLY_LEVEL_SHOW:
        return 36; // nine 32-bit readings
    case REPLY_PRESET_NUMBER:
    case REPLY_PRESET_DATA:
    case REPLY_ROM_DATA:
    case REPLY_DOWNLOAD_PRESET:
        return 1; // the preset number or chunk index
    default:
        return 0;
    }
}

bool ReplyDispatcher::IsTooShort(const LCmd& reply)
{
    return reply.data.size() < MinimumPayload(reply.code);
}

void ReplyDispatcher::attach(uint8_t code, Handler handler)
{
    if (handler)
        m_handlers[code].push_back(std::move(handler));
}

ReplyDispatcher::Outcome ReplyDispatcher::dispatch(const LCmd& reply) const
{
    const auto it = m_handlers.find(reply.code);
    if (it == m_handlers.end())
        return Outcome::Unattached;
    if (IsTooShort(reply))
        return Outcome::TooShort;
    // A copy: a handler may attach further handlers while the list is being walked.
    const std::vector<Handler> handlers = it->second;
    for (const Handler& handler : handlers)
        handler(reply.address, reply.data);
    return Outcome::Handled;
}
