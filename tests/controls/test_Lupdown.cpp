// The up-down pair: a user click announces the requested position, then applies it.

#include "controls/Lupdown.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class UpDown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        upDown.resize(20, 24);
        // Each case starts at 0 inside -90..24 on a 20x24 control.
        upDown.setRange(-90, 24);
        upDown.setPosition(0);
    }

    void click(LUpDown::Button button)
    {
        // Up is hit two pixels below the top edge, and Down two pixels above the bottom.
        const int y = button == LUpDown::Up ? 2 : upDown.height() - 2;
        QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(10, y));
    }

    LUpDown upDown;
};

TEST_F(UpDown, ClickAnnouncesThenApplies)
{
    QList<int> seenDuringEvent;
    // Reading position() inside the handler shows what the control holds while changing is
    // emitted.
    QObject::connect(&upDown, &LUpDown::changing,
                     [&](int) { seenDuringEvent << upDown.position(); });
    QSignalSpy changing(&upDown, &LUpDown::changing);
    QSignalSpy clicked(&upDown, &LUpDown::clicked);
    click(LUpDown::Up);
    click(LUpDown::Down);
    click(LUpDown::Down);
    ASSERT_EQ(changing.count(), 3);
    EXPECT_EQ(changing.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changing.at(2).at(0).toInt(), -1);
    // Up from 0 requests 1 while 0 is still held. The two Downs then see 1 and 0, which leaves -1.
    EXPECT_EQ(seenDuringEvent, (QList<int>{0, 1, 0})) << "the old position during the event";
    EXPECT_EQ(upDown.position(), -1);
    ASSERT_EQ(clicked.count(), 3);
    EXPECT_EQ(clicked.at(0).at(0).value<LUpDown::Button>(), LUpDown::Up);
    EXPECT_EQ(clicked.at(1).at(0).value<LUpDown::Button>(), LUpDown::Down);
}

TEST_F(UpDown, AtTheEndTheRequestGoesBeyondButThePositionStays)
{
    upDown.setPosition(24);
    QSignalSpy changing(&upDown, &LUpDown::changing);
    // At the top of the range the request still goes out as 25, but the position stays at 24.
    click(LUpDown::Up);
    ASSERT_EQ(changing.count(), 1);
    EXPECT_EQ(changing.at(0).at(0).toInt(), 25);
    EXPECT_EQ(upDown.position(), 24);
}

// A handler that limits the request (the limit may not go below the gain) decides where
// the click ends, even when it sets the position the control already has.
TEST_F(UpDown, HandlerPositionWinsOverTheRequest)
{
    QObject::connect(&upDown, &LUpDown::changing,
                     [&](int requested) { upDown.setPosition(qMax(requested, -10)); });
    upDown.setPosition(-9);
    click(LUpDown::Down);
    EXPECT_EQ(upDown.position(), -10);
    click(LUpDown::Down);
    EXPECT_EQ(upDown.position(), -10);
}

TEST_F(UpDown, CodeChangesRaiseNothing)
{
    QSignalSpy changing(&upDown, &LUpDown::changing);
    QSignalSpy clicked(&upDown, &LUpDown::clicked);
    upDown.setPosition(5);
    // Narrowing the range clamps the position from 5 to 3, and an increment of 0 becomes 1. None
    // of these emits a signal.
    upDown.setRange(0, 3);
    EXPECT_EQ(upDown.position(), 3);
    upDown.setIncrement(0);
    EXPECT_EQ(upDown.increment(), 1);
    EXPECT_EQ(changing.count() + clicked.count(), 0);
}

} // namespace
