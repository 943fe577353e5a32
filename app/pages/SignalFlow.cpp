// The Block page's diagram: its labels and arrows on the page.
#include "app/pages/SignalFlow.h"

#include "app/common/ControlLookup.h"
#include "widgets/FlowLabel.h"
#include "widgets/LedArrow.h"

#include <QApplication>
#include <QFrame>
#include <QVBoxLayout>

namespace SignalFlow {

// Read from the application palette at each call, so the colour follows the palette in effect when
// a label is built.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor grayText()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

// Arrows are created before labels, so each label, as a later sibling, paints over the arrow ends
// touching it. The minimum size keeps the fill layout from squeezing the panel below the diagram.
QWidget* BuildDiagram(QWidget* page)
{
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("plBlock"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette sky = panel->palette();
    sky.setColor(QPalette::Window, skyBlue());
    panel->setPalette(sky);
    panel->setMinimumSize(DiagramSize());
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(2, 2, 2, 2);
    fill->addWidget(panel);

    for (const ArrowSpec& def : Arrows()) {
        auto* arrow = new LedArrow(panel);
        arrow->setDirection(def.direction);
        arrow->setGeometry(def.geometry);
    }
    for (const LabelSpec& def : Labels()) {
        auto* label = new FlowLabel(QLatin1String(def.caption), panel);
        label->setObjectName(QLatin1String(def.name));
        label->setGeometry(def.geometry);
        label->setColor(buttonFace());
        // A hidden label still exists, with its name and Tag, so lookups by either still find it.
        label->setVisible(def.visible);
        setTag(label, def.tag);
    }
    return panel;
}

} // namespace SignalFlow
