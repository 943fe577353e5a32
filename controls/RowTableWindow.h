#pragma once

#include "controls/SliderRow.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QSlider;

/// A small service window built from a table of slider rows: each row a caption, a
/// horizontal track bar, an edit box that shows the bar's value and a unit label. The bars
/// keep their positions for as long as the window lives; what a move does besides showing
/// its value is the window's own (rowChange).
class RowTableWindow : public QWidget
{
    Q_OBJECT

public:
    /// The text a bar shows for a position, by the row's Tag.
    using ValueText = std::function<QString(int tag, int position)>;

protected:
    /// Builds the hidden window with a row for each of rows, their Tags 0, 1, … in order;
    /// the bars start where the table puts them, and no change has been reported yet.
    RowTableWindow(const std::vector<SliderRowDef>& rows, ValueText text, QWidget* parent);

    /// A bar of the table moved (sender is the bar).
    virtual void rowChange(QObject* sender) = 0;

    /// Shows the value of sender, a track bar, in the edit box of the row its Tag names and
    /// returns that Tag; -1, with nothing shown, when sender is no bar or names no row.
    int showRowValue(QObject* sender);

    /// The bar of row tag (its Tag), or nullptr.
    QSlider* bar(int tag) const;
    /// The edit box of row tag, or nullptr.
    QLineEdit* edit(int tag) const;

private:
    ValueText m_text;
    std::vector<SliderRow> m_rows;
};
