/*
 * Builds the payloads of the editor's commands and names reply codes for the log. Each constructor
 * passes address and code to LCmd, then fills data in the exact byte order the unit expects. Int
 * arguments are narrowed with lowByte, and 16-bit ones go through AppendWord. Passwords go through
 * appendPassword, so every password field is exactly four bytes whatever string is given.
 */
#include "link/Commands.h"

#include <algorithm>

namespace {

// Keeps only bits 0 to 7, so out-of-range or negative values wrap instead of failing: 300 sends 44
// and -1 sends 255.
uint8_t lowByte(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

/// Appends exactly four password characters, stopping at the string's end so a short
/// or missing password never reads beyond its terminator.
void appendPassword(std::vector<uint8_t>& data, const char* password)
{
    // A null password counts as already ended, so it is never dereferenced and all four bytes are
    // zero.
    bool ended = password == nullptr;
    for (int i = 0; i < 4; ++i) {
        // Once ended is set it stays set, so later characters are not read: "12" gives '1', '2',
        // 0, 0, and "123456" gives only its first four characters.
        if (!ended && password[i] == '\0')
            ended = true;
        data.push_back(ended ? 0 : static_cast<uint8_t>(password[i]));
    }
}

} // namespace

const char* LogWordOf(uint8_t code)
{
    // Codes not listed fall to "RECEIVE", and DescribeFrame compares against that word to add the
    // hex code.
    switch (code) {
    case ACK:
        return "ACK";
    case NAK:
        return "NAK";
    case REPLY_ID_TYPE:
        return "ID TYPE";
    case REPLY_VERSION:
        return "VERSION";
    case REPLY_PRESET_NUMBER:
        return "PRESET NUMBER";
    case REPLY_SAVE_FLAG:
        return "SAVE FLAG";
    case REPLY_PRESET_DATA:
        return "PRESET DATA";
    case REPLY_DOWNLOAD_PRESET:
        return "DOWNLOAD PRESET";
    case REPLY_ROM_DATA:
        return "ROM DATA";
    case REPLY_PRESET_NAME:
        return "PRESET NAME";
    case REPLY_LOCK_PARAM:
        return "LOCK PARAM";
    case REPLY_PASSWORD:
        return "PASSWORD";
    case REPLY_LEVEL_SHOW:
        return "LEVEL SHOW";
    default:
        return "RECEIVE";
    }
}

CM_MCS_CMD::CM_MCS_CMD(uint8_t address, uint8_t code) : LCmd(address, code)
{}

CM_MCS_CMD::CM_MCS_CMD(uint8_t address, uint8_t code, int byte) : LCmd(address, code)
{
    // The payload is exactly one byte, so a preset number of 257 arrives as 1.
    data = {lowByte(byte)};
}

CM_MCS_LONAG_ALLPASS::CM_MCS_LONAG_ALLPASS(uint8_t address, int v0, int v1, int v2, int v3, int v4,
                                           int last)
    : LCmd(address, kCode)
{
    // Five 16-bit words take ten bytes and last takes one more, so the payload is eleven bytes.
    for (int v : {v0, v1, v2, v3, v4})
        AppendWord(static_cast<unsigned>(v));
    data.push_back(lowByte(last));
}

CM_MCS_DSP_THOUSAND::CM_MCS_DSP_THOUSAND(uint8_t address, int v0, int v1) : LCmd(address, kCode)
{
    AppendWord(static_cast<unsigned>(v0));
    AppendWord(static_cast<unsigned>(v1));
}

CM_MCS_DOWNLOAD::CM_MCS_DOWNLOAD(uint8_t address, int userIndex, int chunk, std::size_t count,
                                 const uint8_t* bytes)
    : LCmd(address, kCode)
{
    // Chunk comes before the user index in the payload, the reverse of the argument order; these
    // two bytes are why kMaxBytes is kMaxPayload minus 2.
    data = {lowByte(chunk), lowByte(userIndex)};
    // min caps count at kMaxBytes, so a count of kMaxBytes + 10 sends only kMaxBytes bytes and the
    // frame stays within its payload limit.
    if (bytes != nullptr)
        data.insert(data.end(), bytes, bytes + std::min(count, kMaxBytes));
}

CM_MCS_PRESETNAME::CM_MCS_PRESETNAME(uint8_t address, const uint8_t* bytes) : LCmd(address, kCode)
{
    // Exactly kSize bytes are read from bytes, so a non-null pointer must reach at least 14 bytes.
    if (bytes != nullptr)
        data.assign(bytes, bytes + kSize);
    else
        data.assign(kSize, 0);
}

CM_MCS_PASS_SUBMIT::CM_MCS_PASS_SUBMIT(uint8_t address, const char* password) : LCmd(address, kCode)
{
    data.push_back(0); // the parameter-lock password is the only kind
    // The payload is five bytes: the type byte and four password bytes.
    appendPassword(data, password);
}

CM_MCS_SET_LOCK::CM_MCS_SET_LOCK(uint8_t address, const char* password) : LCmd(address, kCode)
{
    appendPassword(data, password);
}

CM_MCS_GATE::CM_MCS_GATE(uint8_t address, int group, int channel, int gateA, int gateB,
                         int threshold)
    : LCmd(address, kCode)
{
    // Payload layout: group, channel, gateA, two bytes of gateB, then threshold, six bytes in all.
    data = {lowByte(group), lowByte(channel), lowByte(gateA)};
    AppendWord(static_cast<unsigned>(gateB));
    data.push_back(lowByte(threshold));
}

CM_MCS_LOW_PASS::CM_MCS_LOW_PASS(uint8_t address, int group, int channel, int freqIndex, int type)
    : LCmd(address, kCode)
{
    data = {lowByte(group), lowByte(channel)};
    // freqIndex takes two bytes, giving group, channel, two frequency bytes, then type: five
    // bytes.
    AppendWord(static_cast<unsigned>(freqIndex));
    data.push_back(lowByte(type));
}

CM_MCS_HIGH_PASS::CM_MCS_HIGH_PASS(uint8_t address, int group, int channel, int freqIndex, int type)
    : LCmd(address, kCode)
{
    data = {lowByte(group), lowByte(channel)};
    // Same layout as the low-pass command; only the code differs.
    AppendWord(static_cast<unsigned>(freqIndex));
    data.push_back(lowByte(type));
}

CM_MCS_PEQ::CM_MCS_PEQ(uint8_t address, int group, int channel, int band, int gain, int freqIndex,
                       int q, int type, bool bypass)
    : LCmd(address, kCode)
{
    // A bypassed band is flat, so the unit gets 0 dB rather than the gain kept for later.
    data = {lowByte(group), lowByte(channel), lowByte(band), bypass ? kBypassGain : lowByte(gain)};
    // Full payload: group, channel, band, gain, two bytes of freqIndex, q, type, then the bypass
    // flag, nine bytes.
    AppendWord(static_cast<unsigned>(freqIndex));
    data.push_back(lowByte(q));
    data.push_back(lowByte(type));
    // The flag is sent alongside the flattened gain, so the unit still learns that the band is
    // bypassed.
    data.push_back(bypass ? 1 : 0);
}

CM_MCS_GAIN::CM_MCS_GAIN(uint8_t address, int group, int channel, int gain) : LCmd(address, kCode)
{
    data = {lowByte(group), lowByte(channel), lowByte(gain)};
}

CM_MCS_LIMIT::CM_MCS_LIMIT(uint8_t address, int group, int channel, int limit)
    : LCmd(address, kCode)
{
    data = {lowByte(group), lowByte(channel), lowByte(limit)};
}

CM_MCS_DELAY::CM_MCS_DELAY(uint8_t address, int group, int channel, int delay)
    : LCmd(address, kCode)
{
    data = {lowByte(group), lowByte(channel)};
    // Two bytes carry the delay, so values above 65535 lose their high bits.
    AppendWord(static_cast<unsigned>(delay));
}

CM_MCS_ECHO::CM_MCS_ECHO(uint8_t address, int echoDelay, int echoRepeat, int echoLevel,
                         int echoDouble)
    : LCmd(address, kCode)
{
    // Echo has no group or channel: the delay word comes first, then repeat, level and double,
    // five bytes.
    AppendWord(static_cast<unsigned>(echoDelay));
    data.push_back(lowByte(echoRepeat));
    data.push_back(lowByte(echoLevel));
    data.push_back(lowByte(echoDouble));
}

CM_MCS_BAL::CM_MCS_BAL(uint8_t address, int group, int channel, int balance) : LCmd(address, kCode)
{
    data = {lowByte(group), lowByte(channel), lowByte(balance)};
}
