/*
 * Predicts from an encoded request which reply code, payload size range and leading index byte can
 * answer it, then classifies received replies against that prediction. ReplyRuleFor decodes the
 * request and picks a rule by its command code. FitOfReply checks a decoded reply's code, then its
 * size, then its first byte against that rule, in that order.
 */
#include "link/ReplyRules.h"

#include "link/Commands.h"

namespace {

// A preset travels as a 195-byte image in five chunks of 40 bytes, each reply led by its
// chunk index; the last chunk carries the remaining 35 bytes, and a unit may pad it.
constexpr int kLastChunk = 4;
constexpr std::size_t kChunkReply = 1 + 40;
// 1 + 195 - 4 * 40 = 36 bytes: the index byte plus the 35 image bytes left after four full chunks.
constexpr std::size_t kLastChunkReply = 1 + 195 - kLastChunk * 40;
constexpr std::size_t kUserPresets = 16;

ReplyRule Exactly(int code, std::size_t payload)
{
    return ReplyRule{code, payload, payload, ReplyRule::kAny};
}

ReplyRule Acknowledged()
{
    return ReplyRule{ACK, 0, 254, ReplyRule::kAny};
}

ReplyRule ChunkOf(int code, int chunk)
{
    const bool last = chunk == kLastChunk;
    // The last chunk accepts 36 to 41 bytes and the others exactly 41; the echo is the requested
    // chunk index.
    return ReplyRule{code, last ? kLastChunkReply : kChunkReply, kChunkReply, chunk};
}

} // namespace

ReplyRule ReplyRuleFor(const std::vector<uint8_t>& frame)
{
    const std::optional<LCmd> request = LCmd::Decode(frame);
    if (!request)
        return ReplyRule{};
    // A request without payload gets kAny here, so the first byte of its reply goes unchecked.
    const int first = request->data.empty() ? ReplyRule::kAny : request->data[0];
    switch (request->code) {
    case ID_TYPE:
        return ReplyRule{REPLY_ID_TYPE};
    case VERSION:
        return ReplyRule{REPLY_VERSION};
    case PRESET_NUMBER:
        return Exactly(REPLY_PRESET_NUMBER, 1);
    case SAVE_FLAG:
        return Exactly(REPLY_SAVE_FLAG, kUserPresets);
    case LOCK_PARAM:
        return Exactly(REPLY_LOCK_PARAM, 6);
    case LEVEL_SHOW:
        return Exactly(REPLY_LEVEL_SHOW, 36);
    case PRESET_NAME:
        return ReplyRule{REPLY_PRESET_NAME, 8, 8, first};
    case PRESET_DATA:
        return ChunkOf(REPLY_PRESET_DATA, first);
    case ROM_DATA:
        return ChunkOf(REPLY_ROM_DATA, first);
    case CM_MCS_DOWNLOAD::kCode:
        return ReplyRule{REPLY_DOWNLOAD_PRESET, 1, 254, first};
    case CM_MCS_PASS_SUBMIT::kCode:
        return ReplyRule{REPLY_PASSWORD, 2, 2, first};
    case RECALL_PRESET:
    case STORE_PRESET:
    case FACTORY_DEFAULT:
    case READ_PRESET:
    case CM_MCS_SET_LOCK::kCode:
        return Acknowledged();
    default:
        return ReplyRule{};
    }
}

ReplyFit FitOfReply(const ReplyRule& rule, const LCmd& reply)
{
    if (!rule.certain() || reply.code == NAK)
        return ReplyFit::Answer;
    if (reply.code != rule.code)
        return ReplyFit::Unexpected;
    const std::size_t size = reply.data.size();
    // Example: a PRESET_DATA request for chunk 2 allows exactly 41 bytes, so a 36-byte reply is a
    // Misfit.
    if (size < rule.minPayload || size > rule.maxPayload)
        return ReplyFit::Misfit;
    if (rule.echo != ReplyRule::kAny && (size == 0 || reply.data[0] != rule.echo))
        return ReplyFit::Misfit;
    return ReplyFit::Answer;
}
