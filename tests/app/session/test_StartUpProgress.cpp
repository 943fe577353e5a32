// The status bar counts the start-up chain after connecting, and the count goes as soon as
// the chain ends, stops or the session ends.
#include "app/pages/MainWidgets.h"
#include "app/session/StartUpProgress.h"
#include "app/support/FakePrompts.h"
#include "app/support/UnitReplies.h"
#include "link/LinkOwner.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each case gets a new main window whose selected port is the fake unit, so connect() starts the
// start-up chain against it and UnitReplies feeds that chain one reply at a time.
class StartUpProgressTest : public ::testing::Test
{
public: // the cases below act on the fixture
    void SetUp() override
    {
        window = std::make_unique<TfmMain>(prompts);
        // Found by type among the window's children; the first case asserts it is not null before
        // anything dereferences it.
        progress = window->findChild<StartUpProgress*>();
        // connect() opens whichever port is selected, so this has to happen before any case
        // connects.
        window->setSelectedComPort(unit.path());
        window->show();
    }

    // The count shows in place of panel 0's notice, covering it, never beside it; the
    // window keeps its width either way.
    bool counting() const
    {
        // Besides returning the visibility, every call checks the placement and that isShowing()
        // agrees, so each counting() in the cases is also an assertion of those rules.
        const bool shown = progress->panel()->isVisible();
        if (shown) {
            EXPECT_EQ(progress->panel()->parentWidget(), window->statusPanel(0));
            EXPECT_EQ(progress->panel()->geometry(), window->statusPanel(0)->rect());
        }
        EXPECT_EQ(window->width(), 897);
        EXPECT_EQ(shown, progress->isShowing());
        return shown;
    }

    void connect() { window->widgets().ConnectItem->trigger(); }

    // Sends one preset-name reply per index from first to last inclusive, the index leading seven
    // name bytes; names(0, 6) sends seven replies.
    void names(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            UnitReplies(*window, REPLY_PRESET_NAME,
                        {uint8_t(i), 'N', 'A', 'M', 'E', ' ', ' ', ' '});
    }

    SilentPty unit;
    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
    StartUpProgress* progress = nullptr;
};

TEST_F(StartUpProgressTest, CountsEveryStepOfTheChainThenGivesPanelZeroBack)
{
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(counting());
    const QString notice = window->statusPanelText(0);
    // Keeps only the text before the first colon, so steps compare without the detail some of them
    // add, such as ": its lock state" on step 3.
    const auto step = [this] { return progress->text().section(QLatin1Char(':'), 0, 0); };

    // Each reply moves the step on: ID type gives 2, version 3, lock 4, save flag 5, preset number
    // 6, and the sixteenth name (index 15) gives 7.
    connect();
    EXPECT_TRUE(counting());
    EXPECT_EQ(step(), QStringLiteral("Reading the unit's settings… 1 of 7"));
    UnitReplies(*window, REPLY_ID_TYPE);
    EXPECT_EQ(step(), QStringLiteral("Reading the unit's settings… 2 of 7"));
    const std::string version = "4RE VARIZIRO K470";
    UnitReplies(*window, REPLY_VERSION, std::vector<uint8_t>(version.begin(), version.end()));
    EXPECT_EQ(progress->text(),
              QStringLiteral("Reading the unit's settings… 3 of 7: its lock state"));
    UnitReplies(*window, REPLY_LOCK_PARAM, std::vector<uint8_t>(6, 0));
    EXPECT_EQ(step(), QStringLiteral("Reading the unit's settings… 4 of 7"));
    UnitReplies(*window, REPLY_SAVE_FLAG, std::vector<uint8_t>(16, 0));
    EXPECT_EQ(step(), QStringLiteral("Reading the unit's settings… 5 of 7"));
    UnitReplies(*window, REPLY_PRESET_NUMBER, {5});
    EXPECT_EQ(step(), QStringLiteral("Reading the unit's settings… 6 of 7"));
    names(0, 6);
    // The bar counts replies, not steps: five setting replies plus names 0 to 6 make 12.
    EXPECT_EQ(progress->bar()->value(), 12);
    names(7, 15);
    EXPECT_EQ(step(), QStringLiteral("Reading the unit's settings… 7 of 7"));
    for (uint8_t chunk = 0; chunk < 4; ++chunk) {
        std::vector<uint8_t> data(41, 0);
        data[0] = chunk;
        UnitReplies(*window, REPLY_PRESET_DATA, data);
        EXPECT_TRUE(counting());
    }
    // Five setting replies, 16 names and 4 data chunks make 25, one short of kReplies, so the
    // chunk whose first byte is 4 is the one that ends the count.
    EXPECT_EQ(progress->bar()->value(), StartUpProgress::kReplies - 1);
    std::vector<uint8_t> last(41, 0);
    last[0] = 4;
    UnitReplies(*window, REPLY_PRESET_DATA, last);
    EXPECT_FALSE(counting());
    // Ending the count has to leave the session on line and give panel 0 back the notice it showed
    // before connecting.
    EXPECT_TRUE(window->isOnLine());
    EXPECT_EQ(window->statusPanelText(0), notice);

    // A recall reads the active preset again: no count for that.
    UnitReplies(*window, REPLY_PRESET_DATA, std::vector<uint8_t>(41, 0));
    EXPECT_FALSE(counting());
}

TEST_F(StartUpProgressTest, ALockedUnitShowsTheWaitForItsPassword)
{
    connect();
    UnitAnswersUpToVersion(*window);
    // A lock reply whose last byte is 1 makes step 3 wait for the password instead of reading the
    // lock state, and the count stays up meanwhile.
    UnitReplies(*window, REPLY_LOCK_PARAM, {0, 0, 0, 0, 0, 1});
    EXPECT_EQ(progress->text(),
              QStringLiteral("Reading the unit's settings… 3 of 7: waiting for the password"));
    EXPECT_TRUE(counting());
}

// Every way the chain or the session can end mid-way takes the count away.
TEST_F(StartUpProgressTest, TheCountGoesWhereverTheChainOrTheSessionEnds)
{
    const std::string wrong = "4RE VARIZIRO K471";
    const struct
    {
        const char* why;
        std::function<void(StartUpProgressTest&)> end;
    } cases[] = {
        {"no unit answered",
         [](StartUpProgressTest& t) { t.window->OnLinkError(LinkError::LINK_NO_REPLY, 1); }},
        {"the version never came",
         [](StartUpProgressTest& t) {
             UnitReplies(*t.window, REPLY_ID_TYPE);
             t.window->OnLinkError(LinkError::LINK_NO_REPLY, 1);
         }},
        {"the wrong version",
         [&wrong](StartUpProgressTest& t) {
             UnitReplies(*t.window, REPLY_ID_TYPE);
             UnitReplies(*t.window, REPLY_VERSION,
                         std::vector<uint8_t>(wrong.begin(), wrong.end()));
         }},
        {"the user disconnects while the names are read",
         [](StartUpProgressTest& t) {
             UnitAnswersUpToVersion(*t.window);
             UnitReplies(*t.window, REPLY_LOCK_PARAM, std::vector<uint8_t>(6, 0));
             UnitReplies(*t.window, REPLY_SAVE_FLAG, std::vector<uint8_t>(16, 0));
             UnitReplies(*t.window, REPLY_PRESET_NUMBER, {0});
             t.names(0, 3);
             // Clicking the connect button on an open session disconnects partway through the
             // names.
             QTest::mouseClick(t.window->widgets().bnConnect, Qt::LeftButton);
         }},
        {"the unit falls silent",
         [](StartUpProgressTest& t) {
             UnitAnswersUpToVersion(*t.window);
             t.window->OnLinkError(LinkError::LINK_NO_REPLY, 1);
         }},
        {"the unit refuses a step",
         [](StartUpProgressTest& t) {
             UnitAnswersUpToVersion(*t.window);
             UnitReplies(*t.window, NAK);
         }},
    };
    // The cases share one fixture, so each pass connects afresh and Disconnect() closes whatever
    // the case left open before the next one.
    for (const auto& c : cases) {
        connect();
        ASSERT_TRUE(counting()) << c.why;
        c.end(*this);
        EXPECT_FALSE(counting()) << c.why;
        window->Disconnect();
    }
}

TEST_F(StartUpProgressTest, APortThatDoesNotOpenEndsACountUnderWay)
{
    connect();
    ASSERT_TRUE(counting());
    // The second connect fails to open this path while the first chain is still counting; that
    // failure has to end the count and report the port error.
    window->setSelectedComPort(QStringLiteral("/nonexistent/ttyUSB9"));
    connect(); // the user connects again, to a port that is gone
    EXPECT_FALSE(counting());
    EXPECT_EQ(prompts.boxes.back().text, QStringLiteral("COM Port Error!!"));
}

} // namespace
