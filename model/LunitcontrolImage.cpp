/*
 * Move the whole record in and out of the unit. A preset file image is unpacked into m_record and
 * then sent field by field. Chunked replies are gathered in m_chunks until a chunk with index
 * kLastChunk or above arrives; they are then unpacked into the record or copied into a bank slot.
 * The saved flags and the bank together feed the unit file.
 */
#include "model/Lunitcontrol.h"

#include "link/Commands.h"

#include <algorithm>
#include <utility>

// Whole-record operations of LUnitControl: preset file images, chunked transfers, the
// saved flags and the bank.

bool LUnitControl::ApplyPresetFileImage(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < Preset::kFileImageSize)
        return false;
    PresetFileImage image;
    // A longer vector is accepted and only its first image.size() bytes are used.
    std::copy_n(bytes.begin(), image.size(), image.begin());
    ApplyPresetFileImage(image);
    return true;
}

void LUnitControl::ApplyPresetFileImage(const PresetFileImage& image)
{
    // Unpacking keeps input select, key shift and mute, and takes the bypass masks at the
    // image's end before any PEQ command is built from them.
    UnpackFileImage(image, m_record);
    sendApplied();
}

void LUnitControl::sendChannelPeqs(int ch)
{
    const int count = FieldsOf(std::as_const(m_record), ch).peqCount;
    for (int band = 0; band < count; ++band)
        sendPeq(ch, band, Via::Apply);
}

// Sends every parameter with Via::Apply in a fixed block order. ApplyDifferences pairs the
// commands of two calls by position, so any change to this order, or to which commands are sent,
// changes what it compares.
void LUnitControl::sendApplied()
{
    const uint8_t a = address();
    const PresetRecord& r = m_record;
    const auto nameBytes = PresetNamePayload();
    // The name payload also carries the FBT level and the MIC high-pass type.
    dispatch(CM_MCS_PRESETNAME(a, nameBytes.data()), Via::Apply);
    dispatch(CM_MCS_FBT(a, r.fbtLevel), Via::Apply);

    sendHighPass(InA, Via::Apply);
    sendGate(InA, Via::Apply);
    sendGain(InA, Via::Apply);
    sendChannelPeqs(InA);
    sendChannelPeqs(Out4);
    sendLimit(InA, Via::Apply);

    dispatch(CM_MCS_ECHO(a, r.echoDelay, r.echoRepeat, r.echoLevel, r.echoDouble), Via::Apply);
    dispatch(CM_MCS_RVB_PREDLY(a, r.reverbPreDelay), Via::Apply);
    dispatch(CM_MCS_RVB_TIME(a, r.reverbTime), Via::Apply);
    dispatch(CM_MCS_RVB(a, r.reverbLevel), Via::Apply);
    dispatch(CM_MCS_RVB_STEREO(a, r.reverbStereo), Via::Apply);
    dispatch(CM_MCS_RVB_EXCITER(a, r.reverbExciter), Via::Apply);
    sendLowPass(Out4, Via::Apply);
    dispatch(CM_MCS_EFFECT(a, r.effectLevel), Via::Apply);

    sendHighPass(InB, Via::Apply);
    sendGate(InB, Via::Apply);
    sendGain(InB, Via::Apply);
    sendChannelPeqs(InB);
    sendLimit(InB, Via::Apply);

    sendBalance(Out1, Via::Apply);
    sendChannelPeqs(Out1);
    sendGain(Out1, Via::Apply);
    sendDelay(Out1, Via::Apply);

    sendBalance(Out2, Via::Apply);
    // Any nonzero micEffect goes out as 1.
    dispatch(CM_MCS_MIC_EFFECT(a, r.micEffect != 0 ? 1 : 0), Via::Apply);
    sendChannelPeqs(Out2);
    sendGain(Out2, Via::Apply);
    sendDelay(Out2, Via::Apply);

    sendChannelPeqs(Out3);
    sendHighPass(Out3, Via::Apply);
    sendLowPass(Out3, Via::Apply);
    dispatch(CM_MCS_AGC(a, r.agc), Via::Apply);
    sendGain(Out3, Via::Apply);
    sendBalance(Out3, Via::Apply);
    dispatch(CM_MCS_SYNC(a, r.sync), Via::Apply);
    sendDelay(Out3, Via::Apply);

    sendBalance(Out4, Via::Apply);
    sendGain(Out4, Via::Apply);
    sendDelay(Out4, Via::Apply);
}

PresetFileImage LUnitControl::PackPresetFileImage() const
{
    return PackFileImage(m_record);
}

int LUnitControl::storeChunk(const std::vector<uint8_t>& payload)
{
    if (payload.empty())
        return -1;
    // The first payload byte is the chunk index, and the data starts at index * kChunkSize. The
    // copy is clamped to the bytes given, one chunk and the room left in m_chunks. An index past
    // the buffer stores nothing.
    const std::size_t index = payload[0];
    const std::size_t offset = index * Preset::kChunkSize;
    if (offset < m_chunks.size()) {
        const std::size_t count =
            std::min({payload.size() - 1, Preset::kChunkSize, m_chunks.size() - offset});
        std::copy_n(payload.begin() + 1, count, m_chunks.begin() + offset);
    }
    // The index is returned even when nothing was stored, and callers compare it with kLastChunk.
    return static_cast<int>(index);
}

bool LUnitControl::ReceivePresetChunk(const std::vector<uint8_t>& payload)
{
    if (storeChunk(payload) < static_cast<int>(Preset::kLastChunk))
        return false;
    PresetImage image;
    std::copy_n(m_chunks.begin(), image.size(), image.begin());
    UnpackPresetImage(image, m_record);
    // m_lastRead keeps the record as the unit sent it, and m_loads counts completed reads.
    m_lastRead = m_record;
    ++m_loads;
    return true;
}

bool LUnitControl::ReceiveStoredChunk(int presetNumber, const std::vector<uint8_t>& payload)
{
    if (storeChunk(payload) < static_cast<int>(Preset::kLastChunk))
        return false;
    // User preset numbers map to bank slots from 0: kFirstUserPreset goes to slot 0. A number
    // outside the bank still consumes the transfer and returns true.
    const int slot = presetNumber - Preset::kFirstUserPreset;
    if (slot >= 0 && slot < Preset::kUserPresets) {
        BankSlot& s = m_bank[slot];
        s[0] = static_cast<uint8_t>(presetNumber);
        // Byte 0 of a slot holds the preset number and the rest hold the chunk bytes, the layout
        // FirstBadField(BankSlot) reads back.
        std::copy_n(m_chunks.begin(), s.size() - 1, s.begin() + 1);
    }
    return true;
}

void LUnitControl::SetPresetName(const std::string& name)
{
    // The name is padded with spaces and a longer one is cut to the name's size.
    m_record.name.fill(' ');
    std::copy_n(name.begin(), std::min(name.size(), m_record.name.size()), m_record.name.begin());
}

std::array<uint8_t, Preset::kPresetNamePayload> LUnitControl::PresetNamePayload() const
{
    // The payload is zeroed and the name is copied to its start. Bytes 7 and 11 are then
    // overwritten.
    std::array<uint8_t, Preset::kPresetNamePayload> out{};
    std::copy(m_record.name.begin(), m_record.name.end(), out.begin());
    out[7] = m_record.fbtLevel;
    out[11] = static_cast<uint8_t>(m_record.inAHighPass.type);
    return out;
}

void LUnitControl::SetSavedFlags(const std::vector<uint8_t>& payload)
{
    for (std::size_t i = 0; i < m_saved.size(); ++i)
        m_saved[i] = i < payload.size() && payload[i] == Preset::kSavedStatus;
}

void LUnitControl::SetSaved(int userIndex, bool saved)
{
    // An index outside the user presets is ignored here and reads false in IsSaved.
    if (userIndex >= 0 && userIndex < Preset::kUserPresets)
        m_saved[userIndex] = saved;
}

bool LUnitControl::IsSaved(int userIndex) const
{
    return userIndex >= 0 && userIndex < Preset::kUserPresets && m_saved[userIndex];
}

PresetFiles::Result LUnitControl::WriteUnitFile(const std::string& chosenPath) const
{
    return PresetFiles::WriteUnitFile(chosenPath, m_bank, m_saved);
}
