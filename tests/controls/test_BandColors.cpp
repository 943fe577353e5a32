/*
 * Tests the band colour table and the text colour picked for each band. Each listed band is
 * checked for its background and for black or white text on it. The text choice is then probed at
 * black, at white and at the grey where the two contrasts meet.
 */
#include "controls/BandColors.h"

#include <gtest/gtest.h>

namespace {

using BandColors::background;
using BandColors::textOn;

TEST(BandColors, NumbersTakeTheTextColourThatReadsOnTheirBand)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const struct
    {
        int band;
        QColor colour;
        QColor text;
    } cases[] = {
        {0, {255, 0, 0}, black},     {1, {255, 255, 0}, black}, {2, {255, 0, 255}, black},
        {3, {0, 255, 255}, black},   {4, {0, 255, 0}, black},   {5, {0, 0, 255}, white},
        {6, {166, 202, 240}, black}, {7, {128, 0, 128}, white}, {8, {0, 128, 128}, white},
        {9, {128, 0, 0}, white},     {10, {255, 0, 0}, black},  {14, {0, 255, 0}, black},
    };
    // Bands 10 and 14 repeat bands 0 and 4, and band -1 gives the same dark red as band 9.
    for (const auto& c : cases) {
        EXPECT_EQ(background(c.band), c.colour) << c.band;
        EXPECT_EQ(textOn(background(c.band)), c.text) << c.band;
    }
    EXPECT_EQ(background(-1), QColor(128, 0, 0));
}

TEST(BandColors, TextTurnsBlackWhereBlackContrastsMore)
{
    EXPECT_EQ(textOn(Qt::black), QColor(Qt::white));
    EXPECT_EQ(textOn(Qt::white), QColor(Qt::black));
    // Grey 117 has a relative luminance just under 0.179, where both contrast ratios meet
    // (about 4.58); grey 118 lies just above it.
    EXPECT_EQ(textOn(QColor(117, 117, 117)), QColor(Qt::white));
    EXPECT_EQ(textOn(QColor(118, 118, 118)), QColor(Qt::black));
}

} // namespace
