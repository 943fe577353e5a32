// The track bars and up-downs of every page: one handler each, driven by the bar's row.
#include "app/editing/EditingSupport.h"
#include "app/editing/ParameterEditing.h"
#include "app/editing/StopNotes.h"
#include "controls/Lupdown.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

using namespace EditingSupport;

namespace {

QString textOf(const PositionText& text, int position)
{
    return QString::fromStdString(text(position));
}

} // namespace

void ParameterEditing::sliderChanged(QObject* sender, std::initializer_list<Param> params)
{
    const Binding* row = m_table.rowOf(sender, params);
    auto* bar = qobject_cast<QAbstractSlider*>(sender);
    if (!row || !bar)
        return;
    // A filter's text, curve and model are all set by the refresh itself.
    if (row->curve != CurvePart::None && m_updating)
        return;
    bool held = false;
    if (!m_updating && row->hold) {
        const int allowed = row->hold(model(), bar->value());
        held = allowed != bar->value();
        if (held)
            moveQuietly(bar, allowed);
    }
    const int position = bar->value();
    // Say why a gain did not go where it was moved; any later move of the bar, a refresh's
    // included, takes the note away.
    if (held)
        StopNotes::show(*this, {row->box, row->twinBox},
                        StopNotes::gainAtLimit(row->channel, Scales::GainCodeOfPosition(position)));
    else if (row->hold)
        StopNotes::clear({row->box, row->twinBox});
    Q_ASSERT(row->box);
    BindingText::set(row->box, textOf(row->text, position));
    if (row->secondBox)
        BindingText::set(row->secondBox, textOf(row->secondText, position));
    if (row->curve != CurvePart::None)
        showFilter(row->channel, row->curve, position);
    if (!m_updating) {
        row->store(model(), position);
        if (row->sendsEcho)
            m_sender.SendCommand(model().EchoCommand(), false);
    }
    if (row->curve != CurvePart::None)
        redraw(row->channel);
    if (auto* twin = qobject_cast<QAbstractSlider*>(row->twin)) {
        moveQuietly(twin, position);
        BindingText::set(row->twinBox, BindingText::of(row->box));
    }
}

void ParameterEditing::limitChanging(QObject* sender, int requested,
                                     std::initializer_list<Param> params)
{
    const Binding* row = m_table.rowOf(sender, params);
    auto* upDown = qobject_cast<LUpDown*>(sender);
    if (!row || !upDown || m_updating)
        return;
    auto* twin = qobject_cast<LUpDown*>(row->twin);
    // The twin is missing while the page that holds it is not built yet.
    Q_ASSERT(row->box);
    const int group = 0;
    const int number = row->channel;
    const int before = upDown->position();
    const int wanted = qBound(upDown->minimum(), requested, upDown->maximum());
    int position = wanted;
    // The limit may not fall below the gain: the click stops at the gain.
    const int gainCode = model().gain(group, number);
    if (Scales::LimitCodeOfPosition(position) < gainCode)
        position =
            qBound(upDown->minimum(), Scales::LimitPositionOfCode(gainCode), upDown->maximum());
    const int code = Scales::LimitCodeOfPosition(position);
    // Called from the changing event, this also replaces the requested position.
    upDown->setPosition(position);
    if (position != wanted)
        StopNotes::show(*this, {row->box, row->twinBox},
                        StopNotes::limitAtGain(row->channel, code));
    else
        StopNotes::clear({row->box, row->twinBox});
    // A click that changes nothing (at the end of the range, or held at the gain) sends
    // nothing; every click that moves the control is stored and sent.
    if (position == before && code == model().limit(group, number))
        return;
    if (twin) {
        const UpdatingScope quiet(*this);
        twin->setPosition(position);
    }
    row->store(model(), position);
    BindingText::set(row->box, QString::fromStdString(Scales::LimitTextClicked(position)));
    BindingText::set(row->twinBox, BindingText::of(row->box));
}
