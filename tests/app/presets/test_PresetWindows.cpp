#include "app/common/PresetNames.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorename.h"
#include "app/presets/Fstorepreset.h"
#include "app/presets/MainPresets.h"
#include "app/presets/PresetOps.h"
#include "app/support/EditingFixture.h"
#include "app/support/PresetTestHost.h"
#include "link/Commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string bytesOf(const LCmd& cmd, std::size_t from, std::size_t count)
{
    return std::string(cmd.data.begin() + long(from), cmd.data.begin() + long(from + count));
}

// The three windows as the main window creates them, around a host that records commands.
struct PresetWindows : ::testing::Test
{
    // Owned by the host's window, as the main window owns them: the name window moves
    // between the list windows while they are shown.
    PresetTestHost host;
    TfmStoreName& name = *new TfmStoreName(host, &host.window);
    TfmRecallPreset& recall = *new TfmRecallPreset(name, &host.window);
    TfmStorePreset& store = *new TfmStorePreset(name, &host.window);

    PresetWindows() { name.setListWindows(&recall, &store); }

    // Clicks a row (1-based) of a shown list window, as the user does.
    void choose(PresetListWindow& list, const QString& label, int row)
    {
        list.showModalWith(label);
        QTableWidget* table = list.vledPresetName;
        const QRect cell = table->visualItemRect(table->item(row - 1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

} // namespace

TEST(PresetNames, RowsAndNamesKeepTheirFixedWidths)
{
    EXPECT_EQ(PresetNames::RowText(0, QStringLiteral("NORMAL")),
              QStringLiteral("     F01=  NORMAL "));
    EXPECT_EQ(PresetNames::RowText(3, QStringLiteral("THEATER")),
              QStringLiteral("     F04=  THEATER"));
    EXPECT_EQ(PresetNames::RowText(19, QStringLiteral("LONGERNAME")),
              QStringLiteral("     U16=  LONGERN"));
    EXPECT_EQ(PresetNames::Label(4), QStringLiteral("U01"));

    struct Case
    {
        QString typed;
        QString stored;
    };
    const Case typed[] = {
        {QStringLiteral("AB"), QStringLiteral("AB     ")},
        {QStringLiteral(""), QStringLiteral("       ")},
        {QStringLiteral("Ünï€ x"), QStringLiteral("?n?? x ")},
        {QString::fromUtf8("a\xF0\x9F\x8E\xA4"
                           "b\tc"),
         QStringLiteral("a?b?c  ")},
        {QStringLiteral("EIGHTCHR"), QStringLiteral("EIGHTCH")},
    };
    for (const Case& c : typed)
        EXPECT_EQ(PresetNames::FromTyped(c.typed), c.stored) << c.typed.toStdString();

    EXPECT_EQ(PresetNames::FromReply({2, 0x56, 0x4F, 0x43, 0, 0, 0, 0}), QStringLiteral("VOC    "));
    EXPECT_EQ(PresetNames::FromReply({2, 0x41, 0x07, 0xE4}), QStringLiteral("A??    "));

    // One form wherever a name is shown: strip, lists and name window.
    const Case shown[] = {
        {QStringLiteral("AB \r  "), QStringLiteral("AB")},
        {QStringLiteral("VOC    "), QStringLiteral("VOC")},
        {QString::fromLatin1("VO\0C\0\0\0", 7), QStringLiteral("VO C")},
        {QStringLiteral("  X"), QStringLiteral("  X")},
        {QString::fromLatin1("A\xE9\x07"), QStringLiteral("A??")},
        {QStringLiteral("LONGERNAME"), QStringLiteral("LONGERN")},
        {QStringLiteral("       "), QString()},
    };
    for (const Case& c : shown)
        EXPECT_EQ(PresetNames::Shown(c.typed), c.stored) << c.typed.toStdString();
}

TEST_F(PresetWindows, ListsStartWithTheFactoryAndDefaultNames)
{
    ASSERT_EQ(recall.rowCount(), 20);
    ASSERT_EQ(store.rowCount(), 16);
    EXPECT_EQ(recall.rowText(1), QStringLiteral("     F02=  EASY   "));
    EXPECT_EQ(recall.rowText(4), QStringLiteral("     U01=  Default"));
    EXPECT_EQ(store.rowText(15), QStringLiteral("     U16=  Default"));
    EXPECT_EQ(recall.vledPresetName->item(1, 0)->text(), QStringLiteral("     F02"));
    EXPECT_EQ(recall.vledPresetName->item(1, 1)->text(), QStringLiteral("  EASY"));

    recall.SetRowName(0, QStringLiteral("X"));  // factory rows never change
    recall.SetRowName(20, QStringLiteral("X")); // neither do rows that do not exist
    recall.SetRowName(6, QStringLiteral("VOC"));
    EXPECT_EQ(recall.rowText(0), QStringLiteral("     F01=  NORMAL "));
    EXPECT_EQ(recall.rowText(6), QStringLiteral("     U03=  VOC    "));
    recall.resetNames();
    EXPECT_EQ(recall.rowText(6), QStringLiteral("     U03=  Default"));
    EXPECT_EQ(recall.rowText(2), QStringLiteral("     F03=  EXPERT "));
}

// The unit keeps a placeholder name for a user preset it holds no data for; the lists show
// such a preset by its number alone.
TEST_F(PresetWindows, EmptyUserPresetsShowNoName)
{
    SavedFlags saved{};
    saved[2] = true; // U03
    recall.setSavedFlags(saved);
    store.setSavedFlags(saved);
    for (PresetListWindow* list :
         {static_cast<PresetListWindow*>(&recall), static_cast<PresetListWindow*>(&store)}) {
        const int first = list == &recall ? 4 : 0;
        for (int i : {2, 3})
            list->SetRowName(first + i, PresetNames::FromReply({uint8_t(i), 'V', 'O', 'C'}));
        QTableWidget* table = list->vledPresetName;
        ASSERT_EQ(table->rowCount(), list->rowCount());
        EXPECT_EQ(table->item(first + 2, 1)->text(), QStringLiteral("  VOC"));
        for (int i : {0, 3, 15}) {
            EXPECT_EQ(table->item(first + i, 0)->text(),
                      QStringLiteral("     ") + PresetNames::Label(i + 4));
            EXPECT_EQ(table->item(first + i, 1)->text(), QString()) << i;
            EXPECT_EQ(list->shownName(first + i), QString()) << i;
        }
    }
    EXPECT_EQ(recall.shownName(0), QStringLiteral("NORMAL"));
}

TEST_F(PresetWindows, RecallingARowSendsItsPresetNumber)
{
    struct Case
    {
        int row;
        int number;
        QString title;
        QString name;
    };
    const Case cases[] = {{2, 1, QStringLiteral("F02 : "), QStringLiteral("EASY")},
                          {5, 4, QStringLiteral("U01 : "), QString()}}; // an empty preset
    for (const Case& c : cases) {
        host.sent.clear();
        choose(recall, QStringLiteral("Recall Preset"), c.row);
        ASSERT_TRUE(name.isVisible()) << c.row;
        EXPECT_EQ(name.lTitle->text(), c.title);
        EXPECT_EQ(name.edName->text(), c.name);
        EXPECT_FALSE(name.edName->isEnabled());
        QTest::mouseClick(name.btnOK, Qt::LeftButton);

        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].cmd.code, RECALL_PRESET);
        EXPECT_EQ(host.sent[0].cmd.data, std::vector<uint8_t>{uint8_t(c.number)});
        EXPECT_TRUE(host.sent[0].append);
        EXPECT_EQ(host.pending, PendingOperation::Recall);
        EXPECT_EQ(host.presetNumber, c.number);
        EXPECT_EQ(host.replyWait, 3000);
        EXPECT_FALSE(name.isVisible());
        EXPECT_FALSE(recall.isVisible());
    }
}

TEST_F(PresetWindows, StoringU03AsABNamesAndStoresIt)
{
    choose(store, QStringLiteral("Store Preset"), 3);
    ASSERT_TRUE(name.isVisible());
    EXPECT_EQ(name.lTitle->text(), QStringLiteral("U03 : "));
    EXPECT_TRUE(name.edName->isEnabled());
    EXPECT_EQ(name.edName->text(), QString()); // U03 is empty
    QTest::keyClicks(name.edName, QStringLiteral("AB"));
    QTest::keyClick(name.edName, Qt::Key_Return); // Enter is OK

    ASSERT_EQ(host.sent.size(), 1u); // once, though the dialog also sees the key
    const LCmd& cmd = host.sent[0].cmd;
    EXPECT_EQ(cmd.code, CM_MCS_PRESETNAME::kCode);
    ASSERT_EQ(cmd.data.size(), 14u);
    EXPECT_EQ(bytesOf(cmd, 0, 7), "AB     ");
    EXPECT_TRUE(host.sent[0].append);
    EXPECT_EQ(host.pending, PendingOperation::Store);
    EXPECT_EQ(host.presetNumber, 6);
    EXPECT_TRUE(host.model().IsSaved(2));
    EXPECT_EQ(host.model().name(), "AB     ");
    EXPECT_EQ(host.stripNumber, QStringLiteral("U03"));
    EXPECT_EQ(host.stripName, QStringLiteral("AB"));
    EXPECT_EQ(store.rowText(2), QStringLiteral("     U03=  AB     "));
    EXPECT_EQ(recall.rowText(6), QStringLiteral("     U03=  AB     "));
    EXPECT_EQ(store.vledPresetName->item(2, 1)->text(), QStringLiteral("  AB"));
    EXPECT_EQ(recall.vledPresetName->item(6, 1)->text(), QStringLiteral("  AB"));
    EXPECT_FALSE(store.isVisible());
    EXPECT_FALSE(name.isVisible());
}

TEST_F(PresetWindows, StoringOffLineOnlyRenamesTheRows)
{
    host.online = false;
    choose(store, QStringLiteral("Store Preset"), 1);
    name.edName->setText(QStringLiteral("SOLO"));
    QTest::mouseClick(name.btnOK, Qt::LeftButton);

    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.pending, PendingOperation::Store);
    EXPECT_FALSE(host.model().IsSaved(0));
    EXPECT_EQ(host.model().name(), "NORMAL ");
    EXPECT_EQ(host.stripNumber, QStringLiteral("F01"));
    EXPECT_EQ(store.rowName(0), QStringLiteral("SOLO   "));
    EXPECT_EQ(recall.rowName(4), QStringLiteral("SOLO   "));
}

TEST_F(PresetWindows, ANameOutsidePrintableAsciiIsStoredWithReplacements)
{
    choose(store, QStringLiteral("Store Preset"), 16);
    name.edName->setText(QStringLiteral("Ünï€"));
    QTest::mouseClick(name.btnOK, Qt::LeftButton);

    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(bytesOf(host.sent[0].cmd, 0, 7), "?n??   ");
    EXPECT_EQ(host.model().name(), "?n??   ");
    EXPECT_EQ(store.rowName(15), QStringLiteral("?n??   "));
}

// The unit keeps seven printable ASCII characters; the box takes nothing else, typed or
// pasted, so no name is stored with stand-ins the user never saw.
TEST_F(PresetWindows, TheNameBoxTakesOnlyWhatTheUnitKeeps)
{
    choose(store, QStringLiteral("Store Preset"), 1);
    QLineEdit* box = name.edName;
    // Key by key, as a keyboard with these characters would send them.
    for (char32_t c : QStringLiteral("Café日本").toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    EXPECT_EQ(box->text(), QStringLiteral("Caf"));

    struct Case
    {
        QString pasted;
        QString shown;
    };
    const Case pastes[] = {
        {QStringLiteral("Café日本"), QStringLiteral("Caf")}, // refused as a whole
        {QStringLiteral("日本"), QStringLiteral("Caf")},
        {QStringLiteral("e~ !X"), QStringLiteral("Cafe~ !")}, // cut at seven
    };
    for (const Case& c : pastes) {
        QGuiApplication::clipboard()->setText(c.pasted);
        box->end(false);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.shown) << c.pasted.toStdString();
    }
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(bytesOf(host.sent[0].cmd, 0, 7), "Cafe~ !");
}

// Enter takes the recall through both windows, as OK does in the COM window.
TEST_F(PresetWindows, EnterChoosesTheHighlightedRowAndConfirmsTheRecall)
{
    recall.showModalWith(QStringLiteral("Recall Preset"));
    recall.vledPresetName->setFocus();
    recall.vledPresetName->setCurrentCell(0, 0);
    QTest::keyClick(recall.vledPresetName, Qt::Key_Down);
    QTest::keyClick(recall.vledPresetName, Qt::Key_Down);
    QTest::keyClick(&recall, Qt::Key_Return);
    ASSERT_TRUE(name.isVisible());
    EXPECT_EQ(name.lTitle->text(), QStringLiteral("F03 : "));
    EXPECT_TRUE(host.sent.empty());

    // Enter with the focus in the list works the same.
    name.close();
    QTest::keyClick(recall.vledPresetName, Qt::Key_Down);
    QTest::keyClick(recall.vledPresetName, Qt::Key_Return);
    ASSERT_TRUE(name.isVisible());
    EXPECT_EQ(name.lTitle->text(), QStringLiteral("F04 : "));

    QTest::keyClick(&name, Qt::Key_Return);
    ASSERT_EQ(host.codes(), std::vector<int>{RECALL_PRESET});
    EXPECT_EQ(host.sent[0].cmd.data, std::vector<uint8_t>{3});
    EXPECT_FALSE(name.isVisible());
    EXPECT_FALSE(recall.isVisible());
}

TEST_F(PresetWindows, CancelInTheNameWindowKeepsTheListOpen)
{
    choose(recall, QStringLiteral("Recall Preset"), 3);
    ASSERT_TRUE(name.isVisible());
    QTest::mouseClick(name.bnCancel, Qt::LeftButton);
    EXPECT_FALSE(name.isVisible());
    EXPECT_TRUE(recall.isVisible());
    EXPECT_TRUE(host.sent.empty());

    // Another choice from the same list still works.
    choose(recall, QStringLiteral("Recall Preset"), 4);
    EXPECT_EQ(name.lTitle->text(), QStringLiteral("F04 : "));
    QTest::mouseClick(recall.bnCancel, Qt::LeftButton);
    EXPECT_FALSE(recall.isVisible());
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(PresetWindows, FactoryDefaultAsksFirst)
{
    host.online = false;
    FactoryDefault(host);
    ASSERT_EQ(host.fakePrompts.boxes.size(), 1u);
    EXPECT_EQ(host.fakePrompts.boxes[0].text, QStringLiteral("You Must Connect First !!"));
    // Asked without a title, the box carries the program's name.
    EXPECT_FALSE(QCoreApplication::applicationName().isEmpty());
    EXPECT_EQ(host.fakePrompts.boxes[0].title, QCoreApplication::applicationName());

    host.online = true;
    host.fakePrompts.confirmAnswer = false;
    FactoryDefault(host);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.pending, PendingOperation::None);

    host.fakePrompts.confirmAnswer = true;
    FactoryDefault(host);
    ASSERT_EQ(host.fakePrompts.boxes.size(), 3u);
    EXPECT_EQ(host.fakePrompts.boxes[2].kind, QStringLiteral("confirm"));
    EXPECT_EQ(host.fakePrompts.boxes[2].text,
              QStringLiteral("Are you Sure to Reset Unit to Factory Default?"));
    ASSERT_EQ(host.codes(), std::vector<int>{FACTORY_DEFAULT});
    EXPECT_TRUE(host.sent[0].append);
    EXPECT_EQ(host.pending, PendingOperation::FactoryDefault);
}

namespace {

// The preset windows as the main window owns them, fed by its session's reply handlers.
class MainWindowPresetNames : public EditingTest
{
protected:
    void reply(uint8_t code, std::vector<uint8_t> payload)
    {
        LCmd frame(1, code);
        frame.data = std::move(payload);
        window->session().replies.dispatch(frame);
    }
};

} // namespace

// A name from the unit reads the same in the preset strip and in both lists; a user preset
// the unit holds no data for shows no name, whatever placeholder the unit sends for it.
TEST_F(MainWindowPresetNames, ShowTheUnitsNamesOneWayAndEmptyPresetsAsEmpty)
{
    MainPresets& presets = window->presets();
    std::vector<uint8_t> flags(16, 0);
    flags[2] = 0xFF; // U03 holds a preset; U04 does not
    reply(REPLY_SAVE_FLAG, flags);
    reply(REPLY_PRESET_NAME, {2, 'V', 'O', 0, 'C', 0, 0, 0});
    reply(REPLY_PRESET_NAME, {3, 'D', 'e', 'f', 'a', 'u', 'l', 't'});

    PresetRecord r = NormalRecord();
    r.name = {'V', 'O', 0, 'C', 0, 0, 0};
    window->session().currentPresetNumber = 6;
    load(r);
    EXPECT_EQ(window->widgets().edPresetNum->text(), QStringLiteral("U03"));
    EXPECT_EQ(window->widgets().edPreset->text(), QStringLiteral("VO C"));
    EXPECT_EQ(presets.fmRecallPreset->shownName(6), window->widgets().edPreset->text());
    EXPECT_EQ(presets.fmStorePreset->shownName(2), window->widgets().edPreset->text());
    EXPECT_EQ(presets.fmRecallPreset->vledPresetName->item(6, 1)->text(), QStringLiteral("  VO C"));

    EXPECT_EQ(presets.fmRecallPreset->vledPresetName->item(7, 0)->text(),
              QStringLiteral("     U04"));
    EXPECT_EQ(presets.fmRecallPreset->vledPresetName->item(7, 1)->text(), QString());
    EXPECT_EQ(presets.fmStorePreset->vledPresetName->item(3, 1)->text(), QString());

    // The next SAVE FLAG reply says U04 now holds a preset: its name shows again.
    flags[3] = 0xFF;
    reply(REPLY_SAVE_FLAG, flags);
    reply(REPLY_PRESET_NAME, {3, 'D', 'e', 'f', 'a', 'u', 'l', 't'});
    EXPECT_EQ(presets.fmStorePreset->vledPresetName->item(3, 1)->text(),
              QStringLiteral("  Default"));
}
