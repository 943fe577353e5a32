/*
 * Checks callGuarded, which passes the callable's result through and clears failed when it
 * returns, and when it throws returns false, sets failed and shows an error box titled by its
 * title argument.
 */
#include "app/shell/Application.h"
#include "app/support/FakePrompts.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(CallGuarded, PassesResultsThroughAndShowsAnEscapedException)
{
    FakePrompts prompts;
    // Starts true so the first call proves that a normal return clears it.
    bool failed = true;
    EXPECT_TRUE(callGuarded([] { return true; }, &prompts, QStringLiteral("T"), failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(prompts.boxes.empty());

    EXPECT_FALSE(callGuarded([]() -> bool { throw std::runtime_error("disk full"); }, &prompts,
                             QStringLiteral("Editor"), failed));
    EXPECT_TRUE(failed);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].kind, QStringLiteral("error"));
    EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("Editor"));
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("disk full"));

    EXPECT_FALSE(callGuarded([]() -> bool { throw 42; }, &prompts, QString(), failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(prompts.boxes.size(), 2u);
}

} // namespace
