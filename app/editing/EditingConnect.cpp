// Binds each row's control to its handler. The handlers listen to the signals that also
// fire when code moves a control, so a refresh from the model runs them too; the updating
// flag keeps them from sending then.
#include "app/common/RadioGroup.h"
#include "app/editing/ParameterEditing.h"
#include "controls/ClickPanel.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QPushButton>

void ParameterEditing::connectSliders()
{
    for (const Binding& row : m_table.rows()) {
        QWidget* control = row.control;
        const Param param = row.param;
        if (auto* bar = qobject_cast<QAbstractSlider*>(control))
            connect(bar, &QAbstractSlider::valueChanged, this,
                    [this, bar, param] { sliderChanged(bar, {param}); });
        else if (auto* ud = qobject_cast<LUpDown*>(control))
            connect(ud, &LUpDown::changing, this,
                    [this, ud, param](int requested) { limitChanging(ud, requested, {param}); });
    }
}

void ParameterEditing::connectChoices()
{
    for (const Binding& row : m_table.rows()) {
        QWidget* control = row.control;
        const Param param = row.param;
        if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this,
                    [this, box, param] { choiceChanged(box, {param}); });
        else if (auto* group = qobject_cast<RadioGroup*>(control))
            connect(group, &RadioGroup::itemIndexChanged, this,
                    [this, group, param] { choiceChanged(group, {param}); });
    }
    for (int channel = 0; channel < 6; ++channel)
        if (TMyPEQ* peq = m_table.channel(channel).peq)
            connect(peq, &TMyPEQ::OnChange, this, [this](TMyPEQ* sender) { peqChanged(sender); });
    for (QPushButton* button : m_table.keyButtons())
        if (button)
            connect(button, &QPushButton::clicked, this, [this, button] { keyClicked(button); });
    if (ClickPanel* mute = m_table.mute())
        connect(mute, &ClickPanel::clicked, this, [this] { muteClicked(); });
}
