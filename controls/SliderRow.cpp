/*
 * Places one row's four widgets at fixed x positions (8, 88, 262, 330), offset from the given top
 * edge. The parent owns all of them, and only the bar and the edit box are handed back.
 */
#include "controls/SliderRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

SliderRow CreateSliderRow(QWidget* parent, const SliderRowDef& def, int top)
{
    auto* caption = new QLabel(QLatin1String(def.caption), parent);
    caption->setGeometry(8, top + 4, 78, 16);

    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(def.barName));
    // showRowValue reads this Tag back to find the row.
    bar->setProperty("Tag", def.tag);
    bar->setRange(def.minimum, def.maximum);
    bar->setPageStep(def.pageStep);
    // Set after setRange, so the start value is not clamped to the slider's default 0..99 range.
    bar->setValue(def.start);
    bar->setGeometry(88, top, 170, 25);

    auto* edit = new QLineEdit(QLatin1String(def.startText), parent);
    edit->setObjectName(QLatin1String(def.editName));
    edit->setGeometry(262, top + 1, 64, 22);

    auto* unit = new QLabel(QLatin1String(def.unit), parent);
    unit->setGeometry(330, top + 4, 18, 16);
    return {bar, edit};
}
