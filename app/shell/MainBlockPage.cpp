// The Block page of the main window: the diagram built on its page, and the channel its
// clicks select.
#include "app/common/ControlLookup.h"
#include "app/pages/MainWidgets.h"
#include "app/pages/SignalFlow.h"
#include "app/shell/Fmain.h"
#include "widgets/FlowLabel.h"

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
