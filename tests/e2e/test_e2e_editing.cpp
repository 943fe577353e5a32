// Editing on the pages against the simulated unit: what the editor sends is what the unit
// keeps, so a reconnection loads exactly the edited preset back.
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"

#include "app/common/RadioGroup.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "response/Lmyfftdraw.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

class EditingE2e : public SessionTest
{
protected:
    template <typename T> T* find(const char* name)
    {
        auto* control = window->findControl<T>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Runs one edit and waits until its command has reached the unit, as the next edit of
    // a person at the controls would: a newer parameter change replaces one still queued.
    void edit(UnitOnPty& unit, uint8_t code, const std::function<void()>& action)
    {
        const int before = unit.countOf(code);
        action();
        ASSERT_TRUE(WaitUntil([&] { return unit.countOf(code) > before; }))
            << "command " << int(code) << " never reached the unit";
    }

    void mouse(LMyFFTDraw* graph, QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, QPointF(at), graph->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(graph, &event);
    }
};

TEST_F(EditingE2e, TheUnitKeepsEveryEditAndGivesItBackOnReconnecting)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);

    edit(unit, CM_MCS_GAIN::kCode, [&] { find<QSlider>("tbInAGain")->setValue(12); });
    edit(unit, CM_MCS_LIMIT::kCode, [&] { find<LUpDown>("udInBLimit")->click(LUpDown::Down); });
    edit(unit, CM_MCS_DELAY::kCode, [&] { find<QSlider>("tbOut1Delay")->setValue(-960); });
    edit(unit, CM_MCS_HIGH_PASS::kCode, [&] { find<QSlider>("tbInAHpFreq")->setValue(100); });
    edit(unit, CM_MCS_LOW_PASS::kCode, [&] { find<QSlider>("tbOut3LpFreq")->setValue(40); });
    edit(unit, CM_MCS_GATE::kCode, [&] { find<QSlider>("tbInBGate")->setValue(30); });
    edit(unit, CM_MCS_PEQ::kCode,
         [&] { find<TMyPEQ>("peqOut2Peq")->gainUpDown(1)->click(LUpDown::Up); });
    edit(unit, CM_MCS_ECHO::kCode, [&] { find<QSlider>("tbInAEchoRepeat")->setValue(-12); });
    edit(unit, CM_MCS_RVB_TIME::kCode, [&] { find<QSlider>("tbInARvbTime")->setValue(-77); });
    edit(unit, CM_MCS_BAL::kCode, [&] { find<QSlider>("tbOut2Bal")->setValue(140); });
    edit(unit, CM_MCS_SYNC::kCode, [&] { find<QCheckBox>("cbOut3Sync")->click(); });
    edit(unit, CM_MCS_FBT::kCode, [&] { find<RadioGroup>("rgMicFbt")->button(5)->click(); });
    // And a band dragged on the Main output's graph: up by 6 dB and a few steps higher.
    LMyFFTDraw* graph = find<LMyFFTDraw>("fftOut1Draw");
    const QPoint band = graph->plotRect().topLeft() + graph->GetBlockPos(1);
    edit(unit, CM_MCS_PEQ::kCode, [&] {
        mouse(graph, QEvent::MouseButtonPress, band);
        mouse(graph, QEvent::MouseMove, band + QPoint(12, -graph->GetPlotHeight() / 6));
        mouse(graph, QEvent::MouseButtonRelease, band);
    });
    const PresetRecord edited = window->model().record();
    ASSERT_EQ(unit.activeRecord(), edited);

    window->widgets().bnConnect->click();
    ASSERT_TRUE(WaitUntil([&] { return panel2() == QStringLiteral("OffLine"); }));
    // Forget the edits on this side, so that only the unit can bring them back.
    window->model().ResetToDefault();
    window->RefreshFromModel();
    ASSERT_NE(window->model().record(), edited);

    connectAndLoad(unit);
    EXPECT_EQ(window->model().record(), edited);
    EXPECT_EQ(find<QSlider>("tbInAGain")->value(), 12);
    EXPECT_EQ(find<QSlider>("tbInAGainBackup")->value(), 12);
    EXPECT_EQ(find<QSlider>("tbOut3LpFreq")->value(), 40);
    EXPECT_TRUE(find<QCheckBox>("cbOut3Sync")->isChecked());
    EXPECT_EQ(find<RadioGroup>("rgMicFbt")->itemIndex(), 5);
}

} // namespace
