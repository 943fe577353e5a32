#pragma once

#include "cli/UnitLink.h"
#include "model/PresetImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// What the handshake learned about a unit.
struct UnitIdentity
{
    uint8_t address = 0;
    std::string version; //!< the VERSION text as the unit sent it
    bool locked = false;
};

/// The editor's conversation with one unit, step by step and waiting for each answer: the
/// scan and handshake, the reads of the start-up chain and the preset operations. Every
/// step returns false with the reason in error(), in the editor's words where it has any.
class UnitSession
{
public:
    /// The type and version text a unit must report, compared on 12 and 17 characters.
    static constexpr char kType[] = "4RE VARIZIRO";
    static constexpr char kVersion[] = "4RE VARIZIRO K470";

    explicit UnitSession(UnitLink& link) : m_link(link) {}

    /// Scans address 1, checks type and version and reads the lock state. A unit of the
    /// wrong kind is released again.
    bool Connect();
    /// Releases every unit on the line, as the editor does when it goes off-line.
    void Release();
    const UnitIdentity& identity() const { return m_identity; }
    const std::string& error() const { return m_error; }

    bool ReadSavedFlags(SavedFlags& saved);
    bool ReadPresetNumber(int& number);
    /// The 7-character name of user preset 0..15, zero bytes read as spaces.
    bool ReadPresetName(int userIndex, std::string& name);
    /// The active preset's whole image (status byte 0).
    bool ReadActivePreset(PresetImage& image);
    /// Stored user preset number 4..19 as ROM DATA carries it: its status byte says
    /// whether it is saved.
    bool ReadStoredPreset(int presetNumber, PresetImage& image);
    /// Chooses the stored preset that the next ROM DATA requests read.
    bool SelectStoredPreset(int presetNumber);
    /// Receives one chunk reply's payload: the chunk index, then the chunk's bytes.
    using ChunkSink = std::function<void(const std::vector<uint8_t>& payload)>;
    /// Asks for chunks 0..4 with code (PRESET_DATA or ROM_DATA), each answer to sink.
    bool ReadChunks(uint8_t code, const ChunkSink& sink);

    /// Applies a preset file image to the unit's active settings in the editor's order.
    bool ApplyPresetFile(const PresetFileImage& image);
    /// Resets the unit to its factory presets and writes every saved record of the bank
    /// into it, then ends as the editor does (recall of F01 after U16, save flags). The
    /// user presets written are added to written.
    bool DownloadBank(const PresetBank& bank, std::vector<int>& written);
    /// Stores the active settings as user preset 0..15 under a name of up to 7 characters.
    bool StorePreset(int userIndex, const std::string& name);
    /// Makes preset number 0..19 the active preset.
    bool RecallPreset(int presetNumber);

    /// Sets a new lock password (1..4 characters, letters upper-cased as the editor's
    /// password box does); the unit locks its parameters with it.
    bool SetLock(const std::string& password);
    /// Submits the password of a locked unit. Once the unit accepts it the session goes on
    /// as the editor's does, with the save flags.
    bool Unlock(const std::string& password);

    /// Sends a command and fails on silence or a NAK; what answered goes to reply.
    bool Ask(const LCmd& command, LCmd* reply = nullptr, int waitMs = -1);

private:
    bool fail(const std::string& text);
    bool readImage(uint8_t code, PresetImage& image);

    UnitLink& m_link;
    UnitIdentity m_identity;
    std::string m_error;
};
