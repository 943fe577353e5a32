#include "app/shell/StartUpWarmUp.h"

#include "controls/Texts.h"

#include <QFontDatabase>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// The warm-up's thread must never outlive what it touches, nor keep the program waiting.
TEST(StartUpWarmUp, EndsWhetherOrNotTheApplicationWasMade)
{
    // A program whose application object could not be made: the thread stops after the
    // font configuration and the warm-up waits for it as it goes.
    {
        StartUpWarmUp never;
    }
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));

    // Made: the rest runs on the pool, and its caches serve this thread afterwards.
    {
        StartUpWarmUp made;
        made.applicationMade();
    }
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_EQ(LoadText(30013, false), QStringLiteral("Chinese"));
}

} // namespace
