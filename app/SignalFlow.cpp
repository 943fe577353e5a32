// The Block page: building the diagram, and the channel its clicks select.
#include "app/SignalFlow.h"

#include "app/ControlLookup.h"
#include "app/Fmain.h"
#include "app/MainWidgets.h"
#include "widgets/FlowLabel.h"
#include "widgets/LedArrow.h"

#include <QApplication>
#include <QFrame>
#include <QTabWidget>
#include <QVBoxLayout>

namespace SignalFlow {

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor grayText()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

// Fills the page with one raised, sky-blue panel of the diagram's size. It puts an LedArrow on it
// for each arrow spec and a FlowLabel for each label spec, and returns the panel. Each label
// carries its spec's tag and object name, and callers find it again by that name.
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
    // The layout belongs to the page and keeps the panel filling it, 2 pixels in from each edge.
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
        label->setVisible(def.visible);
        setTag(label, def.tag);
    }
    return panel;
}

} // namespace SignalFlow

// The labels are found again by object name after building. Channel labels are connected to
// ilbMicClick and all the others to ilbMicMuteClick.
void TfmMain::createSignalFlow()
{
    SignalFlow::BuildDiagram(m_w->tsBlock);
    for (const SignalFlow::LabelSpec& def : SignalFlow::Labels()) {
        auto* label = m_w->tsBlock->findChild<FlowLabel*>(QLatin1String(def.name));
        if (def.channel)
            connect(label, &FlowLabel::clicked, this, &TfmMain::ilbMicClick);
        else
            connect(label, &FlowLabel::clicked, this, &TfmMain::ilbMicMuteClick);
    }
    // MIC is the channel selected at start.
    if (auto* mic =
            m_w->tsBlock->findChild<FlowLabel*>(QLatin1String(SignalFlow::ChannelLabelName(0)))) {
        // Drawn lowered and grey to match m_blockChannel = 0, so the first click on another
        // channel restores MIC to raised and button face.
        mic->setRaised(false);
        mic->setColor(SignalFlow::grayText());
    }
    m_blockChannel = 0;
}

// Both kinds of label select the channel held in their Tag. They differ only in the colour the
// selected label takes: lime here, grey text for channel labels.
void TfmMain::ilbMicMuteClick(FlowLabel* sender)
{
    selectBlockChannel(tagOf(sender), SignalFlow::lime());
}

void TfmMain::ilbMicClick(FlowLabel* sender)
{
    selectBlockChannel(tagOf(sender), SignalFlow::grayText());
}

// Raises the previous label and gives it the button face, lowers the new one and fills it, then
// brings that channel's panel to the front. A click on the channel already selected changes
// nothing.
void TfmMain::selectBlockChannel(int channel, const QColor& fill)
{
    // A Tag outside the diagram's channels names no label and no panel.
    if (channel == m_blockChannel || !SignalFlow::ChannelLabelName(channel))
        return;
    if (auto* old =
            findControl<FlowLabel>(QLatin1String(SignalFlow::ChannelLabelName(m_blockChannel)))) {
        old->setRaised(true);
        old->setColor(SignalFlow::buttonFace());
    }
    if (auto* now = findControl<FlowLabel>(QLatin1String(SignalFlow::ChannelLabelName(channel)))) {
        now->setRaised(false);
        now->setColor(fill);
    }
    m_blockChannel = channel;
    if (auto* panel = findControl<QWidget>(QLatin1String(SignalFlow::PanelName(channel))))
        panel->raise();
}
