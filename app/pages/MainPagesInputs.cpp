/*
 * Lays out the Mic and Music input pages on one grid: a response graph along the top, a band
 * editor below it at the left, and parameter columns from x 506 to 872 beside the editor. Both
 * pages share the high-pass, gate, level and limit columns through inputColumns. Mic adds an FBT
 * choice beside its graph, Music a key-shift group there and a Select column as its fifth. Each
 * control is registered in table, and stretchWith runs only after all are placed.
 */
#include "app/common/ControlLookup.h"
#include "app/editing/EditingRows.h"
#include "app/pages/MainPages.h"
#include "app/pages/PageBuilder.h"
#include "controls/Mypeq.h"
#include "controls/RadioGroup.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"
#include "widgets/InstrumentPanel.h"
#include "widgets/PipeIndicator.h"

#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>

#include <array>

using namespace PageBuilder;

namespace {

constexpr int kMic = 0;
constexpr int kMusic = 1;
constexpr int kTop = InstrumentPanel::kTitleHeight + 6;
// Graph across the top, PEQ editor below it at the left, parameter columns at the right.
constexpr QRect kGraph(8, kTop, 641, 211);
constexpr QRect kPeq(8, kTop + 217, 490, 218);
constexpr int kColumnsLeft = 506;
constexpr int kColumnsRight = 872;

PositionText gateText()
{
    return [](int position) { return Scales::GateText(position); };
}

PositionText highPassText()
{
    return [](int position) { return Scales::InputHighPassText(position); };
}

QRect column(int index, int count)
{
    // Integer share of the 366-pixel span: 91 pixels for Mic's four columns, 73 for Music's five;
    // column(2, 4) starts at 506 + 182 = 688. Columns take the band editor's top and height, so
    // they line up with it.
    const int width = (kColumnsRight - kColumnsLeft) / count;
    return QRect(kColumnsLeft + index * width, kPeq.y(), width, kPeq.height());
}

// High-pass, gate, gain and limit columns, the same on both inputs.
void inputColumns(BindingTable& table, QWidget* panel, int tag, int count,
                  const char* const captions[4], const QString captionTexts[4],
                  const char* const names[7])
{
    // names holds seven object names in a fixed order: bar and box for high-pass, gate and gain,
    // then the limit up-down, whose value box is named from the tag instead; captions and
    // captionTexts go in column order.
    sliderColumn(table, {Param::HighPass, tag}, panel,
                 {captions[0], captionTexts[0], names[0], names[1], tag, 0, 300, highPassText()},
                 column(0, count));
    sliderColumn(table, {Param::Gate, tag}, panel,
                 {captions[1], captionTexts[1], names[2], names[3], tag, 0, 180, gateText(), true},
                 column(1, count));
    sliderColumn(table, {Param::Gain, tag}, panel,
                 {captions[2], captionTexts[2], names[4], names[5], tag, -24, 90, gainText()},
                 column(2, count));
    limitColumn(table, Param::Limit, panel, captions[3], captionTexts[3], names[6],
                tag == kMic ? "edInALimit" : "edInBLimit", tag, column(3, count));
}

void keyShift(BindingTable& table, QWidget* panel)
{
    QGroupBox* key = group(panel, "gbMusicKey", QObject::tr("Key "),
                           QRect(kGraph.right() + 9, kTop, 212, kGraph.height()));
    constexpr int kPipeWidth = 12;
    constexpr int kPipeStep = 18;
    // The eleven pipes span 10 × 18 + 12 = 192 pixels, so left = (212 − 192) / 2 = 10 centres
    // them; the number label above has the same span.
    const int left = (key->width() - (10 * kPipeStep + kPipeWidth)) / 2;
    // The shift as a number, just above the pipes.
    constexpr int kNumberHeight = 18;
    QLabel* number = caption(key, "lKeyNumber", QStringLiteral("0"),
                             QRect(left, 24, 10 * kPipeStep + kPipeWidth, kNumberHeight));
    table.addKeyNumber(number);
    std::array<PipeIndicator*, 11> pipes{};
    // Pipe i carries tag i, 0 to 10 from left to right, 18 pixels apart.
    for (int i = 0; i <= 10; ++i) {
        auto* pipe = new PipeIndicator(key);
        pipes[std::size_t(i)] = pipe;
        pipe->setObjectName(QStringLiteral("ipKey%1").arg(i));
        setTag(pipe, i);
        pipe->setGeometry(left + i * kPipeStep, 26 + kNumberHeight, kPipeWidth,
                          120 - kNumberHeight);
    }
    struct Button
    {
        const char* name;
        const char* text;
        int tag;
    };
    // Lower keys to the left, as the pipes run.
    const Button buttons[] = {
        {"bKeuDown", "\u25BC", 2}, {"bKeyNormal", "\u2593", 1}, {"bKeyUp", "\u25B2", 0}};
    std::array<QPushButton*, 3> byTag{};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i].text), key);
        button->setObjectName(QLatin1String(buttons[i].name));
        setTag(button, buttons[i].tag);
        button->setGeometry(left - 4 + i * 66, 160, 56, 30);
        // Placed left to right as listed but stored by tag, so byTag[0] is bKeyUp, byTag[1]
        // bKeyNormal and byTag[2] bKeuDown when handed to addKeys; buttons start at x 6, 66 pixels
        // apart.
        byTag[std::size_t(buttons[i].tag)] = button;
    }
    table.addKeys(byTag, pipes);
}

} // namespace

namespace MainPages {

void buildMicPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelInA", QObject::tr("Mic"));
    LMyFFTDraw* curve = graph(panel, "fftInADraw", kMic, kGraph);
    caption(panel, "stMicFbt", QObject::tr("FBT"),
            QRect(kGraph.right() + 9, kTop, 212, kCaptionHeight));
    // Seven choices: Normal, then Level 1 to Level 6.
    QStringList levels{QObject::tr("Normal")};
    for (int i = 1; i <= 6; ++i)
        levels << QObject::tr("Level %1").arg(i);
    auto* fbt = new RadioGroup(QString(), levels, 1, panel);
    fbt->setObjectName(QStringLiteral("rgMicFbt"));
    setTag(fbt, kMic);
    // The first item is chosen before the row is made, so table receives the group already on it.
    fbt->setItemIndex(0);
    table.add(EditingRows::make(Param::Fbt, kMic, fbt));
    fbt->setGeometry(kGraph.right() + 9, kTop + kCaptionHeight, 212,
                     kGraph.height() - kCaptionHeight);

    TMyPEQ* bands = peq(panel, "peqInAPeq", kMic, 7, kPeq);
    const char* const captions[] = {"stMicHp", "stMicGate", "stMicGain", "lInALimit"};
    const QString texts[] = {QObject::tr("Low Cut"), QObject::tr("Gate"), QObject::tr("Level"),
                             QObject::tr("   Limit")};
    const char* const names[] = {"tbInAHpFreq", "edInAHpFreq", "tbInAGate", "edInAGate",
                                 "tbInAGain",   "edInAGain",   "udInALimit"};
    inputColumns(table, panel, kMic, 4, captions, texts, names);
    bindChannel(table, kMic, curve, bands);
    stretchWith(panel, curve, bands);
}

void buildMusicPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelInB", QObject::tr("Music"));
    LMyFFTDraw* curve = graph(panel, "fftInBDraw", kMusic, kGraph);
    keyShift(table, panel);

    TMyPEQ* bands = peq(panel, "peqInBPeq", kMusic, 5, kPeq);
    const char* const captions[] = {"stMusicHpf", "stMusicGate", "stMusicLevel", "lInBLimit"};
    const QString texts[] = {QObject::tr("Low Cut"), QObject::tr("Gate"), QObject::tr("Level"),
                             QObject::tr("   Limit")};
    const char* const names[] = {"tbInBHpFreq", "edInBHpFreq", "tbInBGate", "edInBGate",
                                 "tbInBGain",   "edInBGain",   "udInBLimit"};
    inputColumns(table, panel, kMusic, 5, captions, texts, names);
    bindChannel(table, kMusic, curve, bands);

    // The fifth column, which inputColumns leaves empty, holds the Select caption and a
    // 96-pixel-high choice of AUTO, DVD or BGM, starting on its first item.
    const QRect last = column(4, 5);
    caption(panel, "stMusicSel", QObject::tr("Select"),
            QRect(last.x(), last.y(), last.width(), kCaptionHeight));
    auto* select = new RadioGroup(
        QString(), {QObject::tr("AUTO"), QObject::tr("DVD"), QObject::tr("BGM")}, 1, panel);
    select->setObjectName(QStringLiteral("rgInSelect"));
    setTag(select, kMusic);
    select->setItemIndex(0);
    table.add(EditingRows::make(Param::InputSelect, kMusic, select));
    select->setGeometry(last.x() + 2, last.y() + kCaptionHeight + 3, last.width() - 4, 96);
    stretchWith(panel, curve, bands);
}

} // namespace MainPages
