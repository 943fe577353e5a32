// Channel gains and input limits, each with its twin on the "Gain" page.
#include "app/ChannelNames.h"
#include "app/EditingSupport.h"
#include "app/Fmain.h"
#include "controls/Lmytrackbar.h"
#include "controls/Lupdown.h"
#include "model/Scales.h"

using ChannelNames::controlName;
using namespace EditingSupport;

void TfmMain::tbInAGainChange(QObject* Sender)
{
    gainChanged(Sender, "Gain", "GainBackup", "GainBackup");
}

void TfmMain::tbInAGainBackupChange(QObject* Sender)
{
    gainChanged(Sender, "GainBackup", "Gain", "Gain");
}

void TfmMain::gainChanged(QObject* sender, const char* edit, const char* mirror,
                          const char* mirrorEdit)
{
    auto* bar = qobject_cast<QAbstractSlider*>(sender);
    const int tag = tagOf(sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tag, edit));
    auto* twin = findControl<QAbstractSlider>(controlName("tb", tag, mirror));
    auto* twinBox = findControl<QLineEdit>(controlName("ed", tag, mirrorEdit));
    if (!bar || !box || !twin || !twinBox)
        return;
    if (!IsUpdating()) {
        const int group = ChannelNames::groupOf(tag);
        const int number = ChannelNames::numberOf(tag);
        // An input's gain may not rise above its limit: the bar goes back to the limit.
        if (group == 0) {
            const int limit = model().limit(group, number);
            if (Scales::GainCodeOfPosition(bar->value()) > limit)
                moveQuietly(bar, Scales::GainPositionOfCode(limit));
        }
        model().SetGain(group, number, Scales::GainCodeOfPosition(bar->value()));
    }
    setBoxText(box, Scales::GainText(Scales::GainCodeOfPosition(bar->value())));
    moveQuietly(twin, bar->value());
    twinBox->setText(box->text());
}

void TfmMain::udInALimitChangingEx(QObject* Sender, int NewValue)
{
    limitChanging(Sender, NewValue, "Limit", "LimitBackup", "LimitBackup");
}

void TfmMain::udInALimitBackupChangingEx(QObject* Sender, int NewValue)
{
    limitChanging(Sender, NewValue, "LimitBackup", "Limit", "Limit");
}

void TfmMain::limitChanging(QObject* sender, int requested, const char* edit, const char* mirror,
                            const char* mirrorEdit)
{
    auto* upDown = qobject_cast<LUpDown*>(sender);
    const int tag = tagOf(sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tag, edit));
    auto* twinBox = findControl<QLineEdit>(controlName("ed", tag, mirrorEdit));
    auto* twin = findControl<LUpDown>(controlName("ud", tag, mirror));
    if (!upDown || !box || !twinBox || !twin || IsUpdating())
        return;
    const int group = ChannelNames::groupOf(tag);
    const int number = ChannelNames::numberOf(tag);
    const int before = upDown->position();
    int position = qBound(upDown->minimum(), requested, upDown->maximum());
    // The limit may not fall below the gain: the click stops at the gain.
    const int gainCode = model().gain(group, number);
    if (Scales::LimitCodeOfPosition(position) < gainCode)
        position =
            qBound(upDown->minimum(), Scales::LimitPositionOfCode(gainCode), upDown->maximum());
    const int code = Scales::LimitCodeOfPosition(position);
    // Called from the changing event, this also replaces the requested position.
    upDown->setPosition(position);
    // A click that changes nothing (at the end of the range, or held at the gain) sends
    // nothing; every click that moves the control is stored and sent.
    if (position == before && code == model().limit(group, number))
        return;
    {
        const UpdatingScope quiet(*this);
        twin->setPosition(position);
    }
    model().SetLimit(group, number, code);
    setBoxText(box, Scales::LimitTextClicked(position));
    twinBox->setText(box->text());
}
