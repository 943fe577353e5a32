/*
 * Wraps a QButtonGroup in a captioned box. Each button's id is its item index, so checkedId() and
 * button(id) answer the index queries directly. The group's idToggled signal becomes
 * itemIndexChanged, but only when a button is checked.
 */
#include "controls/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)), m_columns(qMax(1, columns))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setSpacing(2);
    setItems(items);
    // Switching buttons toggles the old one off and the new one on; only the "on" half is passed
    // on, so one change gives exactly one signal and clearing gives none.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemIndexChanged(id);
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QAbstractButton* old : m_group->buttons()) {
        m_group->removeButton(old);
        delete old;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    // Rounds up: 5 items in 2 columns give 3 rows.
    const int rows = (int(items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items.at(i), this);
        m_group->addButton(radio, i);
        // Items fill each column top to bottom before moving right: with 3 rows, item 3 lands at
        // row 0, column 1.
        grid->addWidget(radio, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index that has a button is simply checked; a -1 or out-of-range index falls through to
    // clear the selection.
    if (QAbstractButton* radio = m_group->button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last button, so it is relaxed briefly.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

QString RadioGroup::itemText(int index) const
{
    const QAbstractButton* radio = m_group->button(index);
    return radio ? radio->text() : QString();
}

QRadioButton* RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(m_group->button(index));
}
