/*
 * Checks LocaleNumber::Parse against a table of decimal, grouped and malformed spellings,
 * expecting either a value or none. The thousandsDots flag decides how a dot is read: "1.000" is
 * 1000 with it and 1.0 without, while "1.5" is 1.5 with it. Space, no-break and narrow no-break
 * separators group thousands.
 */
#include "exchange/LocaleNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NumberCase
{
    std::string text;
    bool thousandsDots;
    // An empty optional means the text must be rejected.
    std::optional<double> value;
};

TEST(LocaleNumber, ReadsEveryLocalesSpelling)
{
    // Rejected spellings include overflow beyond double range, infinity, NaN, trailing letters and
    // a doubled sign. Where both a comma and a dot appear, the later one is the decimal mark, so
    // "1,234.5" and "1.234,5" are both 1234.5.
    const NumberCase cases[] = {
        {"7515", false, 7515},
        {"-9.7", false, -9.7},
        {"-5,4", false, -5.4},
        {"11,31", false, 11.31},
        {"1 275", true, 1275},
        {"1\xC2\xA0"
         "275",
         true, 1275}, // no-break space
        {"12\xE2\x80\xAF"
         "500",
         true, 12500}, // narrow no-break space
        {"1.000", true, 1000},
        {"1.000", false, 1.0},
        {"1.5", true, 1.5},
        {"12.500.000", true, 12500000},
        {"1,234.5", false, 1234.5},
        {"1.234,5", false, 1234.5},
        {"1,234,567", false, 1234567},
        {"+6.0", false, 6.0},
        {".5", false, 0.5},
        {"", false, std::nullopt},
        {"-", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"12a", false, std::nullopt},
        {"1e400", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"nan", false, std::nullopt},
        {"--3", false, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        const std::optional<double> got = LocaleNumber::Parse(c.text, c.thousandsDots);
        // Presence is asserted first, so *got is dereferenced only when a value was expected and
        // returned.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, enough to absorb decimal
            // conversion.
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
}

} // namespace
