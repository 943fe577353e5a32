#include "app/support/FakePrompts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Every box carries a title: the one asked for, or the program's name when none was given.
TEST(Prompts, BoxesAskedWithoutATitleCarryTheProgramsName)
{
    const QString program = QCoreApplication::applicationName();
    ASSERT_FALSE(program.isEmpty());
    FakePrompts prompts;
    prompts.information(nullptr, QString(), QStringLiteral("a"));
    prompts.error(nullptr, QString(), QStringLiteral("b"));
    prompts.confirm(nullptr, QString(), QStringLiteral("c"));
    prompts.information(nullptr, QStringLiteral("Lock"), QStringLiteral("d"));
    ASSERT_EQ(prompts.boxes.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(prompts.boxes[std::size_t(i)].title, program) << i;
    EXPECT_EQ(prompts.boxes[3].title, QStringLiteral("Lock"));
}
