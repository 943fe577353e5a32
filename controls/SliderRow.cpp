#include "controls/SliderRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

SliderRow CreateSliderRow(QWidget* parent, const SliderRowSpec& spec, int top)
{
    auto* caption = new QLabel(QLatin1String(spec.caption), parent);
    caption->setGeometry(8, top + 4, 78, 16);

    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(spec.barName));
    bar->setProperty("Tag", spec.tag);
    bar->setRange(spec.minimum, spec.maximum);
    bar->setPageStep(spec.pageStep);
    bar->setValue(spec.start);
    bar->setGeometry(88, top, 170, 25);

    auto* edit = new QLineEdit(QLatin1String(spec.startText), parent);
    edit->setObjectName(QLatin1String(spec.editName));
    edit->setGeometry(262, top + 1, 64, 22);

    auto* unit = new QLabel(QLatin1String(spec.unit), parent);
    unit->setGeometry(330, top + 4, 18, 16);
    return {bar, edit};
}
