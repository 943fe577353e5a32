#pragma once

#include "UnitOnPty.h"
#include "app/common/Prompts.h"
#include "app/shell/Fmain.h"
#include "support/WaitUntil.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <vector>

/// Answers the editor's message boxes at once and remembers them; a test may look at the
/// editor while a box is up through onBox.
class ScriptedPrompts : public Prompts
{
public:
    void showInformation(QWidget*, const QString&, const QString& text) override;
    void showError(QWidget*, const QString&, const QString& text) override;
    bool askConfirm(QWidget*, const QString&, const QString& text) override
    {
        boxes.push_back(text);
        return answer ? answer(text) : confirmAnswer;
    }
    int askChoice(QWidget*, const QString&, const QString& text, const QStringList&, int) override
    {
        boxes.push_back(text);
        return choiceAnswer;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return nextFile(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return nextFile();
    }

    std::vector<QString> boxes;
    bool confirmAnswer = true; ///< what every OK/Cancel box answers
    int choiceAnswer = -1;     ///< the button every box of choices answers (-1: closed)
    /// When set, decides each OK/Cancel box by its text instead.
    std::function<bool(const QString&)> answer;
    QStringList files; ///< answers of the file dialogs, first first; none: cancelled
    /// Runs while a box is shown, with its text.
    std::function<void(const QString&)> onBox;

private:
    QString nextFile() { return files.isEmpty() ? QString() : files.takeFirst(); }
};

/// Reply wait times short enough for the silence cases; the poll is held off unless a
/// test wants it.
SessionTimes ShortTimes(int pollInterval = 60000);

/// The lines of the hidden debug log.
QStringList LogLines(const TfmMain& window);

/// The editor's main window with its session, and simulated units on pseudo-terminals.
class SessionTest : public ::testing::Test
{
protected:
    SessionTest();

    /// A new unit on its own pseudo-terminal; it lives as long as the test.
    UnitOnPty& addUnit(UnitSettings settings = UnitSettings());
    /// Picks the unit's port and clicks the connect button.
    void connectTo(UnitOnPty& unit);
    /// How many lines of the debug log read word.
    int logCount(const QString& word) const;
    /// Waits until the fifth PRESET DATA reply since the last connectTo has been handled.
    bool waitForChainEnd(int timeoutMs = 5000);
    /// Connects and waits for the whole start-up chain.
    void connectAndLoad(UnitOnPty& unit);
    /// The editor's status panel 2.
    QString panel2() const { return window->statusPanelText(2); }

    ScriptedPrompts prompts;
    int chunksBeforeConnect = 0; ///< PRESET DATA lines of the log before the last connectTo
    std::list<UnitOnPty> units;  // before the window: the window goes first
    std::unique_ptr<TfmMain> window;
};
