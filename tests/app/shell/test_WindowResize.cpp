// A main window larger than its design: the graphs and PEQ editors take the room, nothing
// overlaps, the markers are still grabbed where they are drawn, and the design comes back.
#include "app/common/RadioGroup.h"
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/pages/PageBuilder.h"
#include "app/support/EditingFixture.h"
#include "app/support/PageControls.h"
#include "controls/Mypeq.h"
#include "response/GraphGeometry.h"
#include "response/Lmyfftdraw.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QMap>
#include <QMouseEvent>
#include <QTabWidget>

namespace {

constexpr QSize kDesign(897, 652);

void settle(QWidget* window)
{
    QApplication::processEvents();
    window->layout()->activate();
    QApplication::processEvents();
}

using Geometries = QMap<QString, QRect>;

// Shows each channel page in turn and takes where its controls are.
QList<Geometries> channelPages(TfmMain& window, QList<QList<QWidget*>>* controls = nullptr)
{
    QList<Geometries> pages;
    for (int i = 0; i < 7; ++i) {
        window.widgets().pcMenuTab->setCurrentIndex(i);
        settle(&window);
        QWidget* page = window.widgets().pcMenuTab->widget(i);
        QList<QWidget*> panels;
        CollectPageControls(page, panels);
        QList<QWidget*> placed;
        for (QWidget* panel : panels)
            CollectPageControls(panel, placed);
        Geometries g;
        for (QWidget* c : placed)
            g[c->objectName()] = OnPage(c, page);
        pages << g;
        if (controls)
            *controls << placed;
    }
    return pages;
}

// The placing rule on its own: the graph takes the room (sharing the width with an editor
// beside it), controls right of a grown part follow its right edge, controls below the
// graph's row its bottom edge, and a smaller page changes nothing.
TEST(StretchPlanTest, GrownPartsAndTheControlsThatFollowThem)
{
    using PageBuilder::StretchPlan;
    const StretchPlan stacked{QRect(8, 28, 641, 211), QRect(8, 245, 490, 218)};
    EXPECT_EQ(stacked.graphAt(100, 50), QRect(8, 28, 741, 261));
    EXPECT_EQ(stacked.peqAt(100, 50), QRect(8, 295, 590, 218));
    const struct
    {
        QRect design;
        QRect placed;
    } controls[] = {
        {QRect(658, 28, 212, 211), QRect(758, 28, 212, 211)}, // right of the graph
        {QRect(506, 245, 91, 218), QRect(606, 295, 91, 218)}, // right of the editor, below
        {QRect(658, 28, 66, 440), QRect(758, 28, 66, 440)},   // right of both, full height
        {QRect(8, 470, 50, 20), QRect(8, 520, 50, 20)},       // below the graph's row only
        {QRect(2, 2, 4, 4), QRect(2, 2, 4, 4)},               // above and left: stays
    };
    for (const auto& c : controls)
        EXPECT_EQ(stacked.controlAt(c.design, 100, 50), c.placed) << c.design.x();

    const StretchPlan sideBySide{QRect(8, 28, 392, 200), QRect(408, 28, 464, 130)};
    EXPECT_EQ(sideBySide.graphAt(101, 40), QRect(8, 28, 442, 240));
    EXPECT_EQ(sideBySide.peqAt(101, 40), QRect(458, 28, 515, 130));
    EXPECT_EQ(sideBySide.controlAt(QRect(622, 236, 156, 232), 101, 40), QRect(622, 276, 156, 232));

    EXPECT_EQ(stacked.graphAt(-5, -5), stacked.graph);
    EXPECT_EQ(stacked.peqAt(-5, -5), stacked.peq);
    EXPECT_EQ(stacked.controlAt(QRect(658, 28, 212, 211), -5, -5), QRect(658, 28, 212, 211));
}

class WindowResize : public EditingTest
{
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        window->show();
        settle(window.get());
    }
};

TEST_F(WindowResize, TheDesignSizeIsTheDefaultAndTheSmallest)
{
    EXPECT_EQ(window->size(), kDesign);
    EXPECT_EQ(window->minimumSize(), kDesign);
    window->resize(600, 400);
    settle(window.get());
    EXPECT_EQ(window->size(), kDesign);
}

// At one and a half times the design size every graph and PEQ editor is larger, every
// control stays on its page clear of the others; back at the design size each control is
// where it was, the graphs at their design sizes.
TEST_F(WindowResize, GraphsAndPeqEditorsTakeTheRoomAndGiveItBack)
{
    const QList<Geometries> design = channelPages(*window);
    EXPECT_EQ(design[2].value(QStringLiteral("fftInADraw")).size(), QSize(641, 211));
    EXPECT_EQ(design[3].value(QStringLiteral("fftOut4Draw")).size(), QSize(392, 200));
    EXPECT_EQ(design[6].value(QStringLiteral("peqOut3Peq")).size(), QSize(440, 140));

    window->resize(kDesign * 1.5);
    settle(window.get());
    QList<QList<QWidget*>> controls;
    const QList<Geometries> large = channelPages(*window, &controls);
    for (int i = 0; i < 7; ++i) {
        QWidget* page = window->widgets().pcMenuTab->widget(i);
        const QList<QWidget*>& placed = controls[i];
        for (QWidget* c : placed) {
            const QString name = c->objectName();
            const QRect was = design[i].value(name);
            const QRect now = large[i].value(name);
            EXPECT_TRUE(page->rect().contains(now)) << name.toStdString() << " leaves its page";
            if (qobject_cast<LMyFFTDraw*>(c)) {
                EXPECT_GT(now.width(), was.width()) << name.toStdString();
                EXPECT_GT(now.height(), was.height()) << name.toStdString();
            } else if (qobject_cast<TMyPEQ*>(c)) {
                EXPECT_GT(now.width(), was.width()) << name.toStdString();
            } else {
                EXPECT_EQ(now.size(), was.size()) << name.toStdString();
            }
        }
        for (int a = 0; a < placed.size(); ++a)
            for (int b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(OnPage(placed[a], page).intersects(OnPage(placed[b], page)))
                    << placed[a]->objectName().toStdString() << " overlaps "
                    << placed[b]->objectName().toStdString();
    }

    window->resize(kDesign);
    settle(window.get());
    EXPECT_EQ(channelPages(*window), design);
}

// The graph maps values through its own size: on a larger window a press on a band's drawn
// marker takes that band, and the marker is drawn where the press lands.
TEST_F(WindowResize, ABandIsGrabbedAtItsDrawnMarkerOnALargerGraph)
{
    window->resize(kDesign * 1.5);
    window->widgets().pcMenuTab->setCurrentWidget(window->widgets().tsMic);
    settle(window.get());
    auto* mic = find<LMyFFTDraw>("fftInADraw");
    ASSERT_GT(mic->width(), 641);
    const QImage drawn = mic->grab().toImage();
    for (int band : {2, 3, 4, 5, 6}) {
        using namespace GraphGeometry;
        const GraphBlock& b = mic->block(band);
        const QPoint centre =
            mic->plotRect().topLeft() +
            QPoint(TruncatePixel(ScreenX(b.x, mic->XMin(), mic->XMax(), mic->GetPlotWidth())),
                   TruncatePixel(ScreenY(b.y, mic->YMin(), mic->YMax(), mic->GetPlotHeight())));
        const QPoint pixel = (QPointF(centre) * drawn.devicePixelRatio()).toPoint();
        EXPECT_EQ(QColor(drawn.pixel(pixel)), b.colour) << "band " << band;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), mic->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mic, &press);
        EXPECT_EQ(window->editing().selectedMarker, band);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), mic->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mic, &release);
    }
}

} // namespace
