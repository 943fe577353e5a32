#pragma once

#include "sim/RequestFramer.h"

#include "link/Lcmd.h"
#include "sim/UnitImage.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One complete frame that arrived from the editor and what the unit sent back for it.
struct SimExchange
{
    std::vector<uint8_t> request; //!< the frame as assembled, well-formed or not
    std::vector<uint8_t> reply;   //!< the reply frame; empty when the unit stays silent
};

/// How a simulated unit starts.
struct UnitSettings
{
    /// The type and version text the editor accepts.
    static constexpr const char* kDefaultVersion = "4RE VARIZIRO K470";

    uint8_t address = 1;
    std::string version = kDefaultVersion;
    /// Empty: the unit starts unlocked with no password. Otherwise its first four bytes
    /// (zero-padded) are the password and the unit starts locked.
    std::string password;
    /// A unit with a failing memory cell: whenever user preset number 4..19 given here is
    /// stored (by a store or a download), image byte storedFaultByte 1..194 is kept with
    /// its lowest bit flipped. -1: every preset is kept as received.
    int storedFaultPreset = -1;
    int storedFaultByte = 0;
};

/// The behaviour of one unit on the line, without any I/O: bytes from the editor go in,
/// reply frames come out. It keeps what a real unit keeps: its address, type and version
/// text, the active preset, the four factory and sixteen user presets with their saved
/// flags, the parameter lock and the level readings.
class UnitSimulator
{
public:
    using Settings = UnitSettings;
    /// Length of the lock password on the wire.
    static constexpr std::size_t kPasswordSize = 4;
    /// Presets the unit holds: four factory presets, then the user presets.
    static constexpr int kPresetCount = UnitStore::kPresets;

    /// Milliseconds since some fixed start; the level readings move with it.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit UnitSimulator(Settings settings = Settings());

    /// Takes bytes as the editor wrote them, in any pieces, and returns one exchange per
    /// frame they completed.
    std::vector<SimExchange> Feed(const uint8_t* bytes, std::size_t count);
    /// As above, for a whole buffer.
    std::vector<SimExchange> Feed(const std::vector<uint8_t>& bytes);
    /// The reply to one assembled frame: empty when the frame is for another unit or its
    /// command has no reply, NAK when it is damaged or unknown.
    std::vector<uint8_t> HandleFrame(const std::vector<uint8_t>& frame);

    /// Bytes of a frame that has begun but not ended.
    std::size_t PartialFrameBytes() const { return m_assembler.Pending(); }
    /// Forgets a frame that has begun but not ended, as a unit does after a pause on the
    /// line, so that a false start cannot swallow the frames that follow it.
    void DropPartialFrame() { m_assembler.Reset(); }

    /// Replaces the time source of the level readings (by default a steady clock).
    void SetClock(Clock clock);

    // --- the unit's state, for tests and tools ---------------------------------------
    uint8_t address() const { return m_settings.address; }
    /// The active preset's image, as the next PRESET DATA chunks carry it. The unit keeps
    /// every image with status byte 0.
    const UnitImage& activePreset() const { return m_active; }
    /// The image of preset number 0..19 as stored in the unit; clamped into that range. Its
    /// status byte is 0: ROM DATA reports the saved flag there as it sends the image.
    const UnitImage& preset(int number) const;
    /// Whether user preset 0..15 holds stored data; false for other indexes.
    bool isSaved(int userIndex) const;
    /// The number of the preset last recalled or stored, 0..19.
    int presetNumber() const { return m_presetNumber; }
    bool isLocked() const { return m_locked; }

private:
    using Payload = std::vector<uint8_t>;

    std::optional<LCmd> respond(const LCmd& request);
    std::optional<LCmd> respondSession(const LCmd& request);
    std::optional<LCmd> respondPresets(const LCmd& request);
    std::optional<LCmd> respondTransfers(const LCmd& request);
    std::optional<LCmd> respondLock(const LCmd& request);

    LCmd reply(uint8_t code, Payload data = Payload()) const;
    LCmd ack() const;
    LCmd nak() const;

    LCmd presetName(const Payload& p) const;
    LCmd presetData(uint8_t replyCode, UnitImage image, uint8_t status, const Payload& p) const;
    LCmd recall(const Payload& p);
    LCmd store(const Payload& p);
    LCmd factoryDefault();
    LCmd readPreset(const Payload& p);
    LCmd romData(const Payload& p) const;
    LCmd download(const Payload& p);
    LCmd setLock(const Payload& p);
    LCmd passSubmit(const Payload& p);
    LCmd levelShow() const;
    /// Keeps image as stored preset number, with the failing cell of the settings applied.
    void keepStored(int number, const UnitImage& image);

    Settings m_settings;
    RequestFramer m_assembler;
    Clock m_clock;

    UnitImage m_active;
    std::array<UnitImage, kPresetCount> m_presets;
    std::array<bool, UnitStore::kUserPresets> m_saved{};
    int m_presetNumber = 0;
    int m_readPreset = -1; //!< preset chosen by READ_PRESET; -1 before the first

    /// A preset being downloaded: its user index, the chunks taken so far as bits, and
    /// the gathered image. Only a complete set of chunks is stored.
    int m_downloadUser = -1;
    unsigned m_downloadChunks = 0;
    UnitImage m_downloadImage{};

    bool m_locked = false;
    bool m_hasPassword = false;
    std::array<uint8_t, kPasswordSize> m_password{};
};
