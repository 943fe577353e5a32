#pragma once

#include "link/Lcmd.h"
#include "model/PresetImage.h"
#include "model/PresetRecord.h"
#include "model/Presetfiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// What the model needs from the window that owns it: the one send path, the unit's
/// address and whether the window is being set from the model (then setters stay silent).
class LUnitControlOwner
{
public:
    virtual ~LUnitControlOwner() = default;
    /// Hands a command to the link; append false lets a newer parameter change replace it.
    virtual void SendCommand(const LCmd& cmd, bool append) = 0;
    /// Address of the unit every command goes to.
    virtual uint8_t UnitAddress() const = 0;
    /// True while the controls are being set from the model.
    virtual bool IsUpdating() const = 0;
    /// The record changed and the change went to the unit (or would have, off-line): a
    /// setter outside an update, a whole preset or a band sent again. By default nothing.
    virtual void RecordEdited() {}
};

/// The editor's copy of the unit's active preset, the saved flags of the user presets and
/// the buffers that gather chunked preset transfers. Setters store, then send the matching
/// command built from the stored value, so the model and the unit never disagree.
/// Group and channel number select a channel (see ChannelIndex); a setter for a channel
/// without that field does nothing, a getter returns 0.
class LUnitControl
{
public:
    /// The model starts as the NORMAL preset.
    explicit LUnitControl(LUnitControlOwner& owner);

    /// Copies the NORMAL preset, then sets key shift 5 (no shift).
    void ResetToDefault();
    /// The whole record, for code that shows it.
    const PresetRecord& record() const { return m_record; }

    // --- per-channel setters -------------------------------------------------------
    /// Stores a gain code and sends CM_MCS_GAIN.
    void SetGain(int group, int number, int code);
    /// Stores a limit (a gain code) of InA or InB and sends CM_MCS_LIMIT.
    void SetLimit(int group, int number, int code);
    /// Stores the gate of InA or InB and sends CM_MCS_GATE.
    void SetGate(int group, int number, const GateSetting& gate);
    /// Stores a band and its bypass bit; a bypassed band is sent with 0 dB gain but keeps
    /// its own gain, which goes out again once the bypass is cleared.
    void SetPeqBand(int group, int number, int band, const PeqBand& value, bool bypass);
    /// Sends the stored band as SetPeqBand does, but appended and whatever the updating
    /// flag: a band corrected after a load must reach the unit even when the correction of
    /// the next band follows before the line is free.
    void SendPeqBand(int group, int number, int band);
    /// Stores the high-pass of InA, InB or Out3 and sends CM_MCS_HIGH_PASS.
    void SetHighPass(int group, int number, int type, int freqIndex);
    /// Stores the low-pass of Out3 or Out4 (the reverb high cut) and sends CM_MCS_LOW_PASS.
    void SetLowPass(int group, int number, int type, int freqIndex);
    /// Stores the balance of Out1..Out4 and sends CM_MCS_BAL.
    void SetBalance(int group, int number, int value);
    /// Stores the delay of Out1..Out4, or the echo delay for InA, and sends CM_MCS_DELAY.
    void SetDelay(int group, int number, int value);

    // --- single-valued setters ------------------------------------------------------
    void SetMicEffect(int flag);   //!< sends CM_MCS_MIC_EFFECT
    void SetReverbLevel(int v);    //!< sends CM_MCS_RVB
    void SetReverbPreDelay(int v); //!< sends CM_MCS_RVB_PREDLY
    void SetReverbTime(int v);     //!< sends CM_MCS_RVB_TIME
    void SetReverbStereo(int v);   //!< sends CM_MCS_RVB_STEREO
    void SetReverbExciter(int v);  //!< sends CM_MCS_RVB_EXCITER
    void SetEffectLevel(int v);    //!< sends CM_MCS_EFFECT
    void SetAgc(int v);            //!< sends CM_MCS_AGC
    void SetSync(int v);           //!< sends CM_MCS_SYNC
    void SetKeyShift(int v);       //!< sends CM_MCS_SHIFT
    void SetInputSelect(int v);    //!< sends CM_MCS_IN_SEL
    void SetFbtLevel(int v);       //!< sends CM_MCS_FBT
    void SetMute(int v);           //!< sends CM_MCS_MUTE
    /// The echo bytes go out together in one CM_MCS_ECHO, which the caller sends
    /// (EchoCommand) once it has stored what changed.
    void SetEchoRepeat(int v);
    void SetEchoLevel(int v);  //!< stores only; see SetEchoRepeat
    void SetEchoDouble(int v); //!< stores only; see SetEchoRepeat
    /// CM_MCS_ECHO of the stored echo delay, repeat, level and double.
    LCmd EchoCommand() const;

    // --- per-channel getters (0 where the channel lacks the field) -------------------
    int gain(int group, int number) const;
    int limit(int group, int number) const;
    GateSetting gate(int group, int number) const;
    PeqBand peqBand(int group, int number, int band) const;
    bool peqBypass(int group, int number, int band) const;
    FilterSetting highPass(int group, int number) const;
    FilterSetting lowPass(int group, int number) const;
    int balance(int group, int number) const;
    /// Delay in samples; for InA the echo delay in ms.
    int delay(int group, int number) const;
    int micEffect(int group, int number) const;

    // --- single-valued getters ---------------------------------------------------
    std::string name() const { return std::string(m_record.name.data(), m_record.name.size()); }
    int fbtLevel() const { return m_record.fbtLevel; }
    int echoDelay() const { return m_record.echoDelay; }
    int echoRepeat() const { return m_record.echoRepeat; }
    int echoLevel() const { return m_record.echoLevel; }
    int echoDouble() const { return m_record.echoDouble; }
    int reverbPreDelay() const { return m_record.reverbPreDelay; }
    int reverbTime() const { return m_record.reverbTime; }
    int reverbLevel() const { return m_record.reverbLevel; }
    int reverbStereo() const { return m_record.reverbStereo; }
    int reverbExciter() const { return m_record.reverbExciter; }
    int effectLevel() const { return m_record.effectLevel; }
    int agc() const { return m_record.agc; }
    int sync() const { return m_record.sync; }
    int inputSelect() const { return m_record.inputSelect; }
    int keyShift() const { return m_record.keyShift; }
    int mute() const { return m_record.mute; }

    // --- whole-record operations ----------------------------------------------------
    /// Takes a preset file image (at least 191 bytes; more are ignored) into the record and
    /// sends every parameter to the unit, appended, whatever the updating flag. Input
    /// select, key shift and mute keep their values and are not sent. Returns false and
    /// changes nothing when fewer than 191 bytes are given.
    bool ApplyPresetFileImage(const std::vector<uint8_t>& bytes);
    /// As above, for an image that is known to be whole.
    void ApplyPresetFileImage(const PresetFileImage& image);
    /// The record's preset file image.
    PresetFileImage PackPresetFileImage() const;
    /// Takes one PRESET DATA payload (chunk index, then up to 40 image bytes). When the
    /// index is 4 or more the gathered image replaces the whole record, including input
    /// select, key shift and mute, and true is returned. Sends nothing.
    bool ReceivePresetChunk(const std::vector<uint8_t>& payload);
    /// Takes one ROM DATA payload of stored preset number 4..19. When the image is
    /// complete, fills that preset's bank slot and returns true.
    bool ReceiveStoredChunk(int presetNumber, const std::vector<uint8_t>& payload);
    /// Overwrites the name: cut or padded with spaces to 7 characters. Sends nothing.
    void SetPresetName(const std::string& name);
    /// The 14 bytes of CM_MCS_PRESETNAME: name, FBT level, three zeros, the MIC
    /// high-pass type, two zeros.
    std::array<uint8_t, Preset::kPresetNamePayload> PresetNamePayload() const;

    /// Every command that sets the unit to the record, in the order a whole preset is sent,
    /// then input select, key shift and mute. Sends nothing.
    std::vector<LCmd> ParameterCommands() const;
    /// Makes target the record and sends, appended, only the commands whose bytes differ
    /// from those the record before would send: what an edit of each changed parameter
    /// would send (the preset name command only when the name changed). Returns how many
    /// were sent.
    int ApplyDifferences(const PresetRecord& target);
    /// The active preset as the last complete PRESET DATA carried it (NORMAL before any).
    const PresetRecord& lastReadActive() const { return m_lastRead; }
    /// How many times a complete PRESET DATA has replaced the record.
    int loadCount() const { return m_loads; }

    // --- saved flags and bank ---------------------------------------------------------
    /// Saved flag i = (payload byte i == 255); bytes missing from a short payload clear it.
    void SetSavedFlags(const std::vector<uint8_t>& payload);
    /// Sets one user preset's flag (0..15); other indexes are ignored.
    void SetSaved(int userIndex, bool saved);
    /// Whether user preset 0..15 holds stored data; false for other indexes.
    bool IsSaved(int userIndex) const;
    const SavedFlags& savedFlags() const { return m_saved; }
    /// The slots gathered by ReceiveStoredChunk.
    const PresetBank& bank() const { return m_bank; }
    /// Writes the bank as a unit file (saved presets from their slots, the others as
    /// letters "d") at path with its extension made ".unt".
    PresetFiles::Result WriteUnitFile(const std::string& chosenPath) const;

private:
    enum class Via
    {
        Setter, //!< one value, replaceable, not while updating
        Apply,  //!< part of a whole preset, appended, always
        Resend  //!< one value as a setter sends it, but appended and always
    };
    void dispatch(const LCmd& cmd, Via via);
    uint8_t address() const { return m_owner.UnitAddress(); }
    void sendGain(int ch, Via via);
    void sendLimit(int ch, Via via);
    void sendGate(int ch, Via via);
    void sendPeq(int ch, int band, Via via);
    void sendHighPass(int ch, Via via);
    void sendLowPass(int ch, Via via);
    void sendBalance(int ch, Via via);
    void sendDelay(int ch, Via via);
    void sendChannelPeqs(int ch);
    void sendApplied();
    int storeChunk(const std::vector<uint8_t>& payload);

    LUnitControlOwner& m_owner;
    PresetRecord m_record;
    PresetRecord m_lastRead;
    int m_loads = 0;
    /// While set, commands are gathered here instead of sent.
    mutable std::vector<LCmd>* m_capture = nullptr;
    SavedFlags m_saved{};
    std::array<uint8_t, Preset::kChunkBufferSize> m_chunks{};
    PresetBank m_bank{};
};
