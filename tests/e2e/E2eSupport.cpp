/*
 * Supplies the scripted prompts, short timings and session fixture that the end-to-end tests
 * share. Every information or error box is recorded and handed to onBox. The fixture builds the
 * main window around those prompts, keeps its simulated units, and connects by choosing a port and
 * clicking connect. It notes how many PRESET DATA log lines existed before each connect, so
 * waitForChainEnd counts only that connection's five replies.
 */
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QToolButton>

void ScriptedPrompts::showInformation(QWidget*, const QString&, const QString& text)
{
    boxes.push_back(text);
    if (onBox)
        onBox(text);
}

void ScriptedPrompts::showError(QWidget*, const QString&, const QString& text)
{
    boxes.push_back(text);
    if (onBox)
        onBox(text);
}

// A 20 ms wait for scan, reply and recall lets silent-unit cases time out quickly. The poll
// interval is left to the caller.
SessionTimes ShortTimes(int pollInterval)
{
    SessionTimes times;
    times.scanWait = 20;
    times.replyWait = 20;
    times.recallWait = 20;
    times.pollInterval = pollInterval;
    return times;
}

QStringList LogLines(const TfmMain& window)
{
    const QString text = window.widgets().Memo->toPlainText();
    // An empty memo yields an empty list, because split would otherwise return one empty line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

SessionTest::SessionTest() : window(std::make_unique<TfmMain>(prompts))
{}

UnitOnPty& SessionTest::addUnit(UnitSettings settings)
{
    units.emplace_back(std::move(settings));
    return units.back();
}

void SessionTest::connectTo(UnitOnPty& unit)
{
    // Counted before the click, so replies from an earlier connection do not count towards this
    // one.
    chunksBeforeConnect = logCount(QStringLiteral("PRESET DATA"));
    window->setSelectedComPort(unit.path());
    window->widgets().bnConnect->click();
}

int SessionTest::logCount(const QString& word) const
{
    return int(LogLines(*window).count(word));
}

bool SessionTest::waitForChainEnd(int timeoutMs)
{
    return WaitUntil(
        [&] { return logCount(QStringLiteral("PRESET DATA")) >= chunksBeforeConnect + 5; },
        timeoutMs);
}

void SessionTest::connectAndLoad(UnitOnPty& unit)
{
    connectTo(unit);
    // On timeout the whole debug log is printed, comma-joined, to show where the chain stopped.
    ASSERT_TRUE(waitForChainEnd()) << LogLines(*window).join(QLatin1Char(',')).toStdString();
    ASSERT_EQ(panel2(), QStringLiteral("OnLine"));
}
