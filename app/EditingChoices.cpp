// Balances, the subwoofer's AGC and sync, the switches and choices, the key shift and mute.
#include "app/ChannelNames.h"
#include "app/EditingSupport.h"
#include "app/Fmain.h"
#include "app/RadioGroup.h"
#include "controls/ClickPanel.h"
#include "controls/Texts.h"
#include "model/Scales.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>
#include <QLabel>

using ChannelNames::controlName;
using namespace EditingSupport;

namespace {

// The key shift runs from 0 to 10, with one pipe indicator per step, named ipKey0 to ipKey10.
constexpr int kKeyLowest = 0;
constexpr int kKeyHighest = 10;
// Text number of the caption beside the centre output's mic effect box.
constexpr int kCntMicText = 30075;

// Tags of the three key buttons.
enum KeyButton
{
    KeyUp = 0,
    KeyNormal = 1,
    KeyDown = 2
};

} // namespace

// The tag picks both the edit box and the channel, so one handler serves every output balance bar;
// the box follows the bar even during a refresh, and only the model write waits for a user move.
void TfmMain::tbOut1BalChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    const int tag = tagOf(Sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tag, "Bal"));
    if (!bar || !box)
        return;
    setBoxText(box, Scales::BalanceText(bar->value()));
    if (!IsUpdating())
        model().SetBalance(ChannelNames::groupOf(tag), ChannelNames::numberOf(tag), bar->value());
}

void TfmMain::tbOut3AgcChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tagOf(Sender), "Agc"));
    if (!bar || !box)
        return;
    // The AGC code counts from the bar's minimum: a bar whose range starts at 5 gives code 0 at
    // its leftmost position and code 3 at value 8.
    const int code = bar->value() - bar->minimum();
    if (!IsUpdating())
        model().SetAgc(code);
    setBoxText(box, Scales::AgcText(code));
}

void TfmMain::cbOut3SyncClick(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (box && !IsUpdating())
        model().SetSync(box->isChecked() ? 1 : 0);
}

void TfmMain::cbCntMicBalClick(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (!box)
        return;
    if (!IsUpdating())
        model().SetMicEffect(box->isChecked() ? 1 : 0);
    // The caption is reloaded from the same text number on every toggle, in both states.
    if (auto* label = findControl<QLabel>(QStringLiteral("lCntMic")))
        label->setText(LoadText(kCntMicText));
}

void TfmMain::rgMicFbtClick(QObject* Sender)
{
    auto* group = qobject_cast<RadioGroup*>(Sender);
    // An item index of -1 means no button is chosen; that state is never sent.
    if (group && group->itemIndex() >= 0 && !IsUpdating())
        model().SetFbtLevel(group->itemIndex());
}

void TfmMain::rgInSelectClick(QObject* Sender)
{
    auto* group = qobject_cast<RadioGroup*>(Sender);
    if (group && group->itemIndex() >= 0 && !IsUpdating())
        model().SetInputSelect(group->itemIndex());
}

void TfmMain::bKeyUpClick(QObject* Sender)
{
    stepKey(tagOf(Sender));
}

void TfmMain::stepKey(int button)
{
    // Any other tag is ignored, so a stray sender cannot move the key.
    if (button != KeyUp && button != KeyNormal && button != KeyDown)
        return;
    int& key = m_editing.keyValue;
    // A negative key means no press has happened yet: the first press starts from the model's key
    // shift, clamped into 0..10, so a model value of 14 starts at 10.
    if (key < 0)
        key = qBound(kKeyLowest, model().keyShift(), kKeyHighest);
    const auto pipe = [this](int value) {
        return findControl<PipeIndicator>(QStringLiteral("ipKey%1").arg(value));
    };
    // The old pipe goes dark before the new one is lit, and the key changes between the two
    // lookups so each finds its own indicator.
    const auto moveTo = [&](int value) {
        if (PipeIndicator* old = pipe(key))
            old->setUnlit();
        key = value;
        if (PipeIndicator* lit = pipe(key))
            lit->setColor(keyPipeColor(key));
    };
    // Up at 10 and Down at 0 leave the key where it is; Normal jumps straight to
    // Scales::kKeyNoShift from any position, for example from 7.
    if (button == KeyUp && key < kKeyHighest)
        moveTo(key + 1);
    else if (button == KeyNormal && key != Scales::kKeyNoShift)
        moveTo(Scales::kKeyNoShift);
    else if (button == KeyDown && key > kKeyLowest)
        moveTo(key - 1);
    // Sent also when the key stayed where it was, so a press always tells the unit.
    if (!IsUpdating())
        model().SetKeyShift(key);
}

void TfmMain::plInAMuteClick(QObject*)
{
    auto* panel = findControl<ClickPanel>(QStringLiteral("plInAMute"));
    if (!panel)
        return;
    // The panel's lowered look is the mute state itself: a raised panel mutes on click and a
    // lowered one unmutes, so no separate flag is kept.
    const bool mute = !panel->isLowered();
    panel->setLowered(mute);
    // An invalid colour gives the panel back the button face.
    panel->setColor(mute ? QColor(Qt::red) : QColor());
    if (!IsUpdating())
        model().SetMute(mute ? 1 : 0);
}
