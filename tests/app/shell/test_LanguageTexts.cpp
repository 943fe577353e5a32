// Texts outside the caption table follow the language switch: the window's own menu entries
// and tips, the status bar, the PEQ editors, the small windows, messages and the windows
// made on demand; switching back gives the exact English texts again.
#include "app/common/FileFolders.h"
#include "app/common/PresetNames.h"
#include "app/common/RadioGroup.h"
#include "app/editing/CompareWindow.h"
#include "app/editing/EditActions.h"
#include "app/lock/Flockpassword.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/BackupFolder.h"
#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorename.h"
#include "app/presets/MainPresets.h"
#include "app/presets/PresetFilesUi.h"
#include "app/presets/PresetOps.h"
#include "app/presets/Transfers.h"
#include "app/session/SessionTexts.h"
#include "app/session/StartUpProgress.h"
#include "app/session/UnitSession.h"
#include "app/shell/CurveExport.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/FilterExport.h"
#include "app/shell/FilterImport.h"
#include "app/shell/InstallationReport.h"
#include "app/shell/PeqCopyDialog.h"
#include "app/support/EditingFixture.h"
#include "app/support/PresetTestHost.h"
#include "app/support/UnitReplies.h"
#include "controls/ControlCaption.h"
#include "controls/Fprogress.h"
#include "controls/Mypeq.h"
#include "controls/TextTranslator.h"
#include "controls/Texts.h"
#include "link/LinkOwner.h"
#include "link/Serialports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// One row of the switch check: the key under which shownTexts stores a text, and the text expected
// in English and in Chinese.
struct Shown
{
    const char* what;
    const char* english;
    const char* chinese;
};

// A host that keeps the notice it is asked to show once the unit acknowledges.
class NoticeHost : public PresetTestHost
{
public:
    // Keeps only the text; the recall through the name window below reads it as the recall notice.
    void expectNotice(PendingOperation, const QString& text) override { notice = text; }
    QString notice;
};

QString lastBox(const FakePrompts& prompts)
{
    return prompts.boxes.empty() ? QStringLiteral("<none>") : prompts.boxes.back().text;
}

// The first line of a message whose second line is the file code's own reason.
QString firstLine(const QString& text)
{
    // section with 0, 0 returns the text up to the first newline, or the whole text when there is
    // none.
    return text.section(QLatin1Char('\n'), 0, 0);
}

// Presses Enter on the modal window that opens next.
void enterOnNextModal()
{
    // A zero-delay timer fires only when the event loop next runs, which is inside the modal
    // window's own loop; it therefore has to be queued before the call that opens that window.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return);
    });
}

// The language is read through free functions, not per window, so TearDown switches back to
// English when a check ends in Chinese; otherwise the checks after it would start in Chinese.
class LanguageTexts : public EditingTest
{
protected:
    void TearDown() override
    {
        if (IsChineseLanguage())
            window->widgets().Language->trigger();
    }

    QString menuText(const char* name)
    {
        // A menu gives its title, an action its text; any other object or none gives "<missing>".
        QObject* control = window->findControl(QLatin1String(name));
        if (auto* menu = qobject_cast<QMenu*>(control))
            return menu->title();
        auto* action = qobject_cast<QAction*>(control);
        return action ? action->text() : QStringLiteral("<missing>");
    }

    QString tip(const char* name)
    {
        auto* button = window->findControl<QToolButton>(QLatin1String(name));
        return button ? button->toolTip() : QStringLiteral("<missing>");
    }

    QStringList peqTexts(const char* name)
    {
        auto* peq = find<TMyPEQ>(name);
        QStringList texts;
        // The column headers; the bands' number labels say nothing in words.
        bool number = false;
        // The comma expression lets toInt set number before the test; a label that parses as a
        // whole number, such as "3", is skipped, while "Gain" is kept.
        for (const QLabel* label : peq->findChildren<QLabel*>())
            if (label->text().toInt(&number), !number)
                texts << label->text();
        // The first band's three type entries and its bypass box, in that order after the headers.
        for (int i = 0; i < 3; ++i)
            texts << peq->typeList(0)->itemText(i);
        texts << peq->bypassBox(0)->text();
        return texts;
    }

    QWidget* smallWindow(const QString& title)
    {
        // Only direct children that are windows and whose title matches exactly; null when none
        // does, so the title has to be given in the language shown at the time.
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    // What each text shows now, by name.
    QMap<QString, QString> shownTexts()
    {
        // Every key added here needs a row in the switch check, which compares the number of keys
        // with the number of rows.
        QMap<QString, QString> t;
        for (const char* name : {"ImportFilters", "ExportFilters", "CopyPeq", "ExportCurve",
                                 "ExportReport", "RestoreBackup", "Unit", "ConnectItem",
                                 "RecallItem", "StoreItem", "SettingsItem", "SaveTrace"})
            t[QLatin1String(name)] = menuText(name);
        for (const char* name : {"bnSave", "bnOpen", "bnConnect", "bnHelp"})
            t[QLatin1String(name)] = tip(name);
        for (int panel = 0; panel < 3; ++panel)
            t[QStringLiteral("panel %1").arg(panel)] = window->statusPanelText(panel);
        t[QStringLiteral("peqInAPeq")] = peqTexts("peqInAPeq").join(QLatin1Char('|'));
        t[QStringLiteral("peqOut3Peq")] = peqTexts("peqOut3Peq").join(QLatin1Char('|'));
        // Made fresh on each call, so their titles are the ones set at construction in the current
        // language.
        PeqCopyDialog copy(0);
        t[QStringLiteral("copy title")] = copy.windowTitle();
        FilterExportDialog exporting(0);
        t[QStringLiteral("export title")] = exporting.windowTitle();
        // Slot 0 with an empty reply: the unit reads as off-line, and the first label of the first
        // channel is taken.
        const InstallationReport report =
            BuildInstallationReport(window->model(), 0, {}, QDate(2026, 1, 2));
        t[QStringLiteral("report unit")] = report.unit;
        t[QStringLiteral("report first setting")] = report.channels.at(0).settings.at(0).label;
        t[QStringLiteral("link lost")] = LinkLossReason(LinkError::LINK_NO_REPLY);
        t[QStringLiteral("wrong unit")] = UnitVerdictMessage(UnitVerdict::TypeMismatch);
        t[QStringLiteral("no port")] = PortOpenFailure(QString(), PortOpenError{});
        presetAndFileTexts(t);
        return t;
    }

    // The messages of presets, transfers, backups and files, and the lists that show them.
    void presetAndFileTexts(QMap<QString, QString>& t)
    {
        // This file is never created; the restore and the preset open both get a path that does
        // not exist.
        const QString missing = dir.filePath(QStringLiteral("missing.prs"));
        NoticeHost host;
        TfmProcess progress;
        QTimer tmUpload;
        // With nothing saved, UploadAll raises a box; once slot 0 is marked saved it starts and
        // the progress window's status text is read; Abandon then stops that transfer.
        Transfers transfers{host, progress, tmUpload, nullptr, nullptr};
        transfers.UploadAll();
        t[QStringLiteral("nothing saved")] = lastBox(host.fakePrompts);
        host.model().SetSaved(0, true);
        transfers.UploadAll();
        t[QStringLiteral("upload status")] = progress.statusText();
        transfers.Abandon();
        // Off-line, the restore refuses before it looks at the file.
        host.online = false;
        transfers.RestoreBackup(missing);
        t[QStringLiteral("restore off-line")] = lastBox(host.fakePrompts);
        host.online = true;
        // The confirmation question is recorded and then declined, so the unit is not reset and
        // the last box is the question itself.
        host.fakePrompts.confirmAnswer = false;
        FactoryDefault(host);
        t[QStringLiteral("factory default")] = lastBox(host.fakePrompts);
        host.fakePrompts.files = QStringList{missing};
        OpenPresetFile(host);
        t[QStringLiteral("preset file")] = firstLine(lastBox(host.fakePrompts));
        // Saving makes the program's folder current; the tests after this one read files
        // relative to the one they started in.
        const QString current = QDir::currentPath();
        // The host's prompts still hold the missing file's path, and the captions of both file
        // dialogs are collected below.
        SavePresetFile(host);
        QDir::setCurrent(current);
        t[QStringLiteral("file captions")] = host.fakePrompts.captions.join(QLatin1Char('|'));
        TfmStoreName name(host);
        // Recall mode on slot 2 with the shown prefix; OK makes the host record the notice it
        // would show once the unit acknowledges.
        name.present(nullptr, QStringLiteral("Vocal"), 2, TfmStoreName::Mode::Recall,
                     QStringLiteral("F03 : "));
        name.btnOKClick();
        t[QStringLiteral("recall notice")] = host.notice;
        TfmLockPassWord password(host);
        // A check result of 0 followed by one timer tick raises the password message.
        password.setCheckResult(0);
        password.tmCheckTimer();
        t[QStringLiteral("password")] = lastBox(host.fakePrompts);

        t[QStringLiteral("count")] = PresetNames::Count(3);
        // An empty name gives the default file name with the given extension.
        t[QStringLiteral("file name")] = SafeFileName(QString(), QStringLiteral("prs"));
        QString error;
        // The folder cannot be made because SetUp put a file named blocker where its parent would
        // be; the path in the error is replaced by "%1" so the text does not depend on the
        // temporary folder.
        BackupFolder(dir.filePath(QStringLiteral("blocker/backups")))
            .write(QStringLiteral("u"), PresetBank{}, SavedFlags{}, &error);
        const QString folder = dir.filePath(QStringLiteral("blocker/backups"));
        t[QStringLiteral("backup folder")] = error.replace(folder, QStringLiteral("%1"));

        emit window->unitSession().unitSearchStarted();
        // Read between the two signals, while the search counts as started.
        t[QStringLiteral("start-up")] = window->findChild<StartUpProgress*>()->text();
        emit window->unitSession().unitSearchFailed();
        windowTexts(t);
    }

    // The main window's file messages, the preset list and the port list.
    void windowTexts(QMap<QString, QString>& t)
    {
        // Each message names its file; the file is given as "%1" here.
        const auto shown = [this](const QString& file) {
            // Each message names its file; replacing the path keeps the stored text free of the
            // temporary folder's name.
            return lastBox(prompts).replace(file, QStringLiteral("%1"));
        };
        // A .txt extension is refused, since curves are saved only as .png or .csv.
        const QString curve = dir.filePath(QStringLiteral("curve.txt"));
        prompts.files = QStringList{curve};
        ExportCurve(*window);
        t[QStringLiteral("curve")] = shown(curve);
        // SetUp made this file 2 << 20 bytes long, 2 MiB, which the import rejects as too large.
        const QString big = dir.filePath(QStringLiteral("big.txt"));
        prompts.files = QStringList{big};
        ImportFilters(*window);
        t[QStringLiteral("filter import")] = shown(big);
        const QString unwritable = dir.filePath(QStringLiteral("blocker/x.txt"));
        prompts.files = QStringList{unwritable};
        // This export opens a modal window; the Enter queued here closes it so the call can
        // return.
        enterOnNextModal();
        ExportFilters(*window);
        // Only the part before the file name is kept.
        t[QStringLiteral("filter export")] = shown(unwritable).section(QStringLiteral("%1"), 0, 0);
        t[QStringLiteral("file dialogs")] = prompts.captions.join(QLatin1Char('|'));
        // Cleared so each call of shownTexts finds just the three captions of its own dialogs.
        prompts.captions.clear();

        PresetListWindow* list = window->presets().fmRecallPreset;
        // Row 4 is marked saved, and its name column is then read back with spaces trimmed.
        list->setRowSaved(4);
        list->show();
        t[QStringLiteral("preset list")] =
            list->vledPresetName->horizontalHeaderItem(0)->text() + QLatin1Char('|') +
            list->vledPresetName->horizontalHeaderItem(1)->text() + QLatin1Char('|') +
            list->vledPresetName->item(4, 1)->text().trimmed();
        list->hide();

        // Each root points into the temporary folder; only sim holds a unit, the link made in
        // SetUp, so the window is expected to list exactly one port.
        SerialPortRoots roots;
        roots.devDir = dir.filePath(QStringLiteral("dev")).toStdString();
        roots.sysTtyDir = dir.filePath(QStringLiteral("sys")).toStdString();
        roots.simulatorDir = dir.filePath(QStringLiteral("sim")).toStdString();
        TfmCom com(*window, roots);
        com.show();
        // The label's part after the em dash, trimmed; any other count gives "<no port>".
        t[QStringLiteral("port")] = com.rdCOM->count() == 1
                                        ? com.rdCOM->button(0)->text().section(u'—', 1).trimmed()
                                        : QStringLiteral("<no port>");
        com.hide();
    }

    void SetUp() override
    {
        EditingTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A file where the backups' folder would be, so that folder cannot be made.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        QFile big(dir.filePath(QStringLiteral("big.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 2 << 20 is 2,097,152 bytes, the size the import rejects.
        ASSERT_TRUE(big.resize(2 << 20));
        ASSERT_TRUE(PrepareSimulatorPortFolder(dir.filePath(QStringLiteral("sim")).toStdString()));
        // The simulated unit is a link to /dev/null inside the prepared folder.
        ASSERT_TRUE(
            QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("sim/unit"))));
    }

    QTemporaryDir dir;
};

TEST_F(LanguageTexts, TheWindowsOwnTextsAndMessagesFollowTheSwitch)
{
    const QMap<QString, QString> english = shownTexts();
    window->widgets().Language->trigger();
    ASSERT_TRUE(IsChineseLanguage());
    // The same texts read again after the switch, under the same keys.
    const QMap<QString, QString> chinese = shownTexts();

    const Shown cases[] = {
        {"ImportFilters", "&Import Filters...", "導入濾波器(&I)..."},
        {"ExportFilters", "E&xport Filters...", "導出濾波器(&X)..."},
        {"CopyPeq", "Copy &PEQ...", "複製參量均衡(&P)..."},
        {"ExportCurve", "Export Cur&ve...", "導出曲線(&V)..."},
        {"ExportReport", "Export &Report...", "導出安裝報告(&R)..."},
        {"RestoreBackup", "Restore &Backup...", "恢復備份(&B)..."},
        {"SettingsItem", "&Settings...", "設置(&S)..."},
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
        {"panel 2", "OffLine", "離線"},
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
        {"nothing saved", "No Saving Preset Exist!!", "沒有已存儲的預設！！"},
        {"upload status", "Upload preset now , please wait...", "正在上傳預設，請稍候..."},
        {"restore off-line", "You Must Connect First !!", "請先連接機器！！"},
        {"factory default", "Are you Sure to Reset Unit to Factory Default?",
         "確定要將機器恢復出廠設置嗎？"},
        {"preset file", " The unit type is unmatched!! ", " 文件的機器類型不匹配！！ "},
        {"file captions", "Open|Save As", "打開|另存為"},
        {"recall notice", "Recalled F03 \"\".", "已調用 F03 \"\"。"},
        {"password", "Password Error!!", "密碼錯誤！！"},
        {"count", "3 presets", "3 個預設"},
        {"file name", "preset.prs", "預設文件.prs"},
        {"start-up", "Reading the unit's settings… 1 of 7: looking for the unit",
         "正在讀取機器設置… 第 1 步，共 7 步：正在尋找機器"},
        {"backup folder", "the folder %1 cannot be made", "無法建立文件夾 %1"},
        {"curve", "%1: a curve is saved as a .png picture or a .csv table.",
         "%1：曲線只能保存為 .png 圖片或 .csv 表格。"},
        {"filter import", "%1 is too large to be a filter file.", "%1 太大，不是濾波器文件。"},
        {"filter export", "Cannot write ", "無法寫入 "},
        {"file dialogs", "Export Curve|Import Filters|Export Filters",
         "導出曲線|導入濾波器|導出濾波器"},
        {"preset list", " Number|         Name|Default", " 編號|         名稱|默認"},
        {"port", "simulated unit", "模擬機器"},
    };
    // Each row is checked in both languages, so a text that does not follow the switch fails on
    // one side.
    for (const Shown& c : cases) {
        const QString key = QString::fromUtf8(c.what);
        EXPECT_EQ(english.value(key), QString::fromUtf8(c.english)) << c.what;
        EXPECT_EQ(chinese.value(key), QString::fromUtf8(c.chinese)) << c.what;
    }
    // Equal counts mean no key of shownTexts goes unchecked.
    EXPECT_EQ(chinese.size(), int(std::size(cases)));
    // The PEQ editor's caption stays the caption routine's.
    EXPECT_EQ(CaptionOf(find<TMyPEQ>("peqOut3Peq")), QStringLiteral(" PEQ "));

    window->widgets().Language->trigger();
    ASSERT_FALSE(IsChineseLanguage());
    // Switching back has to give every English text exactly, the whole map compared.
    EXPECT_EQ(shownTexts(), english);
}

// The small windows follow the switch, those made at start-up at once and those made later
// when they are shown, and come back exactly.
TEST_F(LanguageTexts, TheSmallWindowsFollowTheSwitch)
{
    // Built on its first use; from then on it is one of the window's small windows.
    window->widgets().fmLevel.get();
    // Looked up by its English title while the window is still in English.
    QWidget* level = smallWindow(QStringLiteral("Level Meter"));
    ASSERT_NE(level, nullptr);
    const auto buttons = [](QWidget* small) {
        QStringList texts;
        for (const QPushButton* b : small->findChildren<QPushButton*>())
            texts << b->text();
        return texts;
    };

    window->widgets().Language->trigger();
    // Made before the switch, the level window changes its title at once.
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
    later->show();
    EXPECT_EQ(later->windowTitle(), QString::fromUtf8("預設名稱"));
    EXPECT_TRUE(buttons(later).contains(QString::fromUtf8("確定")));
    EXPECT_FALSE(buttons(later).contains(QStringLiteral("OK")));

    window->widgets().Language->trigger();
    EXPECT_EQ(level->windowTitle(), QStringLiteral("Level Meter"));
    // After switching back, both the window made with the main window and the later dialog read
    // English again.
    for (QWidget* small : {name, static_cast<QWidget*>(later)}) {
        EXPECT_EQ(small->windowTitle(), QStringLiteral("Preset Name"));
        EXPECT_TRUE(buttons(small).contains(QStringLiteral("OK")));
    }
    later->hide();
    // Deleted here, since the main window that owns it outlives this check.
    delete later;
}

// The windows of Tools > Settings and File > Restore Backup, and the progress window, which
// has no parent, come in the language chosen, and in English again after switching back.
TEST_F(LanguageTexts, TheSettingsRestoreAndProgressWindowsFollowTheSwitch)
{
    // The presets' part of the window, which answers those menu entries.
    TfmProcess* progress = window->presets().fmProcess;
    // Each modal window is read by a timer queued before its menu entry fires, because the trigger
    // returns only after Escape has closed that window.
    const auto shownTexts = [this, progress] {
        QStringList shown;
        const auto read = [&shown](const char* child) {
            QWidget* modal = QApplication::activeModalWidget();
            // Without a modal window, one placeholder is recorded, and the expected list no longer
            // matches.
            if (!modal) {
                shown << QStringLiteral("<no window>");
                return;
            }
            auto* button = modal->findChild<QAbstractButton*>(QLatin1String(child));
            shown << modal->windowTitle()
                  << (button ? button->text() : QStringLiteral("<missing>"));
            QTest::keyClick(modal, Qt::Key_Escape);
        };
        QTimer::singleShot(0, [&read] { read("cbBackups"); });
        window->widgets().SettingsItem->trigger();
        QTimer::singleShot(0, [&read] { read("btnRestore"); });
        window->widgets().RestoreBackup->trigger();
        progress->show();
        shown << progress->windowTitle() << progress->statusText();
        progress->hide();
        return shown;
    };

    // Two texts per window: title and one button for each dialog, then the progress window's title
    // and status.
    const QStringList english = shownTexts();
    EXPECT_EQ(english, (QStringList{QStringLiteral("Settings"),
                                    QStringLiteral("Back up the unit's presets before they are "
                                                   "replaced\n(download, restore, factory "
                                                   "default, store over a saved preset)"),
                                    QStringLiteral("Restore Backup"), QStringLiteral("&Restore"),
                                    QStringLiteral("Process"), QStringLiteral("download now")}));
    window->widgets().Language->trigger();
    EXPECT_EQ(shownTexts(),
              (QStringList{QString::fromUtf8("設置"),
                           QString::fromUtf8("替換機器的預設之前先備份\n（下傳、恢復備份、恢復出廠"
                                             "設置、覆蓋已存儲的預設）"),
                           QString::fromUtf8("恢復備份"), QString::fromUtf8("恢復(&R)"),
                           QString::fromUtf8("處理中"), QString::fromUtf8("正在下傳")}));
    window->widgets().Language->trigger();
    EXPECT_EQ(shownTexts(), english);
}

// Every English text of the message range has its Chinese text and the other way round, and
// no English text is listed twice (the first would hide the second).
TEST(MessageTexts, EveryTextHasBothLanguagesOnce)
{
    QSet<QString> seen;
    int count = 0;
    // Each number in the message range must have both texts or neither.
    for (int number = kFirstMessageNumber; number <= kLastMessageNumber; ++number) {
        QString english = LoadText(number, false);
        QString chinese = LoadText(number, true);
        EXPECT_EQ(english.isEmpty(), chinese.isEmpty()) << number;
        if (english.isEmpty())
            continue;
        ++count;
        // A text already seen would make the lookup by English text return the earlier number's
        // Chinese.
        EXPECT_FALSE(seen.contains(english)) << number << " " << english.toStdString();
        seen.insert(english);
        // The table writes line breaks as the two characters backslash and n; both sides turn them
        // into real newlines before comparing the lookup with the stored Chinese.
        EXPECT_EQ(ChineseOfMessage(english.replace(QLatin1String("\\n"), QLatin1String("\n"))),
                  chinese.replace(QLatin1String("\\n"), QLatin1String("\n")))
            << number;
    }
    // More than 100 texts, so an empty range does not pass.
    EXPECT_GT(count, 100);
}

// A language switch leaves the session on-line, and the status bar saying so.
TEST_F(LanguageTexts, TheOnLineStateSurvivesTheSwitch)
{
    SilentPty unit;
    window->setSelectedComPort(unit.path());
    window->bnConnectClick();
    // The unit answers up to the version reply, after which the window is on-line.
    UnitAnswersUpToVersion(*window);
    ASSERT_TRUE(window->isOnLine());
    window->widgets().Language->trigger();
    EXPECT_TRUE(window->isOnLine());
    // The word changes with the language while the link stays up.
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("在線"))
        << "the word follows the language";
    window->widgets().Language->trigger();
    EXPECT_TRUE(window->isOnLine());
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("OnLine"));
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
    window->widgets().Language->trigger();
    // The first save writes into the temporary folder; the second path lies under folders that do
    // not exist, so its write fails.
    prompts.files = QStringList{written, missing};
    window->SaveTraceClick();
    window->SaveTraceClick();
    ASSERT_EQ(prompts.boxes.size(), 2u);
    // No frames have been traced, so the count is 0.
    EXPECT_EQ(prompts.boxes[0].text, QString::fromUtf8("已將 0 個數據幀寫入 %1。").arg(written));
    EXPECT_TRUE(
        prompts.boxes[1].text.startsWith(QString::fromUtf8("無法將記錄寫入 %1：").arg(missing)))
        << prompts.boxes[1].text.toStdString();

    window->widgets().Language->trigger();
    prompts.files = QStringList{written};
    window->SaveTraceClick();
    ASSERT_EQ(prompts.boxes.size(), 3u);
    // Back in English, the same save gives the English plural form.
    EXPECT_EQ(prompts.boxes[2].text, QStringLiteral("0 frame(s) written to %1.").arg(written));
}

} // namespace

// The Edit menu, its A/B button and the Compare window follow the switch, and come back in
// English exactly.
TEST_F(LanguageTexts, TheEditMenuAndCompareFollowTheSwitch)
{
    // Both looked up by object name; a null here would make the checks below meaningless.
    auto* edit = window->findChild<QMenu*>(QStringLiteral("Edit"));
    ASSERT_NE(edit, nullptr);
    auto* compare = window->findChild<QAction*>(QStringLiteral("CompareItem"));
    ASSERT_NE(compare, nullptr);
    window->widgets().Language->trigger();
    EXPECT_EQ(edit->title(), QStringLiteral("編輯(&E)"));
    EXPECT_EQ(compare->text(), QStringLiteral("比較(&M)..."));
    QCoreApplication::processEvents(); // the switch's language-change events
    EXPECT_EQ(window->editActions().undoAction()->text(), QStringLiteral("撤銷"));
    {
        // Scoped so the Compare window is destroyed before the switch back.
        CompareWindow shown(window->presets());
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("比較"));
    }
    window->widgets().Language->trigger();
    EXPECT_EQ(edit->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(compare->text(), QStringLiteral("Co&mpare..."));
    QCoreApplication::processEvents();
    // The undo text returns to English after the switch's events are processed.
    EXPECT_EQ(window->editActions().undoAction()->text(), QStringLiteral("Undo"));
}
