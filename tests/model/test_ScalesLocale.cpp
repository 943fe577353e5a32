// The texts must keep "." as the decimal point when the user's locale writes numbers with
// a comma; printf and iostreams would follow such a locale.

#include "model/Scales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

using namespace Scales;

namespace {

/// A C++ locale facet that writes numbers the way many European locales do.
class CommaPunct : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

/// Switches the locales for one test and always puts them back.
class CommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* c = std::setlocale(LC_ALL, nullptr);
        m_savedC = c ? c : "C";
        m_savedCpp = std::locale();
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }

    void TearDown() override
    {
        std::locale::global(m_savedCpp);
        std::setlocale(LC_ALL, m_savedC.c_str());
    }

    /// Installs the first C locale with a comma decimal point; false when none is
    /// installed on this machine.
    static bool switchCLocaleToComma()
    {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
              "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',')
                return true;
        }
        return false;
    }

    static void expectPointTexts()
    {
        EXPECT_EQ(FilterFreqText(FrequencyOfIndex(243)), "5.40KHz");
        EXPECT_EQ(InputHighPassText(1), " 20.1Hz");
        EXPECT_EQ(HighCutText(FrequencyOfIndex(300)), "20.16K");
        EXPECT_EQ(SubwooferFreqText(FrequencyOfIndex(118)), " 300.8Hz");
        EXPECT_EQ(GainText(89), "  -0.5dB");
        EXPECT_EQ(LimitTextClicked(-59), "-29.5dB");
        EXPECT_EQ(LimitTextRefreshed(-61), "-30.5dB");
        EXPECT_EQ(GateText(1), "-0.5dB");
        EXPECT_EQ(DelayMsText(1), " 0.021 ms");
        EXPECT_EQ(DelayMetresText(4800), "34.400 M");
        EXPECT_EQ(AgcText(1), "- 0.5dB");
        EXPECT_EQ(PeqFreqText(FrequencyOfIndex(0)), "19.7Hz");
        EXPECT_EQ(PeqQText(20), "1.26");
        EXPECT_EQ(PeqGainText(-3.5), "-3.5dB");
        EXPECT_EQ(ShortestGeneral(-29.5), "-29.5");
        EXPECT_EQ(ShortestGeneral(12345678.5), "12345678.5");
        EXPECT_EQ(Format("%10.2f", 21278.4), "  21278.40");
        EXPECT_EQ(Format("%e", 1234.5), "1.234500e+03");
        // Reading the Q text back must not depend on the locale either.
        EXPECT_EQ(QCodeOfQ(1.26), 20);
    }

    std::string m_savedC;
    std::locale m_savedCpp;
};

} // namespace

TEST_F(CommaLocale, CppGlobalLocaleWithCommaKeepsPoint)
{
    std::ostringstream probe;
    probe << 2.5;
    ASSERT_EQ(probe.str(), "2,5") << "the comma locale is not in effect";
    expectPointTexts();
}

TEST_F(CommaLocale, CAndCppLocalesWithCommaKeepPoint)
{
    if (!switchCLocaleToComma())
        GTEST_SKIP() << "no C locale with a comma decimal point is installed "
                        "(generate de_DE.UTF-8 to run this test)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5") << "the comma locale is not in effect";
    expectPointTexts();
}
