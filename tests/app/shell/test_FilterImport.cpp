// Import Filters and Export Filters on the main window, driven with keys as a user does.
#include "app/pages/MainWidgets.h"
#include "app/shell/FilterExport.h"
#include "app/shell/FilterImportDialog.h"
#include "app/support/EditingFixture.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Scales.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const char* const kAutoEq = "Preamp: -6.4 dB\n"
                            "Filter 1: ON LSC Fc 105 Hz Gain 6.4 dB Q 0.70\n"
                            "Filter 2: ON PK Fc 8865 Hz Gain 4.9 dB Q 1.30\n"
                            "Filter 3: ON PK Fc 1 275 Hz Gain -5,4 dB Q 2,00\n"
                            "Filter 4: OFF PK Fc 300 Hz Gain 2.0 dB Q 1.00\n"
                            "Filter 5: ON PK Fc 600 Hz Gain 14.0 dB Q 1.00\n"
                            "Filter 6: ON LP Fc 18000 Hz\n"
                            "Convolution: room.wav\n";

class FilterImport : public EditingTest
{
protected:
    QTemporaryDir dir;

    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QAction* action(const char* name)
    {
        auto* a = window->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    /// Triggers a menu item whose window is modal and runs act on that window inside its
    /// own event loop; a deadline closes it so that a failing test cannot hang the run.
    template <typename Dialog>
    bool whileModal(const char* item, const std::function<void(Dialog&)>& act)
    {
        bool seen = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (!dialog)
                return;
            QTimer::singleShot(10000, dialog, &QDialog::reject);
            act(*dialog);
        });
        action(item)->trigger();
        return seen;
    }

    std::vector<PeqBand> bandsOf(int group, int number, int count)
    {
        std::vector<PeqBand> out;
        for (int b = 0; b < count; ++b)
            out.push_back(window->model().peqBand(group, number, b));
        return out;
    }
};

bool Same(const PeqBand& a, const PeqBand& b)
{
    return a.gain == b.gain && a.freq == b.freq && a.q == b.q && a.type == b.type;
}

// Enter applies the reviewed bands: the model holds them, the PEQ editor shows them, every
// band goes to the unit appended (none replaces another on a busy line), the bands the file
// does not fill go flat, and every line not used is listed with why.
TEST_F(FilterImport, EnterAppliesTheReviewedBandsToTheChannel)
{
    prompts.files = {write("autoeq.txt", kAutoEq)};
    std::vector<PeqBand> reviewed;
    int unusedRows = 0;
    QString firstWhy;
    ASSERT_TRUE(whileModal<FilterImportDialog>("ImportFilters", [&](FilterImportDialog& d) {
        reviewed = d.bands();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("tbImportBands"));
        auto* unused = d.findChild<QTableWidget*>(QStringLiteral("tbImportUnused"));
        EXPECT_EQ(table->rowCount(), 7);
        EXPECT_TRUE(table->item(0, 0)->text().startsWith(QStringLiteral("line 2:")));
        EXPECT_EQ(table->item(0, 1)->text(), BandText(0, reviewed[0]));
        EXPECT_TRUE(table->item(0, 3)->text().endsWith(QStringLiteral(" dB")));
        const QString summary = d.findChild<QLabel*>(QStringLiteral("lbImportSummary"))->text();
        EXPECT_TRUE(summary.contains(QStringLiteral("-6.4 dB"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("whole curve"))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("headroom"))) << summary.toStdString();
        unusedRows = unused->rowCount();
        firstWhy = unused->item(0, 2)->text();
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    ASSERT_EQ(reviewed.size(), 7u);
    EXPECT_EQ(unusedRows, 4); // OFF, 14 dB, LP, Convolution
    EXPECT_TRUE(firstWhy.contains(QStringLiteral("off"))) << firstWhy.toStdString();
    EXPECT_EQ(reviewed[0].type, 1);
    EXPECT_EQ(reviewed[1].type, 0);
    EXPECT_EQ(reviewed[2].gain, 13); // -5.4 dB on the half-dB steps: -5.5 dB
    for (std::size_t r = 3; r < 7; ++r)
        EXPECT_EQ(reviewed[r].gain, 24) << r;

    const std::vector<PeqBand> after = bandsOf(0, 0, 7);
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_TRUE(Same(after[r], reviewed[r])) << r;
        EXPECT_FALSE(window->model().peqBypass(0, 0, int(r)));
    }
    const std::vector<SentCommand> sent = window->sentWith(CM_MCS_PEQ::kCode);
    ASSERT_EQ(sent.size(), 7u);
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_TRUE(sent[r].append);
        const CM_MCS_PEQ expected(1, 0, 0, int(r), reviewed[r].gain, reviewed[r].freq,
                                  reviewed[r].q, reviewed[r].type, false);
        EXPECT_EQ(sent[r].data, expected.data) << r;
    }
    auto* peq = find<TMyPEQ>("peqInAPeq");
    EXPECT_DOUBLE_EQ(peq->GetGainValue(1), Scales::DbOfPeqGainCode(reviewed[1].gain));
    EXPECT_EQ(peq->GetTypeValue(0), 1);
    EXPECT_EQ(Scales::IndexOfFrequency(peq->GetFreqValue(2)), reviewed[2].freq);
}

// Escape leaves everything as it was; so does a file that cannot be read, which says why.
TEST_F(FilterImport, EscapeAndUnreadableFilesChangeNothing)
{
    const std::vector<PeqBand> before = bandsOf(0, 0, 7);
    prompts.files = {write("autoeq.txt", kAutoEq)};
    ASSERT_TRUE(whileModal<FilterImportDialog>(
        "ImportFilters", [](FilterImportDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
    prompts.files = {dir.filePath(QStringLiteral("missing.txt"))};
    action("ImportFilters")->trigger();
    const std::vector<PeqBand> after = bandsOf(0, 0, 7);
    for (std::size_t r = 0; r < 7; ++r)
        EXPECT_TRUE(Same(after[r], before[r])) << r;
    EXPECT_TRUE(window->sent.empty());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(QStringLiteral("missing.txt")));
}

// The channel is chosen in the review with the arrow keys; the subwoofer keeps its bands
// below 300.8 Hz, and a file without any usable filter cannot be applied.
TEST_F(FilterImport, TheChannelIsChosenInTheReview)
{
    const std::vector<PeqBand> micBefore = bandsOf(0, 0, 7);
    window->widgets().pcMenuTab->setCurrentWidget(
        window->widgets().tsMusic); // the review starts on this page's
    prompts.files = {write("apo.txt", "Filter 1: ON PK Fc 100 Hz Gain -3 dB Q 1.41\n"
                                      "Filter 2: ON PK Fc 2000 Hz Gain 3 dB Q 1.41\n")};
    int unusedOnSub = -1;
    ASSERT_TRUE(whileModal<FilterImportDialog>("ImportFilters", [&](FilterImportDialog& d) {
        auto* channel = d.findChild<QComboBox*>(QStringLiteral("cbImportChannel"));
        channel->setFocus();
        EXPECT_EQ(d.channel(), 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(channel, Qt::Key_Down);
        EXPECT_EQ(d.channel(), 4);
        unusedOnSub = int(d.plan().unused.size());
        QTest::keyClick(channel, Qt::Key_Up);
        EXPECT_EQ(d.channel(), 3);
        QTest::keyClick(channel, Qt::Key_Return);
    }));
    EXPECT_EQ(unusedOnSub, 1); // 2 kHz is above the subwoofer's bands
    const std::vector<PeqBand> center = bandsOf(1, 1, 3);
    EXPECT_EQ(center[0].freq, Scales::IndexOfFrequency(100));
    EXPECT_EQ(center[1].freq, Scales::IndexOfFrequency(2000));
    EXPECT_EQ(center[2].gain, 24);
    const std::vector<PeqBand> micAfter = bandsOf(0, 0, 7);
    for (std::size_t r = 0; r < 7; ++r)
        EXPECT_TRUE(Same(micAfter[r], micBefore[r])) << r;

    prompts.files = {write("none.txt", "Filter 1: ON LP Fc 100 Hz\n")};
    bool okEnabled = true;
    ASSERT_TRUE(whileModal<FilterImportDialog>("ImportFilters", [&](FilterImportDialog& d) {
        okEnabled = d.findChild<QWidget*>(QStringLiteral("btnOK"))->isEnabled();
        QTest::keyClick(&d, Qt::Key_Return);
        if (d.isVisible())
            QTest::keyClick(&d, Qt::Key_Escape);
    }));
    EXPECT_FALSE(okEnabled);
}

// Export writes the chosen channel (the page shown, unless chosen otherwise) in the chosen
// format; importing the file gives back the
// same bands.
TEST_F(FilterImport, ExportedFilesImportAsTheSameBands)
{
    window->widgets().pcMenuTab->setCurrentWidget(window->widgets().tsMain);
    for (int format = 0; format < 2; ++format) {
        // Distinct bands on Main L/R, set as edits would.
        window->model().SetPeqBand(1, 0, 0, PeqBand{30, 60, 40, 1}, false);
        window->model().SetPeqBand(1, 0, 1, PeqBand{14, 175, 33, 0}, false);
        window->model().SetPeqBand(1, 0, 2, PeqBand{44, 250, 12, 2}, false);
        const std::vector<PeqBand> before = bandsOf(1, 0, 3);
        const QString path =
            dir.filePath(format ? QStringLiteral("main.yml") : QStringLiteral("main.txt"));
        prompts.files = {path};
        ASSERT_TRUE(whileModal<FilterExportDialog>("ExportFilters", [&](FilterExportDialog& d) {
            auto* channel = d.findChild<QComboBox*>(QStringLiteral("cbExportChannel"));
            auto* kind = d.findChild<QComboBox*>(QStringLiteral("cbExportFormat"));
            EXPECT_EQ(channel->currentIndex(), 2); // the page shown
            kind->setFocus();
            if (format)
                QTest::keyClick(kind, Qt::Key_Down);
            QTest::keyClick(kind, Qt::Key_Return);
        }));
        ASSERT_TRUE(QFile::exists(path));
        // Flatten the channel, then import the file onto it.
        for (int b = 0; b < 3; ++b)
            window->model().SetPeqBand(1, 0, b, PeqBand{24, 100, 10, 0}, false);
        prompts.files = {path};
        ASSERT_TRUE(whileModal<FilterImportDialog>("ImportFilters", [](FilterImportDialog& d) {
            EXPECT_EQ(d.channel(), 2);
            QTest::keyClick(&d, Qt::Key_Return);
        }));
        const std::vector<PeqBand> after = bandsOf(1, 0, 3);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(after[r].gain, before[r].gain) << format << " band " << r;
            EXPECT_EQ(after[r].freq, before[r].freq) << format << " band " << r;
            EXPECT_EQ(after[r].type, before[r].type) << format << " band " << r;
            if (before[r].type == 0) {
                EXPECT_EQ(after[r].q, before[r].q) << format << " band " << r;
            }
        }
    }
}

} // namespace
