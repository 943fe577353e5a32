// The installation report: its content per channel, and the PDF the File menu writes.
#include "app/shell/InstallationReport.h"
#include "app/support/EditingFixture.h"
#include "app/support/UnitReplies.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// The text the unit sends back to the version request, given as bytes by versionReply; the report
// shows it unchanged as the unit when a reply is passed, and "off-line" when the reply is empty.
const char kVersionReply[] = "4RE VARIZIRO K470";

// Each check runs on the editing fixture's main window; prompts answers its dialogs, so the file a
// dialog returns is whatever prompts.files holds, and every message box raised ends up in
// prompts.boxes.
class InstallationReportTest : public EditingTest
{
protected:
    /// A preset whose every channel differs from NORMAL somewhere, loaded as the unit
    /// would send it, as user preset U03.
    void loadDistinctPreset()
    {
        PresetRecord r = record();
        // Copies exactly seven bytes and no terminator; the report reads the name back as LOUNGE7.
        std::memcpy(r.name.data(), "LOUNGE7", 7);
        r.fbtLevel = 3;
        r.inAHighPass = {0, 0};
        r.inAGate.threshold = 120;
        r.inAGain = 100;
        r.inALimit = 80;
        r.echoDelay = 250;
        r.reverbTime = 40;
        r.effectLevel = 77;
        r.inBHighPass = {18, 61};
        r.inBGain = 60;
        r.inputSelect = 2;
        r.keyShift = 7;
        r.mute = 1;
        r.out1Delay = 480;
        r.micEffect = 0;
        r.out2Gain = 70;
        r.out3HighPass = {18, 61};
        r.out3LowPass = {18, 101};
        r.agc = 20;
        r.sync = 1;
        r.out3Balance = 0;
        r.out4Balance = 50;
        r.out4LowPass = {2, 243};
        r.out4Gain = 0;
        r.out4Peq[1] = PeqBand{30, 170, 28, 2};
        // Only one bit is set, 0x02, which is band 2 of that mask; the report check expects
        // Effect/Aux band 2 bypassed and the Subwoofer's band 2 not, so the masks are not shifted
        // by one channel.
        r.peqBypass = {0, 0, 0, 0, 0x02, 0}; // the fifth mask is the effect output's
        load(r);
        // Slot 6 is the number the checks pass to BuildInstallationReport and see printed as U03;
        // the exported PDF is expected to show U03 for the same slot.
        window->session().currentPresetNumber = 6;
    }

    std::vector<uint8_t> versionReply() const
    {
        // strlen stops at the terminating zero, so the reply is the 17 visible characters with no
        // trailing zero byte.
        return std::vector<uint8_t>(kVersionReply, kVersionReply + std::strlen(kVersionReply));
    }

    // Returns the first setting whose label matches exactly, so a repeated label hides the later
    // ones; an absent label gives "<no Label>", which equals no expected value and names the label
    // in the failure.
    static QString valueOf(const ReportChannel& channel, const QString& label)
    {
        for (const ReportSetting& s : channel.settings)
            if (s.label == label)
                return s.value;
        return QStringLiteral("<no %1>").arg(label);
    }

    /// Runs a poppler tool on a file and returns what it printed.
    static QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        // Waits up to a minute; when the tool cannot be started, this fails and the returned text
        // is empty, so the contains checks that follow fail as well.
        EXPECT_TRUE(process.waitForFinished(60000))
            << tool.toStdString() << " did not run (poppler-utils installed?)";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Found by object name on each call; null when the window has no action of that name, which
    // the PDF check asserts before triggering it.
    QAction* exportReport() { return window->findChild<QAction*>(QStringLiteral("ExportReport")); }

    // A fresh empty folder per check, removed with the fixture, so the listings of its files see
    // only what the export left there.
    QTemporaryDir dir;
};

TEST_F(InstallationReportTest, HoldsEveryChannelWithThePagesTexts)
{
    loadDistinctPreset();
    const InstallationReport report =
        BuildInstallationReport(window->model(), 6, versionReply(), QDate(2026, 3, 9));
    EXPECT_EQ(report.presetNumber, QStringLiteral("U03"));
    EXPECT_EQ(report.presetName, QStringLiteral("LOUNGE7"));
    EXPECT_EQ(report.unit, QStringLiteral("4RE VARIZIRO K470"));
    EXPECT_EQ(report.date, QStringLiteral("2026-03-09"));

    const char* const names[] = {"MIC", "MUSIC", "Main L/R", "Center", "Subwoofer", "Effect/Aux"};
    // Expected band counts in channel order: 7 for MIC, 5 for MUSIC, 3 for each output.
    const std::size_t bands[] = {7, 5, 3, 3, 3, 3};
    ASSERT_EQ(report.channels.size(), 6u);
    for (std::size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(report.channels[c].channel, int(c));
        EXPECT_EQ(report.channels[c].name, QLatin1String(names[c]));
        EXPECT_EQ(report.channels[c].bands.size(), bands[c]) << names[c];
    }

    struct Row
    {
        int channel;
        const char* label;
        const char* value;
    };
    const Row rows[] = {
        {0, "FBT", "Level 3"},
        {0, "Low Cut", "Bypass"},
        {0, "Gate", "-30.0dB"},
        {0, "Level", "+5dB"},
        {0, "Limit", "-5.0dB"},
        {0, "Echo Delay", "250 ms"},
        {0, "Time", "40ms"},
        {0, "Effect Level", "77"},
        {1, "Low Cut", "80.6Hz"},
        {1, "Level", "-15dB"},
        {1, "Select", "BGM"},
        {1, "Key", "+2"},
        {1, "Mute (Mic and Music)", "On"},
        {2, "Balance", "+000"},
        {2, "Delay", "10.000 ms / 3.440 M"},
        {3, "Mic Effect", "Off"},
        {3, "Level", "-10dB"},
        {4, "LowCut", "80.6Hz"},
        {4, "HighCut", "203.1Hz"},
        {4, "AGC", "-10.0dB"},
        {4, "Sync", "On"},
        {4, "Balance", "-100"},
        {5, "Balance", "-050"},
        {5, "Reverb HiCut", "5.40K"},
        {5, "Level", "-60dB"},
    };
    // Each row looks up one label on one channel; the failure message names the channel and the
    // label.
    for (const Row& row : rows)
        EXPECT_EQ(valueOf(report.channels[std::size_t(row.channel)], QLatin1String(row.label)),
                  QLatin1String(row.value))
            << names[row.channel] << " " << row.label;

    // Index 1 holds band number 2, as the next check shows.
    const ReportBand& aux = report.channels[5].bands[1];
    EXPECT_EQ(aux.number, 2);
    EXPECT_EQ(aux.type, QStringLiteral("High Shelf"));
    EXPECT_EQ(aux.frequency, QStringLiteral("1.00KHz"));
    EXPECT_EQ(aux.gain, QStringLiteral("3dB"));
    EXPECT_TRUE(aux.bypassed);
    EXPECT_FALSE(report.channels[4].bands[1].bypassed); // not the subwoofer's mask

    // Slot 0 with no reply: the unit text falls back to "off-line".
    EXPECT_EQ(BuildInstallationReport(window->model(), 0, {}, QDate(2026, 1, 1)).unit,
              QStringLiteral("off-line"));
}

TEST_F(InstallationReportTest, FileMenuWritesAPdfPagePerChannelWithItsGraph)
{
    loadDistinctPreset();
    const QString path = dir.filePath(QStringLiteral("lounge.pdf"));
    prompts.files = {path};
    ASSERT_NE(exportReport(), nullptr);
    exportReport()->trigger();
    // No message box means the export reported no failure.
    EXPECT_TRUE(prompts.boxes.empty());
    ASSERT_TRUE(QFile::exists(path));

    // The "-" argument makes pdftotext print the text to standard output rather than to a file.
    const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char* name : {"MIC", "MUSIC", "Main L/R", "Center", "Subwoofer", "Effect/Aux"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(text.contains(QStringLiteral("LOUNGE7")));
    EXPECT_TRUE(text.contains(QStringLiteral("U03")));
    EXPECT_TRUE(text.contains(QStringLiteral("off-line")));
    EXPECT_TRUE(text.contains(QStringLiteral("10.000 ms / 3.440 M")));
    // The menu action stamps the report with the day it runs, so the check compares with today's
    // date.
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(Qt::ISODate)));

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // Six pages, one per channel in the list above.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))))
        << info.toStdString();
    // One image per page: every channel's response graph made it onto paper.
    const QStringList images =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    // Counts the lines of the image list that contain " image ", one per embedded picture; six in
    // all matches the six pages.
    int pagesWithImage = 0;
    for (const QString& line : images)
        pagesWithImage += line.contains(QStringLiteral(" image ")) ? 1 : 0;
    EXPECT_EQ(pagesWithImage, 6);
}

TEST_F(InstallationReportTest, OnLineTheReportNamesTheUnit)
{
    // The window connects to a pseudo-terminal; UnitReplies feeds the ID type reply and then the
    // version reply, after which the window counts as on-line.
    SilentPty unit;
    window->setSelectedComPort(unit.path());
    window->bnConnectClick();
    UnitReplies(*window, REPLY_ID_TYPE);
    UnitReplies(*window, REPLY_VERSION, versionReply());
    ASSERT_TRUE(window->isOnLine());
    const QString path = dir.filePath(QStringLiteral("unit.pdf"));
    prompts.files = {path};
    exportReport()->trigger();
    const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("4RE VARIZIRO K470")));
    EXPECT_FALSE(text.contains(QStringLiteral("off-line")));

    // The reply of a unit from an earlier session says nothing once the line is gone.
    window->Disconnect();
    // Set again before this export; the same file is written over.
    prompts.files = {path};
    exportReport()->trigger();
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                    .contains(QStringLiteral("off-line")));
}

TEST_F(InstallationReportTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    // The parent folder does not exist, so the write has to fail.
    const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
    prompts.files = {path};
    exportReport()->trigger();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(path)) << prompts.boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // The failed export leaves no partial or temporary file in the folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Cancelling the dialog writes nothing and asks nothing more.
    prompts.files.clear();
    exportReport()->trigger();
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// A disk that fills up part way through: the file size limit makes the writes after the
// first few kilobytes fail, as a full disk would, while the dialog's file could be opened.
TEST_F(InstallationReportTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWas)
{
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the report of last week");
    old.close();

    // Lowers the soft file-size limit to 4096 bytes; the signal sent on passing it is ignored, so
    // the process is not killed and the write just fails instead.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    prompts.files = {path};
    exportReport()->trigger();
    // The limit and the signal handler are put back before any of the checks below can end the
    // test.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // One box naming the file, the old content unchanged byte for byte, and no other file beside
    // it.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(path)) << prompts.boxes[0].text.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the report of last week"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

} // namespace
