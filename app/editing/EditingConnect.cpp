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

// Connects the rows from firstRow to the end, so the rows a later page adds are connected once;
// the caller then advances its count. A track bar's valueChanged goes to sliderChanged. An
// up-down's changing goes to limitChanging with the requested position. Other kinds of control are
// left to connectChoices.
void ParameterEditing::connectSliders(std::size_t firstRow)
{
    const std::vector<Binding>& rows = m_table.rows();
    for (std::size_t i = firstRow; i < rows.size(); ++i) {
        const Binding& row = rows[i];
        QWidget* control = row.control;
        const Param param = row.param;
        // The lambda captures param, so rowOf can check that the control is still bound to that
        // parameter when the event arrives.
        if (auto* bar = qobject_cast<QAbstractSlider*>(control))
            connect(bar, &QAbstractSlider::valueChanged, this,
                    [this, bar, param] { sliderChanged(bar, {param}); });
        else if (auto* ud = qobject_cast<LUpDown*>(control))
            connect(ud, &LUpDown::changing, this,
                    [this, ud, param](int requested) { limitChanging(ud, requested, {param}); });
    }
}

// Works over the same range of rows as connectSliders, for check boxes and radio groups. It also
// connects the PEQ editors of newly registered channels, the key buttons and the mute panel.
void ParameterEditing::connectChoices(std::size_t firstRow, const std::vector<int>& newChannels)
{
    const std::vector<Binding>& rows = m_table.rows();
    for (std::size_t i = firstRow; i < rows.size(); ++i) {
        const Binding& row = rows[i];
        QWidget* control = row.control;
        const Param param = row.param;
        if (auto* box = qobject_cast<QCheckBox*>(control))
            connect(box, &QCheckBox::toggled, this,
                    [this, box, param] { choiceChanged(box, {param}); });
        else if (auto* group = qobject_cast<RadioGroup*>(control))
            connect(group, &RadioGroup::itemIndexChanged, this,
                    [this, group, param] { choiceChanged(group, {param}); });
    }
    // newChannels holds only channels not connected before, so each PEQ editor gets a single
    // connection.
    for (int channel : newChannels)
        if (TMyPEQ* peq = m_table.channel(channel).peq)
            connect(peq, &TMyPEQ::OnChange, this, [this](TMyPEQ* sender) { peqChanged(sender); });
    // Waits until the first key button exists. The flag then keeps later calls from connecting the
    // buttons a second time.
    if (!m_keysConnected && m_table.keyButtons()[0]) {
        m_keysConnected = true;
        for (QPushButton* button : m_table.keyButtons())
            if (button)
                connect(button, &QPushButton::clicked, this,
                        [this, button] { keyClicked(button); });
    }
    // The panel is null until the preset strip is built, so it is connected by the first call that
    // finds it, and only by that call.
    if (ClickPanel* mute = m_table.mute(); mute && !m_muteConnected) {
        m_muteConnected = true;
        connect(mute, &ClickPanel::clicked, this, [this] { muteClicked(); });
    }
}
