// The PEQ band editor driven through its real boxes, up-downs, lists and check boxes.

#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "model/Scales.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {

// The band whose boxes the entry cases drive.
constexpr int kBand = 2;

class PeqEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        peq.resize(641, 260);
        peq.SetChannelNumber(7);
        peq.show();
        // The spy is made last, so the band count and show() are not counted.
        spy = std::make_unique<QSignalSpy>(&peq, &TMyPEQ::OnChange);
    }

    /// Replaces the box's text as a user would and presses Enter.
    static void enter(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        // Selecting all and then typing replaces the text. An empty entry needs Backspace to clear
        // the selection, since typing nothing would leave it.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    /// Clicks the upper or lower half of an up-down.
    static void click(LUpDown* upDown, LUpDown::Button button)
    {
        // Up is hit one pixel below the top edge and Down two above the bottom, at mid width.
        const int y = button == LUpDown::Up ? 1 : upDown->height() - 2;
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, y));
    }

    /// Exactly one change was reported, by this control, for this band.
    void expectOneChangeOf(int band, const std::string& context)
    {
        ASSERT_EQ(spy->count(), 1) << context;
        // The signal carries the editor itself, and the current band must have moved to the band
        // acted on.
        EXPECT_EQ(spy->takeFirst().at(0).value<TMyPEQ*>(), &peq) << context;
        EXPECT_EQ(peq.GetNowIndex(), band) << context;
    }

    TMyPEQ peq;
    std::unique_ptr<QSignalSpy> spy;
};

struct EntryCase
{
    const char* typed;
    std::optional<int> position; // nullopt: refused, the start position stays
    const char* shown;
};

TEST_F(PeqEditor, FrequencyEntries)
{
    // Frequency positions run from -170 (19.7Hz) to 130 (20.16KHz), with 0 at 1.00KHz.
    constexpr int start = 10; // 1.26KHz
    const EntryCase cases[] = {
        {"2k", 30, "2.00KHz"},
        {"2KHz", 30, "2.00KHz"},
        {"2khz", 30, "2.00KHz"},
        {"2000", 30, "2.00KHz"},
        {"2000Hz", 30, "2.00KHz"},
        {"20Hz", -169, "20.1Hz"},
        {"977.2Hz", -1, "977.2Hz"},
        {"0.0", -170, "19.7Hz"},
        // In single precision 1802.5 lies just above a half step (in double just below),
        // and 7378.5 exactly on one, which goes down.
        {"1802.5", 26, "1.82KHz"},
        {"7378.5", 86, "7.29KHz"},
        {".5", -170, "19.7Hz"},
        {"30000", 130, "20.16KHz"},
        {"0", std::nullopt, "1.26KHz"},
        {"1.2.3", std::nullopt, "1.26KHz"},
        {"12a", std::nullopt, "1.26KHz"},
        {"-5", std::nullopt, "1.26KHz"},
        {".", std::nullopt, "1.26KHz"},
        {"", std::nullopt, "1.26KHz"},
        {"k2", std::nullopt, "1.26KHz"},
        {"2 k", std::nullopt, "1.26KHz"},
    };
    // Refused text is restored to the start value. Yet every case, refused or not, expects exactly
    // one change report for the band, with the cursor after the last character.
    QLineEdit* edit = peq.frequencyEdit(kBand);
    for (const auto& c : cases) {
        // Resetting the up-down and the spy before each entry gives every case the same start and
        // no earlier reports.
        peq.frequencyUpDown(kBand)->setPosition(start);
        spy->clear();
        enter(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(peq.frequencyUpDown(kBand)->position(), c.position.value_or(start)) << c.typed;
        EXPECT_EQ(edit->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(edit->cursorPosition(), edit->text().size()) << c.typed;
        expectOneChangeOf(kBand, c.typed);
    }
}

TEST_F(PeqEditor, FrequencyBoxTakesSevenTypedCharacters)
{
    QLineEdit* edit = peq.frequencyEdit(0);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("123456789"));
    // The box stops taking characters after seven, so the 8 and 9 are dropped.
    EXPECT_EQ(edit->text(), QStringLiteral("1234567"));
}

// The shown text of every step reads back as that step, also the eight-character
// "20.16KHz" the user could not have typed.
TEST_F(PeqEditor, EnterOnUnchangedFrequencyKeepsEveryStep)
{
    QLineEdit* edit = peq.frequencyEdit(kBand);
    // Position is index - 170, so index 0 is the bottom step. Enter with nothing typed must parse
    // the shown text back to the same step.
    for (int index = 0; index <= Scales::kFreqIndexMax; ++index) {
        peq.SetFreqValue(kBand, Scales::FrequencyOfIndex(index));
        const QString shown = edit->text();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(peq.frequencyUpDown(kBand)->position(), index - 170) << shown.toStdString();
        EXPECT_EQ(edit->text(), shown);
    }
}

TEST_F(PeqEditor, QEntries)
{
    // Q positions run from 0 (0.4) to 100 (128). Step 20 shows 1.26, and step 21 shows 1.3.
    constexpr int start = 50; // 7.1
    const EntryCase cases[] = {
        {"0.3", 0, "0.4"},
        {"200", 100, "128"},
        {"1.3", 20, "1.26"},
        {"1.26", 20, "1.26"},
        {"0.0", 0, "0.4"},
        {"5", 44, "5"},
        {"0", std::nullopt, "7.1"},
        {"1.2.3", std::nullopt, "7.1"},
        {"12a", std::nullopt, "7.1"},
        {"-1", std::nullopt, "7.1"},
        {".", std::nullopt, "7.1"},
        {"", std::nullopt, "7.1"},
    };
    // Values below the lowest step go to 0 and values above the top go to 100. Typed 1.3 reads as
    // step 20, not 21.
    QLineEdit* edit = peq.qEdit(kBand);
    for (const auto& c : cases) {
        peq.SetQValue(kBand, start);
        spy->clear();
        enter(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(peq.qUpDown(kBand)->position(), c.position.value_or(start)) << c.typed;
        EXPECT_EQ(edit->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(edit->cursorPosition(), edit->text().size()) << c.typed;
        expectOneChangeOf(kBand, c.typed);
    }
}

TEST_F(PeqEditor, EnterOnUnchangedQKeepsEveryStepBut1Point3)
{
    QLineEdit* edit = peq.qEdit(kBand);
    for (int position = 0; position <= 100; ++position) {
        peq.SetQValue(kBand, static_cast<float>(position));
        QTest::keyClick(edit, Qt::Key_Return);
        // Step 21 shows 1.3, which reads back as step 20, just as typed 1.3 does. Every other step
        // survives.
        EXPECT_EQ(peq.qUpDown(kBand)->position(), position == 21 ? 20 : position) << position;
    }
}

TEST_F(PeqEditor, GainEntries)
{
    // Gain positions are half-dB steps from -24 (-12dB) to 24 (12dB), so 6 is 3dB.
    constexpr int start = 6; // 3dB
    const EntryCase cases[] = {
        {"-3.7dB", -7, "-3.5dB"},
        {"13", 24, "12dB"},
        {"-20", -24, "-12dB"},
        {"3.7", 7, "3.5dB"},
        {"3.59", 7, "3.5dB"},
        {"3.4", 6, "3dB"},
        {"-3.7", -7, "-3.5dB"},
        {"12.5", 24, "12dB"},
        {"-0.4", 0, "0dB"},
        {"0.5", 1, "0.5dB"},
        {"5db", 10, "5dB"},
        {"5DB", 10, "5dB"},
        // Cut by the digits typed, not by the nearest double (which would be 3.5).
        {"3.4999999999999999999", 6, "3dB"},
        {"3.", std::nullopt, "3dB"},
        {"-", std::nullopt, "3dB"},
        {".", std::nullopt, "3dB"},
        {"3-", std::nullopt, "3dB"},
        // Without a digit before the point: half a dB, or nothing to take below .5.
        {".5", 1, "0.5dB"},
        {"-.5", -1, "-0.5dB"},
        {"-.7dB", -1, "-0.5dB"},
        {".3", std::nullopt, "3dB"},
        {"-.3", std::nullopt, "3dB"},
        {"--3", std::nullopt, "3dB"},
        {"1.2.3", std::nullopt, "3dB"},
        {"12a", std::nullopt, "3dB"},
        {"", std::nullopt, "3dB"},
    };
    // Typed gains are cut toward zero onto the half-dB grid: 3.59 becomes 7 steps (3.5dB), -3.7
    // becomes -7, -0.4 becomes 0, and anything past 12dB either way clamps to 24 steps. The suffix
    // matches in any letter case.
    QLineEdit* edit = peq.gainEdit(kBand);
    for (const auto& c : cases) {
        peq.gainUpDown(kBand)->setPosition(start);
        spy->clear();
        enter(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(peq.gainUpDown(kBand)->position(), c.position.value_or(start)) << c.typed;
        EXPECT_EQ(edit->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(edit->cursorPosition(), edit->text().size()) << c.typed;
        expectOneChangeOf(kBand, c.typed);
    }
}

TEST_F(PeqEditor, EnterOnUnchangedGainKeepsEveryStep)
{
    QLineEdit* edit = peq.gainEdit(kBand);
    for (int position = -24; position <= 24; ++position) {
        // SetGainValue takes decibels, so step n is written as n * 0.5.
        peq.SetGainValue(kBand, position * 0.5f);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(peq.gainUpDown(kBand)->position(), position);
    }
}

TEST_F(PeqEditor, UpDownClicksStepWithinTheGrid)
{
    struct Case
    {
        const char* name;
        LUpDown* upDown;
        QLineEdit* edit;
        LUpDown::Button button;
        int start;
        int end;
        const char* shown;
    } cases[] = {
        {"frequency up", peq.frequencyUpDown(4), peq.frequencyEdit(4), LUpDown::Up, 0, 1,
         "1.02KHz"},
        {"frequency down at the bottom", peq.frequencyUpDown(4), peq.frequencyEdit(4),
         LUpDown::Down, -170, -170, "19.7Hz"},
        {"q up", peq.qUpDown(4), peq.qEdit(4), LUpDown::Up, 20, 21, "1.3"},
        {"gain down", peq.gainUpDown(4), peq.gainEdit(4), LUpDown::Down, 0, -1, "-0.5dB"},
        {"gain up at the top", peq.gainUpDown(4), peq.gainEdit(4), LUpDown::Up, 24, 24, "12dB"},
    };
    // Each click moves one step, or stays put at the end of the range. Either way the box text
    // follows and one change is reported for band 4.
    for (const auto& c : cases) {
        c.upDown->setPosition(c.start);
        spy->clear();
        click(c.upDown, c.button);
        EXPECT_EQ(c.upDown->position(), c.end) << c.name;
        EXPECT_EQ(c.edit->text().toStdString(), c.shown) << c.name;
        expectOneChangeOf(4, c.name);
    }
}

TEST_F(PeqEditor, UserTypeAndBypassChangesNameTheirBand)
{
    // Up on the list moves band 5 from the default type 1 to type 0.
    QTest::keyClick(peq.typeList(5), Qt::Key_Up);
    EXPECT_EQ(peq.GetTypeValue(5), 0);
    expectOneChangeOf(5, "type");
    // Clicking band 6's bypass box turns it on.
    QTest::mouseClick(peq.bypassBox(6), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(peq.GetBypassValue(6));
    expectOneChangeOf(6, "bypass");
}

TEST_F(PeqEditor, SettersRaiseChangeButKeepTheCurrentBand)
{
    // Entering a gain on band 4 makes it current, and the setters below must not move that.
    enter(peq.gainEdit(4), QStringLiteral("1")); // band 4 becomes the current band
    spy->clear();

    // SetQValue takes a step position, not a Q value: 30.9 truncates to step 30, shown as 2.2. It
    // reports no change.
    peq.SetQValue(1, 30.9f);
    EXPECT_EQ(peq.qUpDown(1)->position(), 30);
    EXPECT_EQ(peq.qEdit(1)->text(), QStringLiteral("2.2"));
    EXPECT_EQ(spy->count(), 0) << "SetQValue";

    peq.SetFreqValue(1, 300.8f);
    EXPECT_EQ(peq.frequencyEdit(1)->text(), QStringLiteral("300.8Hz"));
    peq.SetGainValue(1, 1.5f);
    EXPECT_EQ(peq.gainUpDown(1)->position(), 3);
    EXPECT_EQ(peq.gainEdit(1)->text(), QStringLiteral("1.5dB"));
    peq.SetTypeValue(1, 2);
    EXPECT_EQ(peq.GetTypeValue(1), 2);
    peq.SetBypassValue(1, false); // unchanged box: no click
    // The frequency, gain and type setters together account for four reports, and band 4 stays
    // current.
    EXPECT_EQ(spy->count(), 4);
    EXPECT_EQ(peq.GetNowIndex(), 4);

    // A state change of the box is also a click on it, which names its band.
    spy->clear();
    // Changing the box state reports twice and makes band 1 current.
    peq.SetBypassValue(1, true);
    EXPECT_EQ(spy->count(), 2);
    EXPECT_EQ(peq.GetNowIndex(), 1);
}

TEST_F(PeqEditor, GettersReadTheGrid)
{
    // The setter takes Q step 56, yet the getter reads it as the Q value 10.1. Index 200 reads
    // back as 2000 Hz.
    peq.SetFreqValue(0, Scales::FrequencyOfIndex(200));
    peq.SetQValue(0, 56);
    peq.SetGainValue(0, -3.5f);
    EXPECT_NEAR(peq.GetFreqValue(0), 2000.0, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(peq.GetQValue(0)), 10.1f);
    EXPECT_EQ(peq.GetGainValue(0), -3.5);
}

// The stored step is what the box shows, even for a gain off the grid or out of range.
TEST_F(PeqEditor, SetGainValueShowsTheStoredStep)
{
    // 20dB clamps to the top step 24 (12dB). -1.7dB is cut toward zero to -3 steps, shown as
    // -1.5dB.
    peq.SetGainValue(0, 20.0f);
    EXPECT_EQ(peq.gainUpDown(0)->position(), 24);
    EXPECT_EQ(peq.gainEdit(0)->text(), QStringLiteral("12dB"));
    peq.SetGainValue(0, -1.7f);
    EXPECT_EQ(peq.gainEdit(0)->text(), QStringLiteral("-1.5dB"));
}

TEST_F(PeqEditor, OutOfRangeArgumentsAreHarmless)
{
    // Out-of-range values are clamped (Q to step 100, type 7 to the last type, 2). Bad band
    // indices are ignored, and their getters return 0, false or nullptr.
    peq.SetQValue(0, 1e9f);
    EXPECT_EQ(peq.qUpDown(0)->position(), 100);
    peq.SetTypeValue(0, 7);
    EXPECT_EQ(peq.GetTypeValue(0), 2);
    peq.SetFreqValue(-1, 1000.0f);
    peq.SetGainValue(15, 1.0f);
    EXPECT_EQ(peq.GetFreqValue(99), 0.0);
    EXPECT_FALSE(peq.GetBypassValue(-3));
    EXPECT_EQ(peq.frequencyEdit(15), nullptr);
}

TEST_F(PeqEditor, LeavingABoxDropsUnconfirmedText)
{
    // The window must be active for setFocus to move keyboard focus, which the loop waits on.
    QApplication::setActiveWindow(&peq);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&peq));
    struct Case
    {
        QLineEdit* edit;
        const char* shown;
    } cases[] = {
        {peq.frequencyEdit(3), "1.00KHz"}, {peq.qEdit(3), "1.26"}, {peq.gainEdit(3), "0dB"}};
    for (const auto& c : cases) {
        c.edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.edit->hasFocus(); }));
        c.edit->selectAll();
        // 55 is typed without Enter and the cursor is moved to the start. Leaving the box must
        // restore the shown value, put the cursor at the end and report nothing.
        QTest::keyClicks(c.edit, QStringLiteral("55"));
        c.edit->setCursorPosition(0);
        spy->clear();
        peq.typeList(0)->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.edit->hasFocus(); }));
        EXPECT_EQ(c.edit->text().toStdString(), c.shown);
        EXPECT_EQ(c.edit->cursorPosition(), c.edit->text().size());
        EXPECT_EQ(spy->count(), 0);
    }
}

TEST(PeqEditorLayout, ConstructedWithFifteenLowShelfBandsAt1kHz)
{
    TMyPEQ peq;
    // A default editor has 15 bands, each at 1 kHz, Q 1.26, 0dB, type 1 and not bypassed.
    EXPECT_EQ(peq.size(), QSize(490, 220));
    EXPECT_EQ(peq.GetChannelNumber(), 15);
    EXPECT_TRUE(peq.title().isEmpty());
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(peq.frequencyEdit(i)->isHidden());
        EXPECT_EQ(peq.frequencyEdit(i)->text(), QStringLiteral("1.00KHz"));
        EXPECT_EQ(peq.qEdit(i)->text(), QStringLiteral("1.26"));
        EXPECT_EQ(peq.gainEdit(i)->text(), QStringLiteral("0dB"));
        EXPECT_EQ(peq.GetTypeValue(i), 1);
        EXPECT_FALSE(peq.GetBypassValue(i));
        EXPECT_EQ(peq.numberLabel(i)->height(), 8); // row 10 less 2
        EXPECT_EQ(peq.frequencyUpDown(i)->height(), 9);
    }
    // Type index 2 is High Shelf. Each number label has its own background colour, with a text
    // colour that contrasts with it.
    EXPECT_EQ(peq.typeList(0)->itemText(2), QStringLiteral("High Shelf"));
    EXPECT_EQ(peq.bypassBox(0)->width(), 61);
    EXPECT_EQ(peq.numberLabel(0)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(peq.numberLabel(6)->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(peq.numberLabel(9)->palette().color(QPalette::Window), QColor(128, 0, 0));
    // The numbers stay readable: black on yellow, white on blue.
    EXPECT_EQ(peq.numberLabel(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(peq.numberLabel(5)->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(PeqEditorLayout, BandCountAndSizeLayTheControlOut)
{
    TMyPEQ peq;
    // A type written before the resize and band change must survive the re-layout.
    peq.SetTypeValue(0, 2);
    peq.resize(490, 114);
    peq.SetChannelNumber(3);
    EXPECT_EQ(peq.GetTypeValue(0), 2) << "a layout keeps what the owner wrote";
    EXPECT_EQ(peq.GetTypeValue(1), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(peq.frequencyEdit(i)->isHidden());
        // At height 114 with 3 bands the row is 20 pixels, so the edits are 20 high and the labels
        // and up-downs 18.
        EXPECT_EQ(peq.frequencyEdit(i)->height(), 20);
        EXPECT_EQ(peq.numberLabel(i)->height(), 18);
        EXPECT_EQ(peq.gainUpDown(i)->height(), 18);
    }
    for (int i = 3; i < 15; ++i) {
        EXPECT_TRUE(peq.qEdit(i)->isHidden());
        // Unused bands are hidden and moved to y 10000, far below the control's 114 pixels.
        EXPECT_EQ(peq.bypassBox(i)->y(), 10000);
        EXPECT_EQ(peq.numberLabel(i)->y(), 10000);
    }
    // Band counts are clamped to 0..15. With 0, even band 0 is hidden.
    peq.SetChannelNumber(20);
    EXPECT_EQ(peq.GetChannelNumber(), 15);
    EXPECT_FALSE(peq.qEdit(14)->isHidden());
    peq.SetChannelNumber(-2);
    EXPECT_EQ(peq.GetChannelNumber(), 0);
    EXPECT_TRUE(peq.qEdit(0)->isHidden());
}

TEST(PeqEditorLayout, ColourOfABandsTexts)
{
    TMyPEQ peq;
    // SetColor tints only band 2's gain text and bypass label; band 1 keeps its colour.
    peq.SetColor(2, Qt::blue);
    EXPECT_EQ(peq.gainEdit(2)->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(peq.bypassBox(2)->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_NE(peq.gainEdit(1)->palette().color(QPalette::Text), QColor(Qt::blue));
}

/// Every type name shows whole at the sizes the editor's pages give the band editor, also
/// after a later re-layout, and a list with room keeps its parent's font.
TEST(PeqEditorTypeList, EveryTypeNameFitsItsField)
{
    struct Case
    {
        QSize size;
        int bands;
    };
    for (const Case c : {Case{{490, 218}, 5}, Case{{440, 130}, 3}, Case{{464, 130}, 3}}) {
        TMyPEQ peq;
        peq.resize(c.size);
        peq.SetChannelNumber(c.bands);
        peq.show();
        // The extra pixel forces a second layout, which must not shrink the list below what the
        // first layout gave it.
        peq.resize(c.size.width(), c.size.height() + 1); // a later layout must not shrink it more
        for (int i = 0; i < c.bands; ++i) {
            QComboBox* list = peq.typeList(i);
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = list->rect();
            // The text must fit the style's edit field, which is measured separately from the
            // list's full rectangle.
            const int field = list->style()
                                  ->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, list)
                                  .width();
            EXPECT_LE(list->fontMetrics().horizontalAdvance(QStringLiteral("High Shelf")), field)
                << c.size.width() << " band " << i;
            // A list may get a smaller font to fit, but never below 6 points.
            EXPECT_GE(list->font().pointSizeF(), 6.0);
        }
    }
    // At 1400 wide the list has room and keeps the editor's own font.
    TMyPEQ wide;
    wide.resize(1400, 400);
    wide.SetChannelNumber(3);
    EXPECT_EQ(wide.typeList(0)->font(), wide.font());
}

/// A comma-decimal C locale must change neither what is shown nor what is read.
TEST(PeqEditorLocale, CommaLocaleKeepsThePoint)
{
    // Both the C locale and Qt's default locale switch to German, which writes a decimal comma.
    // Both are restored at the end.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed (scripts/setup-deps makes one)";
    QLocale::setDefault(QLocale(QLocale::German));
    {
        TMyPEQ peq;
        QLineEdit* edit = peq.frequencyEdit(0);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2.5k"));
        QTest::keyClick(edit, Qt::Key_Return);
        // 2.5k lands on position 40, shown as 2.52KHz, so the point was read as a decimal point.
        // The gain is also shown with a point.
        EXPECT_EQ(peq.frequencyUpDown(0)->position(), 40);
        EXPECT_EQ(edit->text(), QStringLiteral("2.52KHz"));
        peq.SetGainValue(0, -3.5f);
        EXPECT_EQ(peq.gainEdit(0)->text(), QStringLiteral("-3.5dB"));
    }
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
