// Undo and redo of live edits, and the A/B switch, against the simulated unit: at every
// step the unit holds what the editor shows, and only the parameters that differ are sent.
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"

#include "app/common/RadioGroup.h"
#include "app/editing/EditActions.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Presetfiles.h"
#include "response/Lmyfftdraw.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class UndoE2e : public SessionTest
{
protected:
    EditHistory& history() { return window->editActions().history(); }

    template <typename T> T* find(const char* name)
    {
        auto* control = window->findControl<T>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // The unit holds exactly what the editor shows once the line is quiet.
    ::testing::AssertionResult unitAgrees(UnitOnPty& unit)
    {
        if (WaitUntil([&] { return unit.activeRecord() == window->model().record(); }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the unit and the editor differ";
    }

    // One edit as a person makes it: the control, then a pause that ends the step and lets
    // the line carry it (a newer change replaces one still queued, as it should).
    void edit(UnitOnPty& unit, const std::function<void()>& action)
    {
        action();
        history().closeStep();
        EXPECT_TRUE(unitAgrees(unit));
    }

    void drag(LMyFFTDraw* graph, QPoint from, QPoint to)
    {
        auto send = [&](QEvent::Type type, QPoint at) {
            const Qt::MouseButton button =
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease
                                              ? Qt::NoButton
                                              : Qt::MouseButtons(Qt::LeftButton);
            QMouseEvent event(type, QPointF(at), graph->mapToGlobal(QPointF(at)), button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(graph, &event);
        };
        send(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 8; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / 8);
        send(QEvent::MouseButtonRelease, to);
    }
};

} // namespace

// A sequence of edits undone step by step and redone: the unit follows every step, each
// step costs only its own commands, and a drag is one step.
TEST_F(UndoE2e, EveryStepUndoneAndRedoneLeavesTheUnitEqualToTheEditor)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    EXPECT_FALSE(history().canUndo());
    std::vector<PresetRecord> states{window->model().record()};

    edit(unit, [&] { find<QSlider>("tbInAGain")->setValue(12); });
    states.push_back(window->model().record());
    EXPECT_EQ(history().undoText(), QStringLiteral("Undo MIC Gain"));
    edit(unit, [&] { find<TMyPEQ>("peqOut2Peq")->gainUpDown(1)->click(LUpDown::Up); });
    states.push_back(window->model().record());
    edit(unit, [&] { find<QCheckBox>("cbOut3Sync")->click(); });
    states.push_back(window->model().record());
    edit(unit, [&] { find<RadioGroup>("rgMicFbt")->button(5)->click(); });
    states.push_back(window->model().record());
    LMyFFTDraw* graph = find<LMyFFTDraw>("fftOut1Draw");
    const QPoint band = graph->plotRect().topLeft() + graph->GetBlockPos(1);
    edit(unit, [&] { drag(graph, band, band + QPoint(16, -graph->GetPlotHeight() / 5)); });
    states.push_back(window->model().record());
    ASSERT_NE(states[5], states[4]) << "the drag changed the band";
    ASSERT_TRUE(unitAgrees(unit));

    for (int i = int(states.size()) - 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        const int commands = int(unit.requestsWithoutPolls().size());
        window->editActions().undoAction()->trigger();
        EXPECT_EQ(window->model().record(), states[std::size_t(i)]);
        EXPECT_TRUE(unitAgrees(unit));
        // Each of these steps changed one command's worth (the drag: one band).
        EXPECT_EQ(int(unit.requestsWithoutPolls().size()) - commands, 1);
    }
    EXPECT_FALSE(history().canUndo());

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        window->editActions().redoAction()->trigger();
        EXPECT_EQ(window->model().record(), states[i]);
        EXPECT_TRUE(unitAgrees(unit));
    }
    EXPECT_EQ(find<QSlider>("tbInAGain")->value(), 12) << "the control follows the record";

    // Loading the unit's preset again starts a new history.
    window->widgets().bnConnect->click();
    connectAndLoad(unit);
    EXPECT_FALSE(history().canUndo());
    EXPECT_FALSE(history().canRedo());
}

// The A/B switch: the first switch copies the settings into B; after an edit in B, each
// switch sends only what differs between the two.
TEST_F(UndoE2e, TheABSwitchSendsOnlyWhatDiffersBetweenTheSlots)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    const PresetRecord a = window->model().record();
    QToolButton* ab = window->editActions().abButton();
    ab->click();
    EXPECT_EQ(ab->text(), QStringLiteral("B"));
    edit(unit, [&] { find<QSlider>("tbInAGain")->setValue(20); });
    edit(unit, [&] { find<QSlider>("tbOut1Delay")->setValue(-480); });
    const PresetRecord b = window->model().record();
    ASSERT_TRUE(unitAgrees(unit));

    for (const PresetRecord* want : {&a, &b, &a}) {
        const std::size_t before = unit.requestsWithoutPolls().size();
        ab->click();
        EXPECT_EQ(window->model().record(), *want);
        EXPECT_TRUE(unitAgrees(unit));
        EXPECT_EQ(unit.requestsWithoutPolls().size() - before, 2u) << "gain and delay only";
    }
    EXPECT_EQ(ab->text(), QStringLiteral("A"));
}

// Settings changed off-line are not lost to the unit's on connecting: the user is asked
// once, and each answer does what it says.
TEST_F(UndoE2e, OfflineWorkIsOfferedAfterConnecting)
{
    QTemporaryDir dir;
    for (int choice : {0, 1, 2}) {
        SCOPED_TRACE(choice);
        UnitOnPty& unit = addUnit();
        find<QSlider>("tbInAGain")->setValue(5); // off-line
        find<QSlider>("tbOut1Delay")->setValue(-240);
        const PresetRecord work = window->model().record();
        const QString file = dir.filePath(QStringLiteral("work%1.prs").arg(choice));
        prompts.files = {file};
        prompts.choiceAnswer = choice;
        const std::size_t boxes = prompts.boxes.size();
        connectAndLoad(unit);
        ASSERT_TRUE(WaitUntil([&] { return prompts.boxes.size() > boxes; }));
        EXPECT_TRUE(prompts.boxes.back().startsWith(
            QStringLiteral("The editor's settings were changed while off-line")));
        const PresetRecord unitBefore = unit.activeRecord();
        if (choice == 0) {
            EXPECT_EQ(window->model().record(), work);
            EXPECT_TRUE(unitAgrees(unit));
            EXPECT_EQ(history().undoText(),
                      QStringLiteral("Undo Editor settings before connecting"));
        } else {
            EXPECT_EQ(window->model().record(), unitBefore) << "the window shows the unit's";
            EXPECT_NE(unitBefore.inAGain, work.inAGain);
        }
        EXPECT_EQ(QFile::exists(file), choice == 2);
        if (choice != 0) {
            // Nothing is lost: the work is the next redo.
            EXPECT_EQ(history().redoText(),
                      QStringLiteral("Redo Editor settings before connecting"));
            window->editActions().redoAction()->trigger();
            EXPECT_EQ(window->model().record(), work);
            EXPECT_TRUE(unitAgrees(unit));
        }
        if (choice == 2) {
            PresetFileImage saved{};
            ASSERT_EQ(PresetFiles::ReadPresetFile(QFile::encodeName(file).toStdString(), saved),
                      PresetFiles::Result::Ok);
            EXPECT_EQ(saved, PackFileImage(work));
        }
        window->widgets().bnConnect->click(); // off-line for the next round
        ASSERT_TRUE(WaitUntil([&] { return panel2() == QStringLiteral("OffLine"); }));
    }
}
