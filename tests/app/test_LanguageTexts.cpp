// Texts outside the caption table follow the language switch: the window's own menu entries
// and tips, the status bar, the PEQ editors, the small windows, messages and the windows
// made on demand; switching back gives the exact English texts again.
#include "EditingFixture.h"
#include "UnitReplies.h"
#include "app/FilterExport.h"
#include "app/Fstorename.h"
#include "app/InstallationReport.h"
#include "app/MainPresets.h"
#include "app/PeqCopyDialog.h"
#include "app/SessionTexts.h"
#include "controls/ControlCaption.h"
#include "controls/Mypeq.h"
#include "controls/TextTranslator.h"
#include "controls/Texts.h"
#include "link/LinkOwner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// One text checked on both sides of the switch: what is its key in the map built by shownTexts,
// and english and chinese are the UTF-8 texts expected before and after switching.
struct Shown
{
    const char* what;
    const char* english;
    const char* chinese;
};

// Fixture on the editing window that reads each kind of text by name, so one map can be taken in
// English, again in Chinese and again after switching back.
class LanguageTexts : public EditingTest
{
protected:
    void TearDown() override
    {
        // IsChineseLanguage takes no window, so a test that ends in Chinese switches back here and
        // the next test starts from English.
        if (IsChineseLanguage())
            window->Language->trigger();
    }

    QString menuText(const char* name)
    {
        // Menus carry their words in the title and actions in the text; any other kind, or a
        // missing name, yields "<missing>", which fails the comparison with a readable value.
        QObject* control = window->findControl(QLatin1String(name));
        if (auto* menu = qobject_cast<QMenu*>(control))
            return menu->title();
        auto* action = qobject_cast<QAction*>(control);
        return action ? action->text() : QStringLiteral("<missing>");
    }

    QString tip(const char* name)
    {
        // findControl is used directly rather than find, so a missing button shows up only as
        // "<missing>" in the comparison.
        auto* button = window->findControl<QToolButton>(QLatin1String(name));
        return button ? button->toolTip() : QStringLiteral("<missing>");
    }

    QStringList peqTexts(const char* name)
    {
        auto* peq = find<TMyPEQ>(name);
        QStringList texts;
        // The column headers; the bands' number labels say nothing in words.
        bool number = false;
        // The comma expression tries to read each label as a whole number and keeps it only when
        // that fails, so the band numbers drop out and the column headers stay.
        for (const QLabel* label : peq->findChildren<QLabel*>())
            if (label->text().toInt(&number), !number)
                texts << label->text();
        // Only band 0's type list (its first three entries) and band 0's bypass box are read.
        for (int i = 0; i < 3; ++i)
            texts << peq->typeList(0)->itemText(i);
        texts << peq->bypassBox(0)->text();
        return texts;
    }

    QWidget* smallWindow(const QString& title)
    {
        // Only direct children that are windows of their own are searched, and the title must
        // match exactly in the language shown at the time of the call.
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    // What each text shows now, by name.
    QMap<QString, QString> shownTexts()
    {
        // Keys are control names for menus and tips and fixed labels for the rest; the two dialogs
        // are built anew on each call, so their titles show the language in force when shownTexts
        // runs.
        QMap<QString, QString> t;
        for (const char* name :
             {"ImportFilters", "ExportFilters", "CopyPeq", "ExportCurve", "ExportReport", "Unit",
              "ConnectItem", "RecallItem", "StoreItem", "SaveTrace"})
            t[QLatin1String(name)] = menuText(name);
        for (const char* name : {"bnSave", "bnOpen", "bnConnect", "bnHelp"})
            t[QLatin1String(name)] = tip(name);
        for (int panel = 0; panel < 3; ++panel)
            t[QStringLiteral("panel %1").arg(panel)] = window->statusPanelText(panel);
        t[QStringLiteral("peqInAPeq")] = peqTexts("peqInAPeq").join(QLatin1Char('|'));
        t[QStringLiteral("peqOut3Peq")] = peqTexts("peqOut3Peq").join(QLatin1Char('|'));
        PeqCopyDialog copy(0);
        t[QStringLiteral("copy title")] = copy.windowTitle();
        FilterExportDialog exporting(0);
        t[QStringLiteral("export title")] = exporting.windowTitle();
        // A fixed date keeps the report independent of the day the test runs; the window is not
        // connected, so the unit line reads as off-line.
        const InstallationReport report =
            BuildInstallationReport(window->model(), 0, {}, QDate(2026, 1, 2));
        t[QStringLiteral("report unit")] = report.unit;
        t[QStringLiteral("report first setting")] = report.channels.at(0).settings.at(0).label;
        // These three messages come from free functions rather than widgets, so they check the
        // text lookup itself, not the window's retranslation.
        t[QStringLiteral("link lost")] = LinkLossReason(LinkError::LINK_NO_REPLY);
        t[QStringLiteral("wrong unit")] = UnitVerdictMessage(UnitVerdict::TypeMismatch);
        t[QStringLiteral("no port")] = PortOpenFailure(QString(), PortOpenError{});
        return t;
    }
};

TEST_F(LanguageTexts, TheWindowsOwnTextsAndMessagesFollowTheSwitch)
{
    // English is taken before the first switch and is the reference that the final comparison must
    // match exactly.
    const QMap<QString, QString> english = shownTexts();
    window->Language->trigger();
    ASSERT_TRUE(IsChineseLanguage());
    const QMap<QString, QString> chinese = shownTexts();

    const Shown cases[] = {
        {"ImportFilters", "&Import Filters...", "導入濾波器(&I)..."},
        {"ExportFilters", "E&xport Filters...", "導出濾波器(&X)..."},
        {"CopyPeq", "Copy &PEQ...", "複製參量均衡(&P)..."},
        {"ExportCurve", "Export Cur&ve...", "導出曲線(&V)..."},
        {"ExportReport", "Export &Report...", "導出安裝報告(&R)..."},
        {"Unit", "&Unit", "機器(&U)"},
        {"ConnectItem", "&Connect", "連接(&C)"},
        {"RecallItem", "&Recall...", "調用(&R)..."},
        {"StoreItem", "&Store...", "存儲(&S)..."},
        {"SaveTrace", "Save Session Trace...", "保存通訊記錄..."},
        {"bnSave", "Save the preset to a file", "保存預設到文件"},
        {"bnOpen", "Open a preset file", "打開預設文件"},
        {"bnConnect", "Connect to the unit", "連接機器"},
        {"bnHelp", "About", "關於"},
        {"panel 0",
         "Every change is sent to the unit while on-line; off-line it edits the preset only.",
         "聯機時每個改動都即時發送到機器；脫機時只修改本地預設。"},
        {"panel 1", "Status: ", "狀態: "},
        {"panel 2", "OffLine", "OffLine"},
        {"peqInAPeq", "EQ|Frequency|Q|Gain|Type|Peak|Low Shelf|High Shelf|ByPass",
         "段|頻率|Q值|增益|類型|峰值|低架|高架|旁通"},
        {"peqOut3Peq", "EQ|Frequency|Q|Gain|Type|Peak|Low Shelf|High Shelf|ByPass",
         "段|頻率|Q值|增益|類型|峰值|低架|高架|旁通"},
        {"copy title", "Copy PEQ", "複製參量均衡"},
        {"export title", "Export Filters", "導出濾波器"},
        {"report unit", "off-line", "脫機"},
        {"report first setting", "FBT", "反饋抑制"},
        {"link lost", "the unit stopped answering", "機器停止了應答"},
        {"wrong unit", "The Control Unit's Type is UnMatched!!", "機器類型不匹配！！"},
        {"no port", "No COM port is chosen: pick one under Tools > COM Setup.",
         "未選擇COM口：請在 工具 > COM口設置 中選擇。"},
    };
    // Each case is looked up by key in both maps; a missing key gives an empty string and fails
    // with the key's name.
    for (const Shown& c : cases) {
        const QString key = QString::fromUtf8(c.what);
        EXPECT_EQ(english.value(key), QString::fromUtf8(c.english)) << c.what;
        EXPECT_EQ(chinese.value(key), QString::fromUtf8(c.chinese)) << c.what;
    }
    // The map holds 26 keys and cases lists 26, so every text gathered has an expected value on
    // both sides.
    EXPECT_EQ(chinese.size(), int(std::size(cases)));
    // The PEQ editor's caption stays the caption routine's.
    EXPECT_EQ(CaptionOf(find<TMyPEQ>("peqOut3Peq")), QStringLiteral(" PEQ "));

    // Switching again must restore every one of the 26 texts to its first value, not merely to
    // some English.
    window->Language->trigger();
    ASSERT_FALSE(IsChineseLanguage());
    EXPECT_EQ(shownTexts(), english);
}

// The small windows follow the switch, those made at start-up at once and those made later
// when they are shown, and come back exactly.
TEST_F(LanguageTexts, TheSmallWindowsFollowTheSwitch)
{
    // The level meter exists from start-up, so it is found by its English title before any switch.
    QWidget* level = smallWindow(QStringLiteral("Level Meter"));
    ASSERT_NE(level, nullptr);
    // Collects the words on every push button of a small window; the checks test membership only,
    // so the order findChildren returns does not matter.
    const auto buttons = [](QWidget* small) {
        QStringList texts;
        for (const QPushButton* b : small->findChildren<QPushButton*>())
            texts << b->text();
        return texts;
    };

    window->Language->trigger();
    EXPECT_EQ(level->windowTitle(), QString::fromUtf8("音量表"));
    // The preset side is made with the main window, so its windows follow at once.
    QWidget* name = window->presets().fmStoreName;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->windowTitle(), QString::fromUtf8("預設名稱"));
    EXPECT_TRUE(buttons(name).contains(QString::fromUtf8("確定")));
    // A window made after the switch keeps its texts until it is shown.
    auto* later = new QDialog(window.get());
    later->setWindowTitle(QStringLiteral("Preset Name"));
    new QPushButton(QStringLiteral("OK"), later);
    EXPECT_EQ(later->windowTitle(), QStringLiteral("Preset Name"));
    EXPECT_TRUE(buttons(later).contains(QStringLiteral("OK")));
    // Showing the dialog is what translates it: before show its title and button are English,
    // after it both are Chinese and the English button text is gone.
    later->show();
    EXPECT_EQ(later->windowTitle(), QString::fromUtf8("預設名稱"));
    EXPECT_TRUE(buttons(later).contains(QString::fromUtf8("確定")));
    EXPECT_FALSE(buttons(later).contains(QStringLiteral("OK")));

    window->Language->trigger();
    EXPECT_EQ(level->windowTitle(), QStringLiteral("Level Meter"));
    // After switching back, the window made with the main window and the late one both carry the
    // English texts again.
    for (QWidget* small : {name, static_cast<QWidget*>(later)}) {
        EXPECT_EQ(small->windowTitle(), QStringLiteral("Preset Name"));
        EXPECT_TRUE(buttons(small).contains(QStringLiteral("OK")));
    }
    // The dialog was created by the test, so it is hidden and deleted here.
    later->hide();
    delete later;
}

// Every English text of the message range has its Chinese text and the other way round, and
// no English text is listed twice (the first would hide the second).
TEST(MessageTexts, EveryTextHasBothLanguagesOnce)
{
    // Counts entries found and remembers each English text, since a repeated English text would
    // make the lookup to Chinese return the first entry only.
    QSet<QString> seen;
    int count = 0;
    for (int number = kFirstMessageNumber; number <= kLastMessageNumber; ++number) {
        QString english = LoadText(number, false);
        QString chinese = LoadText(number, true);
        // A number with text in only one language fails here; numbers empty in both are gaps in
        // the range and are skipped.
        EXPECT_EQ(english.isEmpty(), chinese.isEmpty()) << number;
        if (english.isEmpty())
            continue;
        ++count;
        EXPECT_FALSE(seen.contains(english)) << number << " " << english.toStdString();
        seen.insert(english);
        // The table holds line breaks as a backslash and an n, while messages carry real line
        // breaks, so both sides are converted before ChineseOfMessage is asked for the English
        // text.
        EXPECT_EQ(ChineseOfMessage(english.replace(QLatin1String("\\n"), QLatin1String("\n"))),
                  chinese.replace(QLatin1String("\\n"), QLatin1String("\n")))
            << number;
    }
    // More than 100 entries guards against the loop passing because every number came back empty.
    EXPECT_GT(count, 100);
}

// A language switch leaves the session on-line, and the status bar saying so.
TEST_F(LanguageTexts, TheOnLineStateSurvivesTheSwitch)
{
    // A pseudo-terminal lets the connect click open a port; UnitAnswersUpToVersion then feeds the
    // scan and version replies that put the window on-line.
    SilentPty unit;
    window->setSelectedComPort(unit.path());
    window->bnConnectClick();
    UnitAnswersUpToVersion(*window);
    ASSERT_TRUE(window->isOnLine());
    window->Language->trigger();
    EXPECT_TRUE(window->isOnLine());
    window->Language->trigger();
    EXPECT_TRUE(window->isOnLine());
    // Panel 2 is the state text; it reads OffLine in the first test and must read OnLine here
    // after two switches.
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("OnLine"));
    // Disconnect ends the session before the pseudo-terminal is closed at scope end.
    window->Disconnect();
    EXPECT_FALSE(window->isOnLine());
}

// A message box raised while the window shows Chinese is in Chinese, plural included.
TEST_F(LanguageTexts, MessagesComeInTheChosenLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath(QStringLiteral("trace.txt"));
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/trace.txt"));
    window->Language->trigger();
    // Two file answers are queued: the first save goes to a writable file, the second to a folder
    // that does not exist.
    prompts.files = QStringList{written, missing};
    window->SaveTraceClick();
    window->SaveTraceClick();
    ASSERT_EQ(prompts.boxes.size(), 2u);
    // No link traffic occurred, so the trace holds 0 frames, and that count fills the Chinese
    // message.
    EXPECT_EQ(prompts.boxes[0].text, QString::fromUtf8("已將 0 個數據幀寫入 %1。").arg(written));
    // Only the start of the failure message is compared, since the text after the colon is not
    // fixed by this test.
    EXPECT_TRUE(
        prompts.boxes[1].text.startsWith(QString::fromUtf8("無法將記錄寫入 %1：").arg(missing)))
        << prompts.boxes[1].text.toStdString();

    window->Language->trigger();
    prompts.files = QStringList{written};
    window->SaveTraceClick();
    ASSERT_EQ(prompts.boxes.size(), 3u);
    // Back in English, the same action gives the English form with "frame(s)".
    EXPECT_EQ(prompts.boxes[2].text, QStringLiteral("0 frame(s) written to %1.").arg(written));
}

} // namespace
