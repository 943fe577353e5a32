// The check boxes and radio groups, the key shift and mute.
#include "app/common/ControlLookup.h"
#include "app/common/RadioGroup.h"
#include "app/editing/KeyNumber.h"
#include "app/editing/ParameterEditing.h"
#include "controls/ClickPanel.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>

namespace {

constexpr int kKeyLowest = 0;
constexpr int kKeyHighest = 10;

// Tags of the three key buttons.
enum KeyButton
{
    KeyUp = 0,
    KeyNormal = 1,
    KeyDown = 2
};

} // namespace

void ParameterEditing::choiceChanged(QObject* sender, std::initializer_list<Param> params)
{
    const Binding* row = m_table.rowOf(sender, params);
    if (!row)
        return;
    int value = -1;
    if (const auto* box = qobject_cast<QCheckBox*>(sender))
        value = box->isChecked() ? 1 : 0;
    else if (const auto* group = qobject_cast<RadioGroup*>(sender))
        value = group->itemIndex();
    if (value < 0)
        return;
    if (!m_updating)
        row->store(model(), value);
    if (row->text)
        BindingText::set(row->box, QString::fromStdString(row->text(value)));
}

void ParameterEditing::keyClicked(QObject* sender)
{
    stepKey(tagOf(sender));
}

void ParameterEditing::stepKey(int button)
{
    if (button != KeyUp && button != KeyNormal && button != KeyDown)
        return;
    int& key = m_keyValue;
    if (key < 0)
        key = qBound(kKeyLowest, model().keyShift(), kKeyHighest);
    const auto moveTo = [&](int value) {
        if (PipeIndicator* old = m_table.pipe(key))
            old->setUnlit();
        key = value;
        if (PipeIndicator* lit = m_table.pipe(key))
            lit->setColor(keyPipeColor(key));
    };
    if (button == KeyUp && key < kKeyHighest)
        moveTo(key + 1);
    else if (button == KeyNormal && key != Scales::kKeyNoShift)
        moveTo(Scales::kKeyNoShift);
    else if (button == KeyDown && key > kKeyLowest)
        moveTo(key - 1);
    KeyNumber::show(m_table, key);
    // Sent also when the key stayed where it was, so a press always tells the unit.
    if (!m_updating)
        model().SetKeyShift(key);
}

void ParameterEditing::muteClicked()
{
    ClickPanel* panel = m_table.mute();
    Q_ASSERT(panel);
    const bool mute = !panel->isLowered();
    panel->setLowered(mute);
    // An invalid colour gives the panel back the button face.
    panel->setColor(mute ? QColor(Qt::red) : QColor());
    if (!m_updating)
        model().SetMute(mute ? 1 : 0);
}
