/*
 * Keeps the editor's preset record and turns each change into the unit command built from the
 * stored value. Setters truncate their input into the record, then call a send helper that reads
 * the record back through its const view. Every command then passes dispatch, which gathers it
 * into m_capture, drops it when it comes from a setter while the owner is updating, or else hands
 * it to the owner and reports the edit. The Via tag decides both the drop and whether the owner
 * may replace the command. Echo values are only stored until EchoCommand packs them.
 */
#include "model/Lunitcontrol.h"

#include "link/Commands.h"

#include <utility>

namespace {

uint8_t lowByte(int v)
{
    // Keeps the low 8 bits: 300 becomes 44 and -1 becomes 255.
    return static_cast<uint8_t>(v & 0xFF);
}

} // namespace

LUnitControl::LUnitControl(LUnitControlOwner& owner) : m_owner(owner)
{
    ResetToDefault();
    m_lastRead = m_record;
}

void LUnitControl::ResetToDefault()
{
    m_record = NormalRecord();
    m_record.keyShift = 5;
}

void LUnitControl::dispatch(const LCmd& cmd, Via via)
{
    // Gathering is checked first, so commands are captured even while the owner is updating.
    if (m_capture) {
        m_capture->push_back(cmd);
        return;
    }
    // Only setter commands are held back during an update; Apply and Resend always go out.
    if (via == Via::Setter && m_owner.IsUpdating())
        return;
    // append is false only for setters, so a newer value for the same parameter may replace a
    // setter's command; RecordEdited follows each command actually handed over.
    m_owner.SendCommand(cmd, via != Via::Setter);
    m_owner.RecordEdited();
}

// --- commands built from the stored values ---------------------------------------------

void LUnitControl::sendGain(int ch, Via via)
{
    // The const view keeps a send helper from writing the record it reads.
    const auto f = FieldsOf(std::as_const(m_record), ch);
    dispatch(CM_MCS_GAIN(address(), ChannelGroup(ch), ChannelNumber(ch), *f.gain), via);
}

void LUnitControl::sendLimit(int ch, Via via)
{
    const auto f = FieldsOf(std::as_const(m_record), ch);
    dispatch(CM_MCS_LIMIT(address(), ChannelGroup(ch), ChannelNumber(ch), *f.limit), via);
}

void LUnitControl::sendGate(int ch, Via via)
{
    const GateSetting& g = *FieldsOf(std::as_const(m_record), ch).gate;
    dispatch(
        CM_MCS_GATE(address(), ChannelGroup(ch), ChannelNumber(ch), g.gateA, g.gateB, g.threshold),
        via);
}

void LUnitControl::sendPeq(int ch, int band, Via via)
{
    const auto f = FieldsOf(std::as_const(m_record), ch);
    const PeqBand& b = f.peq[band];
    const bool bypass = (*f.bypassMask >> band) & 1;
    // Setter and Resend pass the bypass flag to the command constructor; only Apply takes the path
    // below.
    if (via != Via::Apply) {
        dispatch(CM_MCS_PEQ(address(), ChannelGroup(ch), ChannelNumber(ch), band, b.gain, b.freq,
                            b.q, b.type, bypass),
                 via);
        return;
    }
    // A whole preset goes out with every band's own gain, bypassed or not, so the unit
    // holds the same bands as the file.
    CM_MCS_PEQ cmd(address(), ChannelGroup(ch), ChannelNumber(ch), band, b.gain, b.freq, b.q,
                   b.type, false);
    // The command is built with bypass false so it carries the stored gain, then its last payload
    // byte is set to 1 for a bypassed band or 0 otherwise.
    cmd.data.back() = bypass ? 1 : 0;
    dispatch(cmd, via);
}

void LUnitControl::sendHighPass(int ch, Via via)
{
    const FilterSetting& s = *FieldsOf(std::as_const(m_record), ch).highPass;
    dispatch(CM_MCS_HIGH_PASS(address(), ChannelGroup(ch), ChannelNumber(ch), s.freq, s.type), via);
}

void LUnitControl::sendLowPass(int ch, Via via)
{
    const FilterSetting& s = *FieldsOf(std::as_const(m_record), ch).lowPass;
    dispatch(CM_MCS_LOW_PASS(address(), ChannelGroup(ch), ChannelNumber(ch), s.freq, s.type), via);
}

void LUnitControl::sendBalance(int ch, Via via)
{
    const auto f = FieldsOf(std::as_const(m_record), ch);
    dispatch(CM_MCS_BAL(address(), ChannelGroup(ch), ChannelNumber(ch), *f.balance), via);
}

void LUnitControl::sendDelay(int ch, Via via)
{
    const auto f = FieldsOf(std::as_const(m_record), ch);
    dispatch(CM_MCS_DELAY(address(), ChannelGroup(ch), ChannelNumber(ch), *f.delay), via);
}

// --- per-channel setters ----------------------------------------------------------------

void LUnitControl::SetGain(int group, int number, int code)
{
    const int ch = ChannelIndex(group, number);
    // SetGain guards on the channel index; the other per-channel setters return when FieldsOf
    // gives no field for the channel.
    if (ch < 0)
        return;
    *FieldsOf(m_record, ch).gain = lowByte(code);
    // Sent as a setter, so during an update the value is stored but not sent.
    sendGain(ch, Via::Setter);
}

void LUnitControl::SetLimit(int group, int number, int code)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    if (!f.limit)
        return;
    *f.limit = lowByte(code);
    sendLimit(ch, Via::Setter);
}

void LUnitControl::SetGate(int group, int number, const GateSetting& gate)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    if (!f.gate)
        return;
    *f.gate = gate;
    sendGate(ch, Via::Setter);
}

void LUnitControl::SetPeqBand(int group, int number, int band, const PeqBand& value, bool bypass)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    // band must fall within this channel's band count before the record is touched.
    if (band < 0 || band >= f.peqCount)
        return;
    f.peq[band] = value;
    // Example: band 2 gives bit 0x04; bypass sets it in the mask and otherwise clears it, leaving
    // the other bands' bits alone.
    const auto bit = static_cast<uint8_t>(1u << band);
    *f.bypassMask = bypass ? (*f.bypassMask | bit) : (*f.bypassMask & ~bit);
    sendPeq(ch, band, Via::Setter);
}

void LUnitControl::SendPeqBand(int group, int number, int band)
{
    const int ch = ChannelIndex(group, number);
    // Checks the same band range as SetPeqBand but stores nothing; the band goes out as the record
    // currently holds it.
    if (band < 0 || band >= FieldsOf(std::as_const(m_record), ch).peqCount)
        return;
    sendPeq(ch, band, Via::Resend);
}

void LUnitControl::SetHighPass(int group, int number, int type, int freqIndex)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    if (!f.highPass)
        return;
    *f.highPass = {type, freqIndex};
    sendHighPass(ch, Via::Setter);
}

void LUnitControl::SetLowPass(int group, int number, int type, int freqIndex)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    if (!f.lowPass)
        return;
    *f.lowPass = {type, freqIndex};
    sendLowPass(ch, Via::Setter);
}

void LUnitControl::SetBalance(int group, int number, int value)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    if (!f.balance)
        return;
    *f.balance = lowByte(value);
    sendBalance(ch, Via::Setter);
}

void LUnitControl::SetDelay(int group, int number, int value)
{
    const int ch = ChannelIndex(group, number);
    const auto f = FieldsOf(m_record, ch);
    if (!f.delay)
        return;
    *f.delay = static_cast<uint16_t>(value & 0xFFFF);
    sendDelay(ch, Via::Setter);
}

// --- single-valued setters --------------------------------------------------------------

void LUnitControl::SetMicEffect(int flag)
{
    m_record.micEffect = lowByte(flag);
    // The command is built from the stored byte, so the unit gets the truncated value the record
    // holds.
    dispatch(CM_MCS_MIC_EFFECT(address(), m_record.micEffect), Via::Setter);
}

void LUnitControl::SetReverbLevel(int v)
{
    m_record.reverbLevel = lowByte(v);
    dispatch(CM_MCS_RVB(address(), m_record.reverbLevel), Via::Setter);
}

void LUnitControl::SetReverbPreDelay(int v)
{
    m_record.reverbPreDelay = lowByte(v);
    dispatch(CM_MCS_RVB_PREDLY(address(), m_record.reverbPreDelay), Via::Setter);
}

void LUnitControl::SetReverbTime(int v)
{
    m_record.reverbTime = lowByte(v);
    dispatch(CM_MCS_RVB_TIME(address(), m_record.reverbTime), Via::Setter);
}

void LUnitControl::SetReverbStereo(int v)
{
    m_record.reverbStereo = lowByte(v);
    dispatch(CM_MCS_RVB_STEREO(address(), m_record.reverbStereo), Via::Setter);
}

void LUnitControl::SetReverbExciter(int v)
{
    m_record.reverbExciter = lowByte(v);
    dispatch(CM_MCS_RVB_EXCITER(address(), m_record.reverbExciter), Via::Setter);
}

void LUnitControl::SetEffectLevel(int v)
{
    m_record.effectLevel = lowByte(v);
    dispatch(CM_MCS_EFFECT(address(), m_record.effectLevel), Via::Setter);
}

void LUnitControl::SetAgc(int v)
{
    m_record.agc = lowByte(v);
    dispatch(CM_MCS_AGC(address(), m_record.agc), Via::Setter);
}

void LUnitControl::SetSync(int v)
{
    m_record.sync = lowByte(v);
    dispatch(CM_MCS_SYNC(address(), m_record.sync), Via::Setter);
}

void LUnitControl::SetKeyShift(int v)
{
    m_record.keyShift = lowByte(v);
    dispatch(CM_MCS_SHIFT(address(), m_record.keyShift), Via::Setter);
}

void LUnitControl::SetInputSelect(int v)
{
    m_record.inputSelect = lowByte(v);
    dispatch(CM_MCS_IN_SEL(address(), m_record.inputSelect), Via::Setter);
}

void LUnitControl::SetFbtLevel(int v)
{
    m_record.fbtLevel = lowByte(v);
    dispatch(CM_MCS_FBT(address(), m_record.fbtLevel), Via::Setter);
}

void LUnitControl::SetMute(int v)
{
    m_record.mute = lowByte(v);
    dispatch(CM_MCS_MUTE(address(), m_record.mute), Via::Setter);
}

void LUnitControl::SetEchoRepeat(int v)
{
    // There is no dispatch here, so neither the owner's send nor RecordEdited runs for echo edits.
    m_record.echoRepeat = lowByte(v);
}

void LUnitControl::SetEchoLevel(int v)
{
    m_record.echoLevel = lowByte(v);
}

void LUnitControl::SetEchoDouble(int v)
{
    m_record.echoDouble = lowByte(v);
}

LCmd LUnitControl::EchoCommand() const
{
    // Reads the address from the owner at call time, as address() does, so the command goes to the
    // unit's current address.
    return CM_MCS_ECHO(m_owner.UnitAddress(), m_record.echoDelay, m_record.echoRepeat,
                       m_record.echoLevel, m_record.echoDouble);
}
