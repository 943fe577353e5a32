// The main window's editing entry points under their given names; the work is done by
// ParameterEditing.
#include "app/common/ChannelNames.h"
#include "app/common/PresetNames.h"
#include "app/editing/EditActions.h"
#include "app/editing/ParameterEditing.h"
#include "app/shell/Fmain.h"
#include "model/Scales.h"

bool TfmMain::IsUpdating() const
{
    return m_editing->isUpdating();
}

// Refreshes the controls from the model first, then the active-preset caption from the session's
// preset number and the model's name, then closes the undo step.
void TfmMain::RefreshFromModel()
{
    m_editing->refresh();
    // One byte per character, shown as the preset lists show the names the unit sends.
    const std::string name = model().name();
    // Latin-1 turns each byte into exactly one character without UTF-8 decoding, so byte 0xE9
    // shows as "é" and no byte is lost.
    showActivePreset(
        QString::fromStdString(Scales::PresetNumberText(session().currentPresetNumber)),
        PresetNames::Shown(QString::fromLatin1(name.data(), qsizetype(name.size()))));
    // A refresh follows every load and every whole change: the history looks again.
    if (m_editActions)
        m_editActions->history().closeStep();
}

// Each slider slot passes its sender and the parameters listed for that control to
// ParameterEditing, which looks up the channel from the sender.
void TfmMain::tbInAGainChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::Gain});
}

// Each Mirror slot is a separate entry point that passes only the mirror parameter, never the main
// one.
void TfmMain::tbInAGainBackupChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::GainMirror});
}

// The new value is passed on as given, not read back from the sender.
void TfmMain::udInALimitChangingEx(QObject* Sender, int NewValue)
{
    m_editing->limitChanging(Sender, NewValue, {Param::Limit});
}

void TfmMain::udInALimitBackupChangingEx(QObject* Sender, int NewValue)
{
    m_editing->limitChanging(Sender, NewValue, {Param::LimitMirror});
}

void TfmMain::tbInADelayChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::Delay});
}

void TfmMain::tbInAHpFreqChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::HighPass});
}

void TfmMain::tbOut3LpFreqChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::LowPass});
}

void TfmMain::tbInARvbHighCutChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::HighCut});
}

void TfmMain::tbInAGateChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::Gate});
}

void TfmMain::peqInAPeqChange(QObject* Sender)
{
    m_editing->peqChanged(Sender);
}

void TfmMain::tbInAEchoDelayChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::EchoDelay});
}

// This one slider lists three parameters: echo repeat, double and level are passed together.
void TfmMain::tbInAEchoRepeatChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::EchoRepeat, Param::EchoDouble, Param::EchoLevel});
}

void TfmMain::tbInARvbGainChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::ReverbLevel});
}

void TfmMain::tbInARvbPreDelayChange(QObject* Sender)
{
    // The pre-delay slider lists five parameters, including the effect and the reverb stereo and
    // exciter settings.
    m_editing->sliderChanged(Sender, {Param::ReverbPreDelay, Param::ReverbTime, Param::Effect,
                                      Param::ReverbStereo, Param::ReverbExciter});
}

void TfmMain::tbInAEffectBackupChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::EffectMirror});
}

void TfmMain::tbOut1BalChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::Balance});
}

void TfmMain::tbOut3AgcChange(QObject* Sender)
{
    m_editing->sliderChanged(Sender, {Param::Agc});
}

void TfmMain::cbOut3SyncClick(QObject* Sender)
{
    m_editing->choiceChanged(Sender, {Param::Sync});
}

void TfmMain::cbCntMicBalClick(QObject* Sender)
{
    m_editing->choiceChanged(Sender, {Param::MicEffect});
}

void TfmMain::rgMicFbtClick(QObject* Sender)
{
    m_editing->choiceChanged(Sender, {Param::Fbt});
}

void TfmMain::rgInSelectClick(QObject* Sender)
{
    m_editing->choiceChanged(Sender, {Param::InputSelect});
}

void TfmMain::bKeyUpClick(QObject* Sender)
{
    m_editing->keyClicked(Sender);
}

// Mute does not depend on the sender; muteClicked receives nothing from the click.
void TfmMain::plInAMuteClick(QObject*)
{
    m_editing->muteClicked();
}

// The keyboard modifiers are dropped; only the button and the position go on to the editing code.
void TfmMain::fftInADrawMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers,
                                  int X, int Y)
{
    m_editing->mouseDown(Sender, Button, X, Y);
}

void TfmMain::fftInADrawMouseMove(QObject* Sender, Qt::KeyboardModifiers, int X, int Y)
{
    m_editing->mouseMove(Sender, X, Y);
}

void TfmMain::fftInADrawMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // A release carries nothing: the button, modifiers and position are all ignored.
    m_editing->mouseUp();
}

void TfmMain::UpdatePeqResponse(QObject* graph)
{
    // A graph bound to no channel gives a negative index and is ignored; otherwise the PEQ is
    // shown before the redraw so the total includes it.
    const int channel = m_editing->bindings().channelOfGraph(graph);
    if (channel < 0)
        return;
    m_editing->showPeq(channel);
    m_editing->redraw(channel);
}

void TfmMain::UpdateHighPassResponse(QObject* graph)
{
    const int channel = m_editing->bindings().channelOfGraph(graph);
    // A channel without a high-pass section (as ChannelNames reports it) is also skipped, so
    // showModelFilter is never asked for a filter the channel lacks.
    if (channel < 0 || !ChannelNames::hasHighPass(channel))
        return;
    m_editing->showModelFilter(channel, CurvePart::HighPass);
    m_editing->redraw(channel);
}

void TfmMain::UpdateLowPassResponse(QObject* graph)
{
    const int channel = m_editing->bindings().channelOfGraph(graph);
    if (channel < 0 || !ChannelNames::hasLowPass(channel))
        return;
    m_editing->showModelFilter(channel, CurvePart::LowPass);
    m_editing->redraw(channel);
}

void TfmMain::BuildFilterResponse(bool isHighPass, int typeCode, double frequencyHz, int firstSlot,
                                  int channel)
{
    // A channel without a plot builds nothing. The total is not redrawn here, so DrawTotal must
    // follow to show the result.
    if (Plot* p = m_editing->plot(channel))
        p->BuildFilterResponse(isHighPass, typeCode, frequencyHz, firstSlot);
}

void TfmMain::DrawTotal(int channel)
{
    m_editing->redraw(channel);
}

void TfmMain::ApplyPeqBands(int channel, const std::vector<PeqBand>& bands,
                            const std::vector<bool>& bypass)
{
    // The bands and the bypass flags go on unchanged; their pairing is up to applyPeqBands.
    m_editing->applyPeqBands(channel, bands, bypass);
}

Plot* TfmMain::plot(int channel) const
{
    return m_editing->plot(channel);
}

int TfmMain::keyWorkingValue() const
{
    return m_editing->keyWorkingValue();
}

void TfmMain::RecordEdited()
{
    // Without the edit actions, edits are not recorded in the history.
    if (m_editActions)
        m_editActions->history().noteEdit();
}
