// File dialogs open in the folder last used for their kind of file (the documents folder
// the first time, never the program's own), remember it across runs, and offer a name
// made from the preset's.
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/shell/Fmain.h"
#include "app/shell/UserSettings.h"
#include "app/support/FakePrompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A home of the test's own with a documents folder in it, so that the first dialogs open
// somewhere known and the user's own folders stay untouched.
class FileFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            saved.push_back({name, qgetenv(name)});
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        documents = home.filePath(QStringLiteral("Documents"));
        ASSERT_EQ(FileFolders::Documents(), documents);
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            qputenv(name, value);
        QDir::setCurrent(QCoreApplication::applicationDirPath());
    }

    QString folder(const char* name) const
    {
        QDir(home.path()).mkpath(QLatin1String(name));
        return home.filePath(QLatin1String(name));
    }

    QTemporaryDir home;
    QString documents;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(FileFoldersTest, EachKindOfFileOpensWhereItWasLastUsedAndRemembersItAcrossRuns)
{
    FakePrompts prompts;
    auto window = std::make_unique<TfmMain>(prompts);
    window->model().SetPresetName("Duet/2 ");

    // First time: the documents folder, with a name made from the preset's.
    const QString presets = folder("customer");
    prompts.files = {presets + QStringLiteral("/room1.prs")};
    QTest::mouseClick(window->widgets().bnSave, Qt::LeftButton);
    ASSERT_EQ(prompts.starts.size(), 1);
    EXPECT_EQ(prompts.starts.last(), documents + QStringLiteral("/Duet_2.prs"));
    EXPECT_TRUE(QFileInfo::exists(presets + QStringLiteral("/room1.prs")));
    // The program's folder is made current after saving; the next dialog still opens
    // where the user was.
    prompts.files = {QString()};
    QTest::mouseClick(window->widgets().bnOpen, Qt::LeftButton);
    EXPECT_EQ(prompts.starts.last(), presets);

    // Another kind of file keeps its own folder.
    prompts.files = {QString()};
    window->widgets().SaveTrace->trigger();
    EXPECT_EQ(prompts.starts.last(), documents);
    const QString traces = folder("traces");
    prompts.files = {traces + QStringLiteral("/t.txt")};
    window->widgets().SaveTrace->trigger();
    prompts.files = {QString()};
    window->widgets().Save->trigger();
    EXPECT_EQ(prompts.starts.last(), presets + QStringLiteral("/Duet_2.prs"));

    // Kept in the settings and given back to the next run's dialogs.
    const QString file = home.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        WriteChoices(settings, CurrentChoices(*window));
    }
    window.reset();
    FakePrompts next;
    window = std::make_unique<TfmMain>(next);
    QSettings settings(file, QSettings::IniFormat);
    ApplyChoices(*window, nullptr, ReadChoices(settings));
    next.files = {QString(), QString()};
    window->widgets().Open->trigger();
    window->widgets().SaveTrace->trigger();
    EXPECT_EQ(next.starts, QStringList({presets, traces}));

    // A folder that is gone since: the documents folder again.
    ASSERT_TRUE(QDir(presets).removeRecursively());
    next.files = {QString()};
    window->widgets().Open->trigger();
    EXPECT_EQ(next.starts.last(), documents);
}

TEST_F(FileFoldersTest, TheOfferedNameIsTheTrimmedPresetNameMadeSafe)
{
    const struct
    {
        const char* name;
        const char* detail;
        const char* offered;
    } cases[] = {
        {"NORMAL ", "", "NORMAL.prs"},
        {"  Duet", "Main L/R", "Duet - Main L_R.prs"},
        {"a:b*c?", "", "a_b_c_.prs"},
        {"<\"|>\\", "", "_____.prs"},
        {"..x", "", "__x.prs"},
        {"       ", "", "preset.prs"},
        {"tab\there", "", "tab_here.prs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.name), QStringLiteral("prs"),
                               QString::fromUtf8(c.detail)),
                  QString::fromUtf8(c.offered))
            << c.name;
}

// The real dialogs, as the user meets them: opened in the kind's folder with the name
// offered, and never in the program's folder even though it is the current one.
TEST_F(FileFoldersTest, TheDialogOpensInTheKindsFolderWithTheNameOfferedAndEnterSavesThere)
{
    QtPrompts prompts;
    const QString reports = folder("reports");
    prompts.folders().setLast(FileKind::Reports, reports);
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    QString shownFolder;
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        offered = name->text();
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString path = prompts.saveFile(
        nullptr, FileKind::Reports, QStringLiteral("Export Report"),
        QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf"), QStringLiteral("Duet.pdf"));
    EXPECT_EQ(shownFolder, reports);
    EXPECT_EQ(offered, QStringLiteral("Duet.pdf"));
    EXPECT_EQ(path, reports + QStringLiteral("/Duet.pdf"));

    // A kind never used yet, and a dialog asked for without a kind: the documents folder.
    for (const bool withKind : {true, false}) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownFolder = dialog->directory().absolutePath();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        const QString none =
            withKind
                ? prompts.openFile(nullptr, FileKind::Curves, QStringLiteral("Open"),
                                   QStringLiteral("*.csv"))
                : prompts.openFileName(nullptr, QStringLiteral("Open"), QStringLiteral("*.csv"));
        EXPECT_TRUE(none.isEmpty());
        EXPECT_EQ(shownFolder, documents) << withKind;
        EXPECT_NE(shownFolder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
    }
    EXPECT_TRUE(prompts.folders().last(FileKind::Curves).isEmpty()); // cancelled: nothing kept
}

} // namespace
