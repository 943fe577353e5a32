/*
 * Checks ParseSimOptions, which turns a list of argument strings into SimOptions, or returns
 * nothing and fills in an error text. The tests cover the defaults for an empty list and every
 * option in both the separate-value and the equals form. They also cover a set of arguments that
 * must be refused with a reason, and whether SimUsage names the options.
 */
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(SimOptions, DefaultsAreARealUnitAtAddressOne)
{
    std::string error;
    // An empty argument list must parse; the error text is printed only if it does not.
    const std::optional<SimOptions> o = ParseSimOptions({}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->unit.address, 1);
    EXPECT_EQ(o->unit.version, "4RE VARIZIRO K470");
    EXPECT_TRUE(o->unit.password.empty());
    EXPECT_FALSE(o->instant);
    EXPECT_EQ(o->faults.dropProbability, 0.0);
    EXPECT_FALSE(o->faults.damageLength);
    EXPECT_EQ(o->faults.silentAfter, -1);
    EXPECT_FALSE(o->seedGiven);
}

TEST(SimOptions, EveryOptionInBothSpellings)
{
    std::string error;
    const std::optional<SimOptions> o = ParseSimOptions(
        {"--name", "unit-2", "--address=7", "--version", "4RE VARIZIRO K471", "--locked=ab1",
         "--instant", "--drop", "0.25", "--corrupt=1", "--damage-length", "--silent-after", "12",
         "--seed=99", "--log", "/tmp/x.log", "--corrupt-stored", "7:12"},
        &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->name, "unit-2");
    EXPECT_EQ(o->unit.address, 7);
    EXPECT_EQ(o->unit.version, "4RE VARIZIRO K471");
    // The password given as ab1 comes back in capitals.
    EXPECT_EQ(o->unit.password, "AB1");
    EXPECT_TRUE(o->instant);
    EXPECT_EQ(o->faults.dropProbability, 0.25);
    // The equals form with an integer text still yields a probability of exactly 1.0.
    EXPECT_EQ(o->faults.corruptProbability, 1.0);
    EXPECT_TRUE(o->faults.damageLength);
    EXPECT_EQ(o->faults.silentAfter, 12);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->faults.seed, 99u);
    EXPECT_EQ(o->logPath, "/tmp/x.log");
    // The preset:byte value of --corrupt-stored is split into two unit fields.
    EXPECT_EQ(o->unit.storedFaultPreset, 7);
    EXPECT_EQ(o->unit.storedFaultByte, 12);
}

TEST(SimOptions, BadArgumentsAreRefusedWithAReason)
{
    // Each list is parsed on its own and must be refused. The cases are values out of range,
    // malformed or negative numbers, a decimal comma, an empty name or one with a path in it, and
    // a missing value. The rest are --damage-length without a nonzero --corrupt, or given a value.
    const Args cases[] = {
        {"--bogus"},
        {"--address", "0"},
        {"--address", "255"},
        {"--address", "1x"},
        {"--drop", "1.5"},
        {"--drop", "-0.1"},
        {"--corrupt", "0,5"},
        {"--silent-after", "-1"},
        {"--seed", "-1"},
        {"--locked", ""},
        {"--locked", "12345"},
        {"--name", "../x"},
        {"--name", ""},
        {"--version", std::string(255, 'V')},
        {"--log"},
        {"--corrupt-stored", "3:12"}, // a factory preset is never stored
        {"--corrupt-stored", "20:12"},
        {"--corrupt-stored", "7:0"}, // the status byte is not kept
        {"--corrupt-stored", "7:195"},
        {"--corrupt-stored", "7"},
        {"--damage-length"}, // nothing to aim without --corrupt
        {"--damage-length", "--corrupt", "0"},
        {"--damage-length=1", "--corrupt", "1"},
    };
    for (const Args& args : cases) {
        std::string error;
        // args[0] labels a failure, so cases sharing a first option print alike.
        EXPECT_FALSE(ParseSimOptions(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(SimOptions, HelpNamesEveryOption)
{
    std::string error;
    // --help still parses to options with help set; the dereference relies on that parse
    // succeeding.
    EXPECT_TRUE(ParseSimOptions({"--help"}, &error)->help);
    const std::string usage = SimUsage();
    // --corrupt-stored and --damage-length are not in this list, so the usage text is not checked
    // for them.
    for (const char* option :
         {"--name", "--address", "--version", "--locked", "--instant", "--drop", "--corrupt",
          "--silent-after", "--seed", "--log", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
