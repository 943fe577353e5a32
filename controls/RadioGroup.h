#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

/// A captioned group of radio buttons with one selected item index (-1: none), laid out
/// in columns that fill top to bottom. Like the channel sliders, it reports a change of
/// the index whether the user clicked or code set it, so one handler serves both.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    /// Builds the group with its items; no item is selected.
    RadioGroup(const QString& title, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    /// The selected item, or -1.
    int itemIndex() const;
    /// Replaces every item with items (no item marked afterwards).
    void setItems(const QStringList& items);
    /// Selects item index; -1 or an index out of range clears the selection.
    void setItemIndex(int index);

    /// The number of items.
    int count() const;
    /// The caption of item index, empty when out of range.
    QString itemText(int index) const;
    /// The button of item index, or nullptr.
    QRadioButton* button(int index) const;
    /// Columns the items are arranged in.
    int columns() const { return m_columns; }

signals:
    /// The selected item changed to index (never -1: clearing raises nothing).
    void itemIndexChanged(int index);

private:
    QButtonGroup* m_group;
    int m_columns;
};
