/*
 * Lays out the L/R, Center with Aux, and Subwoofer output pages. Each puts a response graph and
 * band editor at the left, then places full-height columns rightwards with nextColumn, which
 * advances a shared left edge, so a column's position follows from the widths before it. Columns
 * come from sliderColumn with the same room above and below the bar, from balanceColumn, which
 * adds end names, and from delayColumn, which adds a box in metres; each control is bound in table
 * by a Param and the output's tag.
 */
#include "app/common/ControlLookup.h"
#include "app/editing/EditingRows.h"
#include "app/pages/MainPages.h"
#include "app/pages/PageBuilder.h"
#include "controls/Lmytrackbar.h"
#include "controls/Mypeq.h"
#include "controls/Texts.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"
#include "widgets/InstrumentPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

using namespace PageBuilder;

namespace {

constexpr int kTop = InstrumentPanel::kTitleHeight + 6;
constexpr int kBottom = 466;
// Text number of the caption beside the centre output's mic effect box.
constexpr int kCntMicText = 30075;

// One output's tag with the object names of its balance, level and delay controls; kMain, kCenter,
// kSub and kAux carry tags 2 to 5.
struct Output
{
    int tag;
    const char* balance; //!< balance bar
    const char* balanceBox;
    const char* gain;
    const char* gainBox;
    const char* delay;
    const char* delayBox;
    const char* meterBox;
};

PositionText balanceText()
{
    return [](int position) { return Scales::BalanceText(position); };
}

PositionText subwooferFreqText()
{
    return
        [](int position) { return Scales::SubwooferFreqText(Scales::FrequencyOfIndex(position)); };
}

// Every column leaves the room the busiest one needs (the names of a balance's ends around
// its bar, a second box or a check box below), so bars and boxes line up across the page.
constexpr int kEndRoom = kCaptionHeight;
constexpr int kBelow = kBoxHeight + 3;
constexpr int kNarrow = 66; //!< a level, balance or filter column
constexpr int kWide = 80;   //!< a delay column: its boxes hold "100.000 ms"

// The next full-height column of width, from left on; left moves past it.
QRect nextColumn(int& left, int width)
{
    // Runs from kTop down to kBottom, so every column on these pages has the same top and height.
    const QRect column(left, kTop, width, kBottom - kTop);
    left += width;
    return column;
}

// A balance column with the names of its two ends just above and below the bar. Returns the
// name below the bar.
QLabel* balanceColumn(BindingTable& table, QWidget* panel, const SliderSpec& def,
                      const QRect& column, const char* topName, const QString& topText,
                      const char* bottomName, const QString& bottomText)
{
    // Bound as Balance on the spec's tag over 0 to 200; the end names are fitted to the bar's own
    // geometry, one caption height straight above it and from the pixel after its bottom.
    const LMyTrackBar* bar =
        sliderColumn(table, {Param::Balance, def.tag}, panel, def, column, kBelow, kEndRoom);
    caption(panel, topName, topText,
            QRect(column.x(), bar->y() - kCaptionHeight, column.width(), kCaptionHeight));
    // Returned so the Center page can hand this label to its mic-effect row.
    return caption(panel, bottomName, bottomText,
                   QRect(column.x(), bar->geometry().bottom() + 1, column.width(), kCaptionHeight));
}

// A delay column: the bar, its value in milliseconds and the matching distance below.
void delayColumn(BindingTable& table, QWidget* panel, const char* captionName,
                 const QString& captionText, const Output& out, const QRect& column)
{
    // Positions run from −4800 to 0; the metres box below is filled from the negated position, so
    // a bar at −4800 gives DelayMetresText(4800).
    const LMyTrackBar* bar = sliderColumn(
        table, {Param::Delay, out.tag}, panel,
        {captionName, captionText, out.delay, out.delayBox, out.tag, -4800, 0, delayMsText()},
        column, kBelow, kEndRoom);
    // Sits in the column's last kBoxHeight pixels, within the room below the bar, and is
    // registered as the second box of the Delay row for the same tag.
    QLineEdit* metres = valueBox(
        panel, out.meterBox, out.tag,
        QString::fromStdString(Scales::DelayMetresText(-bar->value())),
        QRect(column.x() + 2, column.bottom() + 1 - kBoxHeight, column.width() - 4, kBoxHeight));
    table.addSecondBox(Param::Delay, out.tag, metres);
}

QCheckBox* checkBox(QWidget* panel, const char* name, const QString& text, int tag,
                    const QRect& geometry)
{
    auto* box = new QCheckBox(text, panel);
    box->setObjectName(QLatin1String(name));
    setTag(box, tag);
    box->setGeometry(geometry);
    return box;
}

const Output kMain{2,
                   "tbOut1Bal",
                   "edOut1Bal",
                   "tbOut1Gain",
                   "edOut1Gain",
                   "tbOut1Delay",
                   "edOut1Delay",
                   "edOut1Meter"};
const Output kCenter{3,
                     "tbOut2Bal",
                     "edOut2Bal",
                     "tbOut2Gain",
                     "edOut2Gain",
                     "tbOut2Delay",
                     "edOut2Delay",
                     "edOut2Meter"};
const Output kSub{4,
                  "tbOut3Bal",
                  "edOut3Bal",
                  "tbOut3Gain",
                  "edOut3Gain",
                  "tbOut3Delay",
                  "edOut3Delay",
                  "edOut3Meter"};
const Output kAux{5,
                  "tbOut4Bal",
                  "edOut4Bal",
                  "tbOut4Gain",
                  "edOut4Gain",
                  "tbOut4Delay",
                  "edOut4Delay",
                  "edOut4Meter"};

} // namespace

namespace MainPages {

void buildMainPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelOut1", QObject::tr("L/R"));
    LMyFFTDraw* curve = graph(panel, "fftOut1Draw", kMain.tag, QRect(8, kTop, 641, 211));
    TMyPEQ* bands = peq(panel, "peqOut1Peq", kMain.tag, 3, QRect(8, kTop + 217, 490, 130));

    // With 66-pixel level columns and an 80-pixel delay column from x 658: Balance at 658, Level
    // at 724, Delay at 790 to 869.
    int left = 658;
    balanceColumn(table, panel,
                  {"stMainBal", QObject::tr("Balance"), kMain.balance, kMain.balanceBox, kMain.tag,
                   0, 200, balanceText()},
                  nextColumn(left, kNarrow), "lMainLeft", QObject::tr(" Left"), "lMainRight",
                  QObject::tr("Right"));
    sliderColumn(table, {Param::Gain, kMain.tag}, panel,
                 {"stMainLevel", QObject::tr("Level"), kMain.gain, kMain.gainBox, kMain.tag, -12,
                  90, gainText()},
                 nextColumn(left, kNarrow), kBelow, kEndRoom);
    delayColumn(table, panel, "stMainDelay", QObject::tr("Delay"), kMain, nextColumn(left, kWide));
    bindChannel(table, kMain.tag, curve, bands);
    stretchWith(panel, curve, bands);
}

void buildCenterPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelOut2", QObject::tr("Center"));
    panel->setRightTitle(QObject::tr("Aux"));
    LMyFFTDraw* curve = graph(panel, "fftOut2Draw", kCenter.tag, QRect(8, kTop, 440, 211));
    TMyPEQ* bands = peq(panel, "peqOut2Peq", kCenter.tag, 3, QRect(8, kTop + 217, 440, 130));

    // Center's Balance, Level and Delay columns start at 456, 522 and 588.
    int left = 456;
    const QRect balance = nextColumn(left, kNarrow);
    // Center's ends read Music above the bar and Mic below, the reverse of Aux and Subwoofer; the
    // Mic label is kept for the effect row.
    QLabel* mic =
        balanceColumn(table, panel,
                      {"stCntBal", QObject::tr("Balance"), kCenter.balance, kCenter.balanceBox,
                       kCenter.tag, 0, 200, balanceText()},
                      balance, "lCntMusic", QObject::tr("Music"), "lCntMic", QObject::tr("  Mic"));
    // Takes the bottom 20 pixels of the balance column, indented 4 pixels; its row's text function
    // ignores its argument, so it returns the same text for any value.
    QCheckBox* effect =
        checkBox(panel, "cbCntMicBal", QObject::tr("Effect"), kCenter.tag,
                 QRect(balance.x() + 4, balance.bottom() + 1 - 20, balance.width() - 4, 20));
    // Ticking the box writes the caption beside it in the window's language.
    table.add(EditingRows::make(Param::MicEffect, kCenter.tag, effect, mic,
                                [](int) { return LoadText(kCntMicText).toStdString(); }));
    sliderColumn(table, {Param::Gain, kCenter.tag}, panel,
                 {"stCntLevel", QObject::tr("Level"), kCenter.gain, kCenter.gainBox, kCenter.tag,
                  -12, 90, gainText()},
                 nextColumn(left, kNarrow), kBelow, kEndRoom);
    delayColumn(table, panel, "stCntDelay", QObject::tr("Delay"), kCenter, nextColumn(left, kWide));

    // The Aux output's level, balance and delay share the page, under the right title.
    left += 4;
    // left stands at 668 after Center's Delay; the 4-pixel step puts Aux's Level, Balance and
    // Delay at 672, 738 and 804.
    sliderColumn(
        table, {Param::Gain, kAux.tag}, panel,
        {"stAuxGain", QObject::tr("Level"), kAux.gain, kAux.gainBox, kAux.tag, -12, 90, gainText()},
        nextColumn(left, kNarrow), kBelow, kEndRoom);
    balanceColumn(table, panel,
                  {"stAuxBal", QObject::tr("Balance"), kAux.balance, kAux.balanceBox, kAux.tag, 0,
                   200, balanceText()},
                  nextColumn(left, kNarrow), "lAuxMic", QObject::tr("  Mic"), "lAuxMusic",
                  QObject::tr("Music"));
    delayColumn(table, panel, "stAuxDelay", QObject::tr("Delay"), kAux, nextColumn(left, kWide));
    // Only the Center channel is bound to this page's graph and band editor; Aux has columns here
    // but no curve.
    bindChannel(table, kCenter.tag, curve, bands);
    stretchWith(panel, curve, bands);
}

void buildSubwooferPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelOut3", QObject::tr("Subwoof"));
    // About 11.7 Hz to 471 Hz: the subwoofer's whole working range.
    LMyFFTDraw* curve = graph(panel, "fftOut3Draw", kSub.tag, QRect(8, kTop, 440, 291), 1000, 2500);
    TMyPEQ* bands =
        peq(panel, "peqOut3Peq", kSub.tag, 3, QRect(8, kTop + 297, 440, 140), QObject::tr(" PEQ "));

    // Columns run LowCut, HighCut, Level, AGC, Balance and Delay from x 456, 66 pixels apart, with
    // Delay from 786 to 865.
    int left = 456;
    // Both filters' positions are indexes turned into frequencies by FrequencyOfIndex before
    // SubwooferFreqText names them: 1 to 61 for LowCut, 1 to 101 for HighCut.
    sliderColumn(table, {Param::HighPass, kSub.tag}, panel,
                 {"stSubHpf", QObject::tr("LowCut"), "tbOut3HpFreq", "edOut3HpFreq", kSub.tag, 1,
                  61, subwooferFreqText()},
                 nextColumn(left, kNarrow), kBelow, kEndRoom);
    sliderColumn(table, {Param::LowPass, kSub.tag}, panel,
                 {"stSubLpf", QObject::tr("HighCut"), "tbOut3LpFreq", "edOut3LpFreq", kSub.tag, 1,
                  101, subwooferFreqText()},
                 nextColumn(left, kNarrow), kBelow, kEndRoom);
    sliderColumn(table, {Param::Gain, kSub.tag}, panel,
                 {"stSubLevel", QObject::tr("Level"), kSub.gain, kSub.gainBox, kSub.tag, -12, 90,
                  gainText()},
                 nextColumn(left, kNarrow), kBelow, kEndRoom);
    // AGC positions run −60 to 0 and are shifted by 60 before AgcText, so −60 shows AgcText(0) and
    // 0 shows AgcText(60).
    sliderColumn(table, {Param::Agc, kSub.tag}, panel,
                 {"stSubAgc", QObject::tr("AGC"), "tbOut3Agc", "edOut3Agc", kSub.tag, -60, 0,
                  [](int position) { return Scales::AgcText(position + 60); }},
                 nextColumn(left, kNarrow), kBelow, kEndRoom);
    const QRect balance = nextColumn(left, kNarrow);
    balanceColumn(table, panel,
                  {"stSubBal", QObject::tr("Balance"), kSub.balance, kSub.balanceBox, kSub.tag, 0,
                   200, balanceText()},
                  balance, "lSubMic", QObject::tr("  Mic"), "lSubMusic", QObject::tr("Music"));
    // As on the Center page, the check box takes the bottom 20 pixels of the balance column; its
    // Sync row has no label or text function.
    QCheckBox* sync =
        checkBox(panel, "cbOut3Sync", QObject::tr("Sync"), kSub.tag,
                 QRect(balance.x() + 4, balance.bottom() + 1 - 20, balance.width() - 4, 20));
    table.add(EditingRows::make(Param::Sync, kSub.tag, sync));
    delayColumn(table, panel, "stSubDelay", QObject::tr("Delay"), kSub, nextColumn(left, kWide));
    bindChannel(table, kSub.tag, curve, bands);
    stretchWith(panel, curve, bands);
}

} // namespace MainPages
