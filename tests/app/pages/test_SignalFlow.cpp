// The Block page: its diagram and the channel its clicks select.
#include "app/pages/MainWidgets.h"
#include "app/pages/SignalFlow.h"
#include "app/shell/Fmain.h"
#include "app/shell/LazyPages.h"
#include "app/support/FakePrompts.h"
#include "widgets/FlowLabel.h"
#include "widgets/LedArrow.h"

#include <QLayout>
#include <QSet>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using SignalFlow::LabelSpec;

// Each test gets a fresh window whose Block page is built on demand. The prompts member is
// declared before window, so it is constructed before the window that takes it and destroyed after
// that window.
class BlockPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is created per test in SetUp, so clicks and selections made by one test never
        // carry into the next.
        window = std::make_unique<TfmMain>(prompts);
        // The page is never offered, so nothing builds it unless asked.
        LazyPages::of(*window)->ensure(window->widgets().tsBlock);
    }

    // Searches every descendant of tsBlock for a FlowLabel with this object name. It returns
    // nullptr when there is none, and most callers dereference the result without checking.
    FlowLabel* label(const char* name) const
    {
        return window->widgets().tsBlock->findChild<FlowLabel*>(QLatin1String(name));
    }

    // "r" raised or "l" lowered, then "face", "lime" or "grey", per channel label.
    std::string channelLooks() const
    {
        // Builds one "raised-or-lowered:colour" entry per channel label, in channel order, for
        // example "l:grey r:face r:face …" when channel 0 is selected.
        std::string looks;
        for (int c = 0; c < SignalFlow::kChannels; ++c) {
            const FlowLabel* l = label(SignalFlow::ChannelLabelName(c));
            looks += l->isRaised() ? "r:" : "l:";
            const QColor fill = l->color();
            // Colours are compared exactly against the diagram's own palette values. Any other
            // fill is written as "?", so a wrong colour shows up in the failure text instead of
            // passing silently.
            looks += fill == SignalFlow::lime()         ? "lime"
                     : fill == SignalFlow::grayText()   ? "grey"
                     : fill == SignalFlow::buttonFace() ? "face"
                                                        : "?";
            // A space goes only between entries, so the string has no trailing space to match.
            looks += c + 1 < SignalFlow::kChannels ? " " : "";
        }
        return looks;
    }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

TEST_F(BlockPage, LabelsAndArrowsSitOnASkyBluePanelWithoutOverlapping)
{
    const QWidget* panel =
        window->widgets().tsBlock->findChild<QWidget*>(QStringLiteral("plBlock"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->palette().color(QPalette::Window), SignalFlow::skyBlue());
    // The panel must hold exactly one LedArrow per arrow spec.
    EXPECT_EQ(panel->findChildren<LedArrow*>().size(), qsizetype(SignalFlow::Arrows().size()));
    // The page is never shown: lay it out as the other pages are, at the window's size.
    window->show();
    // tsBlock is never shown as the current tab. Giving it tsPreset's geometry and activating its
    // layout gives it a real size to check against.
    window->widgets().tsBlock->setGeometry(window->widgets().tsPreset->geometry());
    window->widgets().tsBlock->layout()->activate();
    // This is the diagram's design rectangle at the panel's origin. The panel must cover it, and
    // every label and arrow spec must fall inside it.
    const QRect area(QPoint(0, 0), SignalFlow::DiagramSize());
    EXPECT_TRUE(panel->rect().contains(area));
    if (!qEnvironmentVariableIsEmpty("KDE_SCREENSHOT_DIR"))
        window->widgets().tsBlock->grab().save(qEnvironmentVariable("KDE_SCREENSHOT_DIR") +
                                               "/block.png");

    const std::vector<LabelSpec>& specs = SignalFlow::Labels();
    QSet<int> channelsWithLabel;
    // Each spec is checked against the label actually built: its parent, tag, geometry and
    // visibility.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const LabelSpec& s = specs[i];
        const FlowLabel* l = label(s.name);
        ASSERT_NE(l, nullptr) << s.name;
        EXPECT_EQ(l->parentWidget(), panel) << s.name;
        EXPECT_EQ(tagOf(l), s.tag) << s.name;
        EXPECT_EQ(l->geometry(), s.geometry) << s.name;
        EXPECT_EQ(l->isVisibleTo(panel), s.visible) << s.name;
        EXPECT_TRUE(area.contains(s.geometry)) << s.name;
        // For a channel label the tag is the channel index. Each index may appear once, and
        // ChannelLabelName must give back the same name.
        if (s.channel) {
            EXPECT_FALSE(channelsWithLabel.contains(s.tag)) << s.name;
            channelsWithLabel.insert(s.tag);
            EXPECT_STREQ(SignalFlow::ChannelLabelName(s.tag), s.name);
        }
        // Starting j at i + 1 tests each pair of label geometries only once.
        for (std::size_t j = i + 1; j < specs.size(); ++j)
            EXPECT_FALSE(s.geometry.intersects(specs[j].geometry))
                << s.name << " " << specs[j].name;
        for (const SignalFlow::ArrowSpec& a : SignalFlow::Arrows())
            EXPECT_FALSE(s.geometry.intersects(a.geometry)) << s.name << " under an arrow";
    }
    // Together with the uniqueness check above, this means every channel has exactly one label.
    EXPECT_EQ(channelsWithLabel.size(), SignalFlow::kChannels);
    for (const SignalFlow::ArrowSpec& a : SignalFlow::Arrows())
        EXPECT_TRUE(area.contains(a.geometry));
}

// Labels the caption routine leaves alone keep the diagram's captions; the others show the
// English texts the window starts with.
TEST_F(BlockPage, CaptionsAtStart)
{
    // Pairs of object name and the caption expected at start.
    const std::pair<const char*, const char*> captions[] = {
        {"ilbInBAvSel", "DVD"}, {"iLabel7", "TV"},       {"iLabel11", "AUX"},
        {"iLabel12", "BGM"},    {"ilbMic", "Mic"},       {"ilbSubwoof", "Woofer"},
        {"ilbMicHpf", "LCF"},   {"ilbMicGain", "LEVEL"}, {"ilbMicRvb", "REVERB"},
        {"ilbSubHlp", "HLC"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(label(name)->text(), QString::fromUtf8(caption)) << name;
}

TEST_F(BlockPage, MicStartsSelectedLoweredOnGreyEveryOtherLabelRaised)
{
    EXPECT_EQ(window->blockChannel(), 0);
    // Only channel 0 is lowered, and it starts grey rather than lime.
    EXPECT_EQ(channelLooks(), "l:grey r:face r:face r:face r:face r:face r:face");
    for (const LabelSpec& s : SignalFlow::Labels()) {
        if (!s.channel) {
            EXPECT_TRUE(label(s.name)->isRaised()) << s.name;
            EXPECT_EQ(label(s.name)->color(), SignalFlow::buttonFace()) << s.name;
        }
    }
}

// The page is disabled, so its labels never see the mouse; the clicks are their signals.
TEST_F(BlockPage, ClicksSelectTheLabelsChannel)
{
    struct Click
    {
        const char* label;
        int channel;       // selected afterwards
        const char* looks; // channel labels afterwards
    };
    // Rows run in order, and each click starts from the state the previous one left. The colour
    // depends on the label clicked, not only on the channel: ilbMusic and iLabel12 leave channel 1
    // grey, while ilbMusicKey leaves it lime.
    const Click clicks[] = {
        {"ilbMicGate", 0, "l:grey r:face r:face r:face r:face r:face r:face"},
        {"ilbMainBal", 2, "r:face r:face l:lime r:face r:face r:face r:face"},
        {"ilbMainPeq", 2, "r:face r:face l:lime r:face r:face r:face r:face"},
        {"ilbMain", 2, "r:face r:face l:lime r:face r:face r:face r:face"},
        {"ilbMusic", 1, "r:face l:grey r:face r:face r:face r:face r:face"},
        {"iLabel12", 1, "r:face l:grey r:face r:face r:face r:face r:face"},
        {"ilbAuxLevel", 3, "r:face r:face r:face l:lime r:face r:face r:face"},
        {"ilbCenter", 4, "r:face r:face r:face r:face l:grey r:face r:face"},
        {"ilbMicEcho", 6, "r:face r:face r:face r:face r:face r:face l:lime"},
        {"ilbMusicKey", 1, "r:face l:lime r:face r:face r:face r:face r:face"},
        {"ilbSubAgc", 5, "r:face r:face r:face r:face r:face l:lime r:face"},
        {"ilbMic", 0, "l:grey r:face r:face r:face r:face r:face r:face"},
    };
    for (const Click& c : clicks) {
        FlowLabel* l = label(c.label);
        // The signal is emitted directly because a disabled page delivers no mouse events to its
        // labels.
        emit l->clicked(l);
        EXPECT_EQ(window->blockChannel(), c.channel) << c.label;
        EXPECT_EQ(channelLooks(), c.looks) << c.label;
    }
}

// Selecting a channel brings the panel of its page in front of whatever shares the page;
// AUX and CENTER both bring the Center page's panel.
TEST_F(BlockPage, SelectingAChannelBringsItsPanelToTheFront)
{
    // Pairs of the label clicked and the panel that must come to the front; ilbAuxBal and
    // ilbCntPeq both expect ipPanelOut2.
    const std::pair<const char*, const char*> cases[] = {
        {"ilbMusicSel", "ipPanelInB"}, {"ilbMainDelay", "ipPanelOut1"},
        {"ilbAuxBal", "ipPanelOut2"},  {"ilbSubPeq", "ipPanelOut3"},
        {"ilbCntPeq", "ipPanelOut2"},  {"ilbMicLevel", "ipPanelEffect"},
        {"ilbMicMute", "ipPanelInA"},
    };
    for (const auto& [clicked, panelName] : cases) {
        auto* panel = window->findControl<QWidget>(QLatin1String(panelName));
        ASSERT_NE(panel, nullptr) << panelName;
        QWidget* page = panel->parentWidget();
        // The cover is a new sibling raised above everything on the page. The panel can therefore
        // only end up last by being raised again after the click.
        auto* cover = new QWidget(page);
        cover->raise();
        FlowLabel* l = label(clicked);
        emit l->clicked(l);
        // children() follows stacking order, so the last child is the one in front.
        EXPECT_EQ(page->children().last(), panel) << clicked;
        // The cover is deleted so the next case starts from the page's own children only.
        delete cover;
    }
}

} // namespace
