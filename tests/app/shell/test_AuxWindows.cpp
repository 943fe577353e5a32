// The windows the main window opens from its menus and tool bar (Level Display, Reverb,
// Phaser, About) and the level replies it hands to the meters.
#include "app/pages/MainWidgets.h"
#include "app/shell/Fabout.h"
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"
#include "controls/Flevel.h"
#include "controls/Fphaser.h"
#include "controls/Freverb.h"
#include "controls/Lprogressbar.h"
#include "link/Commands.h"
#include "link/Lcmd.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AuxWindows : public ::testing::Test
{
protected:
    void SetUp() override { window = std::make_unique<TfmMain>(prompts); }

    std::array<int, TfmLevel::kMeters> meters() const
    {
        std::array<int, TfmLevel::kMeters> positions{};
        for (int i = 0; i < TfmLevel::kMeters; ++i)
            positions[i] = window->widgets().fmLevel->meter(i)->position();
        return positions;
    }

    // A LEVEL SHOW reply from unit 1 with these readings, as the link hands it over.
    void receiveLevels(const std::vector<uint32_t>& readings, std::size_t cut = 0)
    {
        LCmd reply(1, REPLY_LEVEL_SHOW);
        for (uint32_t r : readings)
            for (int shift = 0; shift < 32; shift += 8)
                reply.data.push_back(uint8_t(r >> shift));
        reply.data.resize(reply.data.size() - cut);
        window->OnLinkFrame(reply.Encode());
    }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

// The level and service windows exist from the start, hidden, and their entries (the
// service windows' hidden) show them.
TEST_F(AuxWindows, HiddenEntriesShowTheirModelessWindows)
{
    struct Case
    {
        QAction* entry;
        QWidget* shown;
    };
    const Case cases[] = {{window->widgets().LevelDisplay, window->widgets().fmLevel},
                          {window->widgets().Reverb1, window->widgets().fmReverb},
                          {window->widgets().Phaser1, window->widgets().fmPhaser}};
    window->show();
    for (const Case& c : cases) {
        ASSERT_NE(c.shown, nullptr);
        EXPECT_TRUE(c.shown->isWindow());
        EXPECT_FALSE(c.shown->isVisible()) << c.entry->objectName().toStdString();
        c.entry->trigger();
        EXPECT_TRUE(c.shown->isVisible()) << c.entry->objectName().toStdString();
        EXPECT_FALSE(c.shown->isModal());
    }
}

TEST_F(AuxWindows, LevelRepliesMoveTheMetersAndShortOnesAreIgnored)
{
    receiveLevels({0, 4000000000u, 1873526, 0, 0, 0, 0, 0, 14881953});
    EXPECT_EQ(meters(), (std::array<int, 9>{0, 8, 3, 0, 0, 0, 0, 0, 8}));
    receiveLevels({1873527, 1873527, 1873527, 1873527, 1873527, 1873527, 1873527, 1873527, 0}, 1);
    EXPECT_EQ(meters(), (std::array<int, 9>{0, 8, 3, 0, 0, 0, 0, 0, 8}));
}

// About and the tool bar's help button both open the About window modally; OK closes it.
TEST_F(AuxWindows, AboutAndTheHelpButtonOpenTheAboutWindowModally)
{
    window->show();
    const std::function<void()> opens[] = {[this] { window->widgets().About1->trigger(); },
                                           [this] { window->widgets().bnHelp->click(); }};
    for (const auto& open : opens) {
        bool seen = false;
        // Runs inside the modal window's own event loop.
        QTimer::singleShot(0, window.get(), [&seen] {
            auto* about = qobject_cast<TfmAbout*>(QApplication::activeModalWidget());
            seen = about != nullptr;
            if (about)
                about->okButton()->click();
        });
        open();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
