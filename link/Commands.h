#pragma once

#include "link/Lcmd.h"

#include <cstddef>
#include <cstdint>

// Codes of the commands sent with CM_MCS_CMD (no payload or one byte).
constexpr uint8_t ID_TYPE = 16;
constexpr uint8_t RELEASE = 17;
constexpr uint8_t POLL = 18;
constexpr uint8_t VERSION = 19;
constexpr uint8_t PRESET_NUMBER = 20;
constexpr uint8_t RECALL_PRESET = 32;
constexpr uint8_t STORE_PRESET = 33;
constexpr uint8_t SAVE_FLAG = 34;
constexpr uint8_t FACTORY_DEFAULT = 35;
constexpr uint8_t READ_PRESET = 36;
constexpr uint8_t PRESET_DATA = 39;
constexpr uint8_t ROM_DATA = 40;
constexpr uint8_t PRESET_NAME = 41;
constexpr uint8_t LOCK_PARAM = 44;
constexpr uint8_t LEVEL_SHOW = 64;

/// Address that every unit on the line obeys; the release command goes there.
constexpr uint8_t ALL_UNITS = 255;

// Codes of the replies the editor understands. Some equal a command code but mean
// something else in a reply (36 is READ_PRESET out and PRESET DATA back), so the
// dispatcher switches on these names only.
constexpr uint8_t ACK = 1;
constexpr uint8_t NAK = 2;
constexpr uint8_t REPLY_ID_TYPE = 16;
constexpr uint8_t REPLY_VERSION = 19;
constexpr uint8_t REPLY_PRESET_NUMBER = 20;
constexpr uint8_t REPLY_SAVE_FLAG = 34;
constexpr uint8_t REPLY_PRESET_DATA = 36;
constexpr uint8_t REPLY_DOWNLOAD_PRESET = 37;
constexpr uint8_t REPLY_ROM_DATA = 40;
constexpr uint8_t REPLY_PRESET_NAME = 41;
constexpr uint8_t REPLY_LOCK_PARAM = 44;
constexpr uint8_t REPLY_PASSWORD = 45;
constexpr uint8_t REPLY_LEVEL_SHOW = 64;

/// The word the debug log shows for a reply of this code; "RECEIVE" for codes the
/// editor does not understand.
const char* LogWordOf(uint8_t code);

// Every command class below only fills LCmd's address, code and payload in its
// constructor. Value arguments are ints and only their low byte (or, for 16-bit values,
// their low two bytes, sent low byte first) reaches the unit. Each class names its code
// as kCode.

/// A command whose payload is nothing or one byte; its code is one of the constants above.
class CM_MCS_CMD : public LCmd
{
public:
    /// A command without payload.
    CM_MCS_CMD(uint8_t address, uint8_t code);
    /// A command with a one-byte payload (preset number, chunk index, user preset index).
    CM_MCS_CMD(uint8_t address, uint8_t code, int byte);
};

/// A command whose payload is one value byte under a code of its own: most of the
/// catalogue's single settings. The catalogue's names below are aliases of it.
template <uint8_t Code> class CM_MCS_BYTE : public LCmd
{
public:
    static constexpr uint8_t kCode = Code;
    /// Sends the low byte of value.
    CM_MCS_BYTE(uint8_t address, int value) : LCmd(address, kCode)
    {
        data = {static_cast<uint8_t>(value & 0xFF)};
    }
};

/// MUSIC input selection.
using CM_MCS_IN_SEL = CM_MCS_BYTE<43>;
/// Mute of MIC and MUSIC together.
using CM_MCS_MUTE = CM_MCS_BYTE<53>;
/// Reverb level.
using CM_MCS_RVB = CM_MCS_BYTE<60>;
/// Subwoofer AGC.
using CM_MCS_AGC = CM_MCS_BYTE<61>;
/// Key shift of the MUSIC path.
using CM_MCS_SHIFT = CM_MCS_BYTE<62>;
/// Reverb pre-delay.
using CM_MCS_RVB_PREDLY = CM_MCS_BYTE<96>;
/// Reverb time.
using CM_MCS_RVB_TIME = CM_MCS_BYTE<97>;
/// Effect level of the MIC path.
using CM_MCS_EFFECT = CM_MCS_BYTE<98>;
/// Feedback suppression level.
using CM_MCS_FBT = CM_MCS_BYTE<99>;
/// Whether the Center output carries the MIC effect.
using CM_MCS_MIC_EFFECT = CM_MCS_BYTE<100>;
/// Reverb stereo width.
using CM_MCS_RVB_STEREO = CM_MCS_BYTE<101>;
/// Reverb exciter.
using CM_MCS_RVB_EXCITER = CM_MCS_BYTE<102>;
/// Subwoofer sync.
using CM_MCS_SYNC = CM_MCS_BYTE<103>;

/// Phaser coefficients: five 16-bit values and one byte.
class CM_MCS_LONAG_ALLPASS : public LCmd
{
public:
    static constexpr uint8_t kCode = 22;
    /// Sends v0..v4 as 16-bit values, then last as one byte.
    CM_MCS_LONAG_ALLPASS(uint8_t address, int v0, int v1, int v2, int v3, int v4, int last);
};

/// Reverb coefficients: two 16-bit values.
class CM_MCS_DSP_THOUSAND : public LCmd
{
public:
    static constexpr uint8_t kCode = 23;
    /// Sends v0 and v1 as 16-bit values.
    CM_MCS_DSP_THOUSAND(uint8_t address, int v0, int v1);
};

/// One chunk of a preset image written into a user preset.
class CM_MCS_DOWNLOAD : public LCmd
{
public:
    static constexpr uint8_t kCode = 37;
    /// Most image bytes one command can carry: the payload also holds the two index bytes.
    static constexpr std::size_t kMaxBytes = kMaxPayload - 2;
    /// The payload is chunk, userIndex, then count bytes from bytes. A count above kMaxBytes
    /// is cut to kMaxBytes so the frame stays describable; a null pointer sends no bytes.
    CM_MCS_DOWNLOAD(uint8_t address, int userIndex, int chunk, std::size_t count,
                    const uint8_t* bytes);
};

/// The 14 bytes that start at a preset record's name (name, FBT level, MIC high-pass type).
class CM_MCS_PRESETNAME : public LCmd
{
public:
    static constexpr uint8_t kCode = 38;
    static constexpr std::size_t kSize = 14;
    /// Copies kSize bytes from bytes; a null pointer sends kSize zero bytes.
    CM_MCS_PRESETNAME(uint8_t address, const uint8_t* bytes);
};

/// Submits the parameter-lock password to unlock the unit.
class CM_MCS_PASS_SUBMIT : public LCmd
{
public:
    static constexpr uint8_t kCode = 45;
    /// Sends type byte 0, then exactly 4 characters of password: a shorter string is padded
    /// with zero bytes and never read past its end; a null pointer sends four zeros.
    CM_MCS_PASS_SUBMIT(uint8_t address, const char* password);
};

/// Sets the parameter-lock password and locks the unit.
class CM_MCS_SET_LOCK : public LCmd
{
public:
    static constexpr uint8_t kCode = 47;
    /// Sends exactly 4 characters of password, padded like CM_MCS_PASS_SUBMIT.
    CM_MCS_SET_LOCK(uint8_t address, const char* password);
};

/// Gate of one channel.
class CM_MCS_GATE : public LCmd
{
public:
    static constexpr uint8_t kCode = 48;
    /// gateB is a 16-bit value.
    CM_MCS_GATE(uint8_t address, int group, int channel, int gateA, int gateB, int threshold);
};

/// Low-pass filter of one channel.
class CM_MCS_LOW_PASS : public LCmd
{
public:
    static constexpr uint8_t kCode = 49;
    /// freqIndex is a 16-bit value.
    CM_MCS_LOW_PASS(uint8_t address, int group, int channel, int freqIndex, int type);
};

/// High-pass filter of one channel.
class CM_MCS_HIGH_PASS : public LCmd
{
public:
    static constexpr uint8_t kCode = 50;
    /// freqIndex is a 16-bit value.
    CM_MCS_HIGH_PASS(uint8_t address, int group, int channel, int freqIndex, int type);
};

/// One PEQ band of one channel.
class CM_MCS_PEQ : public LCmd
{
public:
    static constexpr uint8_t kCode = 51;
    /// The PEQ gain code of 0 dB, sent for a bypassed band whatever gain it holds.
    static constexpr uint8_t kBypassGain = 24;
    /// freqIndex is a 16-bit value; a bypassed band sends kBypassGain instead of gain.
    CM_MCS_PEQ(uint8_t address, int group, int channel, int band, int gain, int freqIndex, int q,
               int type, bool bypass);
};

/// Gain of one channel.
class CM_MCS_GAIN : public LCmd
{
public:
    static constexpr uint8_t kCode = 52;
    /// Sends group, channel, gain in this order, one byte each.
    CM_MCS_GAIN(uint8_t address, int group, int channel, int gain);
};

/// Limiter of one channel, as a gain code.
class CM_MCS_LIMIT : public LCmd
{
public:
    static constexpr uint8_t kCode = 55;
    /// Sends group, channel, limit in this order, one byte each.
    CM_MCS_LIMIT(uint8_t address, int group, int channel, int limit);
};

/// Delay of one channel in samples.
class CM_MCS_DELAY : public LCmd
{
public:
    static constexpr uint8_t kCode = 56;
    /// delay is a 16-bit value.
    CM_MCS_DELAY(uint8_t address, int group, int channel, int delay);
};

/// Echo of the MIC path.
class CM_MCS_ECHO : public LCmd
{
public:
    static constexpr uint8_t kCode = 59;
    /// echoDelay is a 16-bit value.
    CM_MCS_ECHO(uint8_t address, int echoDelay, int echoRepeat, int echoLevel, int echoDouble);
};

/// Balance of one channel.
class CM_MCS_BAL : public LCmd
{
public:
    static constexpr uint8_t kCode = 63;
    /// Sends group, channel, balance in this order, one byte each.
    CM_MCS_BAL(uint8_t address, int group, int channel, int balance);
};
