// The Block page: building the diagram, and the channel its clicks select.
#include "app/SignalFlow.h"

#include "app/ControlLookup.h"
#include "app/Fmain.h"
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

    for (const ArrowSpec& spec : Arrows()) {
        auto* arrow = new LedArrow(panel);
        arrow->setDirection(spec.direction);
        arrow->setGeometry(spec.geometry);
    }
    for (const LabelSpec& spec : Labels()) {
        auto* label = new FlowLabel(QLatin1String(spec.caption), panel);
        label->setObjectName(QLatin1String(spec.name));
        label->setGeometry(spec.geometry);
        label->setColor(buttonFace());
        label->setVisible(spec.visible);
        setTag(label, spec.tag);
    }
    return panel;
}

} // namespace SignalFlow

void TfmMain::createSignalFlow()
{
    SignalFlow::BuildDiagram(tsBlock);
    for (const SignalFlow::LabelSpec& spec : SignalFlow::Labels()) {
        auto* label = tsBlock->findChild<FlowLabel*>(QLatin1String(spec.name));
        if (spec.channel)
            connect(label, &FlowLabel::clicked, this, &TfmMain::ilbMicClick);
        else
            connect(label, &FlowLabel::clicked, this, &TfmMain::ilbMicMuteClick);
    }
    // MIC is the channel selected at start.
    if (auto* mic =
            tsBlock->findChild<FlowLabel*>(QLatin1String(SignalFlow::ChannelLabelName(0)))) {
        mic->setRaised(false);
        mic->setColor(SignalFlow::grayText());
    }
    m_blockChannel = 0;
}

void TfmMain::ilbMicMuteClick(FlowLabel* sender)
{
    selectBlockChannel(tagOf(sender), SignalFlow::lime());
}

void TfmMain::ilbMicClick(FlowLabel* sender)
{
    selectBlockChannel(tagOf(sender), SignalFlow::grayText());
}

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
