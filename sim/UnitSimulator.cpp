/*
 * Turns bytes from the editor into reply frames. Feed passes each byte to the RequestFramer, and
 * every frame it completes goes through HandleFrame. HandleFrame ignores frames for other
 * addresses, answers damaged ones with NAK and hands decoded commands to respond. respond offers a
 * command first to ApplyParameterCommand on the active preset, then to the session, preset,
 * transfer and lock handlers in that order, and the first one that knows the code answers.
 */
#include "sim/UnitSimulator.h"

#include "link/Commands.h"
#include "sim/FactoryPresets.h"
#include "sim/SimFrames.h"
#include "sim/SimParameters.h"

#include <algorithm>
#include <utility>

namespace {

// Counts milliseconds from when this clock is made, that is from construction.
UnitSimulator::Clock steadyClockFromNow()
{
    const auto start = std::chrono::steady_clock::now();
    return [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    };
}

} // namespace

UnitSimulator::UnitSimulator(Settings settings)
    : m_settings(std::move(settings)), m_clock(steadyClockFromNow()), m_active(PowerOnPreset())
{
    // Numbers 0..3 get the factory presets and 4..19 get empty user presets.
    for (int n = 0; n < kPresetCount; ++n)
        m_presets[std::size_t(n)] =
            n < UnitStore::kFactoryPresets ? FactoryPreset(n) : EmptyUserPreset();
    if (!m_settings.password.empty()) {
        // A longer password keeps its first four bytes. A shorter one leaves the rest of
        // m_password at zero, so "ab" becomes 'a', 'b', 0, 0.
        const std::size_t n = std::min(m_settings.password.size(), kPasswordSize);
        std::copy_n(m_settings.password.begin(), n, m_password.begin());
        m_hasPassword = true;
        m_locked = true;
    }
}

void UnitSimulator::SetClock(Clock clock)
{
    // An empty function is ignored and the current clock is kept.
    if (clock)
        m_clock = std::move(clock);
}

std::vector<SimExchange> UnitSimulator::Feed(const uint8_t* bytes, std::size_t count)
{
    std::vector<SimExchange> exchanges;
    // A null pointer yields no exchanges. A completed frame is recorded even when its reply is
    // empty.
    for (std::size_t i = 0; bytes && i < count; ++i) {
        if (!m_assembler.Feed(bytes[i]))
            continue;
        SimExchange ex;
        ex.request = m_assembler.Frame();
        ex.reply = HandleFrame(ex.request);
        exchanges.push_back(std::move(ex));
    }
    return exchanges;
}

std::vector<SimExchange> UnitSimulator::Feed(const std::vector<uint8_t>& bytes)
{
    return Feed(bytes.data(), bytes.size());
}

std::vector<uint8_t> UnitSimulator::HandleFrame(const std::vector<uint8_t>& frame)
{
    if (frame.size() <= kDestinationOffset)
        return {};
    const uint8_t destination = frame[kDestinationOffset];
    // The address is checked before the checksum, so a damaged frame for another unit gets no
    // reply either.
    if (destination != m_settings.address && destination != ALL_UNITS)
        return {};
    // A damaged frame meant for this unit is refused, so the editor need not wait for its
    // reply time to run out before it goes on.
    std::optional<LCmd> request = ChecksumMatches(frame) ? LCmd::Decode(frame) : std::nullopt;
    if (!request)
        return EncodeReply(nak());
    std::optional<LCmd> answer = respond(*request);
    return answer ? EncodeReply(*answer) : std::vector<uint8_t>();
}

std::optional<LCmd> UnitSimulator::respond(const LCmd& request)
{
    // Parameter commands change m_active directly and get ACK or NAK at once.
    switch (ApplyParameterCommand(m_active, request.code, request.data)) {
    case ParameterResult::Applied:
        return ack();
    case ParameterResult::Rejected:
        return nak();
    case ParameterResult::NotParameter:
        break;
    }
    if (std::optional<LCmd> r = respondSession(request))
        return r;
    if (std::optional<LCmd> r = respondPresets(request))
        return r;
    if (std::optional<LCmd> r = respondTransfers(request))
        return r;
    if (std::optional<LCmd> r = respondLock(request))
        return r;
    // RELEASE gets no reply at all; a code that no handler knows gets NAK.
    if (request.code == RELEASE)
        return std::nullopt;
    return nak();
}

LCmd UnitSimulator::reply(uint8_t code, Payload data) const
{
    // Every reply carries this unit's own address.
    LCmd r(m_settings.address, code);
    r.data = std::move(data);
    return r;
}

LCmd UnitSimulator::ack() const
{
    return reply(ACK);
}

LCmd UnitSimulator::nak() const
{
    return reply(NAK);
}

const UnitImage& UnitSimulator::preset(int number) const
{
    // Out-of-range numbers are clamped: -1 gives preset 0 and 25 gives preset 19.
    return m_presets[std::size_t(std::clamp(number, 0, kPresetCount - 1))];
}

bool UnitSimulator::isSaved(int userIndex) const
{
    return userIndex >= 0 && userIndex < UnitStore::kUserPresets && m_saved[std::size_t(userIndex)];
}
