#pragma once

#include "link/Lcmd.h"
#include "model/PresetRecord.h"
#include "sim/UnitSimulator.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

using Bytes = std::vector<uint8_t>;

/// A simulated unit on the master side of a real pseudo-terminal; the editor opens the
/// slave path as its serial port. The unit is served from the event loop, so a test only
/// has to keep the loop running. Every frame the editor writes is recorded.
class UnitOnPty
{
public:
    /// Decides what goes back for one request, given what the simulator would answer
    /// (empty when it stays silent): nothing keeps the simulator's answer, an empty
    /// vector sends nothing, anything else is written instead.
    using Answer = std::function<std::optional<Bytes>(const LCmd& request, const Bytes& reply)>;

    explicit UnitOnPty(UnitSettings settings = UnitSettings());
    ~UnitOnPty();
    UnitOnPty(const UnitOnPty&) = delete;
    UnitOnPty& operator=(const UnitOnPty&) = delete;

    /// The device path the editor opens.
    QString path() const { return m_path; }
    /// The simulated unit, for setting it up and looking at its state.
    UnitSimulator& unit() { return m_unit; }
    /// The unit's active preset as the editor makes it out of PRESET DATA: the unit's own
    /// image read by the editor's model, so a field either side keeps in the wrong place
    /// shows as a difference from the editor's record.
    PresetRecord activeRecord() const;
    /// Stored preset number 0..19, read the same way.
    PresetRecord storedRecord(int number) const;

    /// Replaces the simulator's answers; an empty function restores them.
    void setAnswer(Answer answer) { m_answer = std::move(answer); }
    /// Runs as each request arrives, before it is answered.
    void setOnRequest(std::function<void(const LCmd&)> onRequest)
    {
        m_onRequest = std::move(onRequest);
    }
    /// Writes bytes towards the editor, as a unit speaking unasked would.
    void write(const Bytes& bytes);
    /// Closes the master, as an unplugged adapter would: the editor's port hangs up.
    void closeMaster();

    /// Every frame the editor wrote, polls and rewrites included; address is the
    /// destination.
    const std::vector<LCmd>& requests() const { return m_requests; }
    /// The frames the editor wrote apart from keep-alive polls.
    std::vector<LCmd> requestsWithoutPolls() const;
    /// How many requests of this code arrived.
    int countOf(uint8_t code) const;
    /// True once the editor wrote a frame before the unit had answered the one before.
    bool overlapped() const { return m_overlapped; }

private:
    void readMaster();
    bool answer(const SimExchange& exchange);

    UnitSimulator m_unit;
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Answer m_answer;
    std::function<void(const LCmd&)> m_onRequest;
    std::vector<LCmd> m_requests;
    bool m_overlapped = false;
};

/// A frame as the unit sends it: from source to the editor (address 0).
Bytes UnitFrame(uint8_t source, uint8_t code, const Bytes& payload = {});
