/*
 * Lays out the Echo & Reverb page and the Gain page through PageBuilder helpers, each giving a
 * control a binding row keyed by a Param and a channel number. The effect page stacks a response
 * graph and band editor above three group boxes of vertical slider columns and a lone Level
 * column; every row there uses channel kMic, whatever tag its SliderSpec carries. The gain page
 * puts nine equal columns side by side.
 */
#include "app/pages/MainPages.h"
#include "app/pages/PageBuilder.h"
#include "controls/Lmytrackbar.h"
#include "controls/Mypeq.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"
#include "widgets/InstrumentPanel.h"

#include <QGroupBox>
#include <QObject>

using namespace PageBuilder;

namespace {

constexpr int kMic = 0;
constexpr int kTop = InstrumentPanel::kTitleHeight + 6;
constexpr int kColumnWidth = 72;

// The columns of one group box, side by side from the group's left edge; all of them
// parameters of the MIC's effect chain.
void groupColumns(BindingTable& table, QGroupBox* box, const Param* params, const SliderSpec* specs,
                  int count)
{
    // Column i starts 6 + 72 × i pixels into the box, 20 pixels down and 26 pixels shorter than
    // it, so three columns fill groupWidth(3) = 228 with 6 pixels spare on each side.
    for (int i = 0; i < count; ++i)
        sliderColumn(table, {params[i], kMic}, box, specs[i],
                     QRect(6 + i * kColumnWidth, 20, kColumnWidth, box->height() - 26));
}

PositionText highCutText()
{
    // The bar's position is first turned into a frequency, and that frequency into the shown text.
    return [](int position) { return Scales::HighCutText(Scales::FrequencyOfIndex(position)); };
}

} // namespace

namespace MainPages {

void buildEffectPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelEffect", QObject::tr("Echo & Reverb"));
    // The Effect/Aux output's own curve and bands: the effect return is shaped there.
    LMyFFTDraw* curve = graph(panel, "fftOut4Draw", 5, QRect(8, kTop, 392, 200));
    TMyPEQ* bands = peq(panel, "peqOut4Peq", 5, 3, QRect(408, kTop, 464, 130));

    // Group boxes start 8 pixels below the 200-pixel graph; height works out to 440 − 208 = 232
    // whatever kTop is, so every box ends at kTop + 440.
    const int top = kTop + 208;
    const int height = 440 - top + kTop;
    // 12 pixels of margin plus 72 per column: 228 for Echo, 372 for Reverb, 156 for Effect.
    const auto groupWidth = [](int columns) { return 12 + columns * kColumnWidth; };

    QGroupBox* echo =
        group(panel, "gbEchoFun", QObject::tr(" Echo "), QRect(8, top, groupWidth(3), height));
    const SliderSpec echoSpecs[] = {
        {"stMicDelay", QObject::tr("Delay"), "tbInAEchoDelay", "edInAEchoDelay", kMic, -400, 0,
         negatedText(&Scales::EchoDelayText)},
        {"stMicEcho", QObject::tr("Echo"), "tbInAEchoLevel", "edInAEchoLevel", 2, -100, 0,
         negatedText(&Scales::EchoLevelText)},
        {"stMicRepeat", QObject::tr("Repeat"), "tbInAEchoRepeat", "edInAEchoRepeat", 0, -100, 0,
         negatedText(&Scales::EchoRepeatText)},
    };
    const Param echoParams[] = {Param::EchoDelay, Param::EchoLevel, Param::EchoRepeat};
    groupColumns(table, echo, echoParams, echoSpecs, 3);

    // geometry().right() is the last pixel inside, so + 7 leaves a 6-pixel gap: Echo spans 8 to
    // 235 and Reverb starts at 242.
    QGroupBox* reverb = group(panel, "gbReverbFun", QObject::tr(" Reverb "),
                              QRect(echo->geometry().right() + 7, top, groupWidth(5), height));
    const SliderSpec reverbSpecs[] = {
        {"stMicRvb", QObject::tr("Reverb"), "tbInARvbGain", "edInARvbGain", kMic, -100, 0,
         negatedText(&Scales::ReverbLevelText)},
        {"stMicTime", QObject::tr("Time"), "tbInARvbTime", "edInARvbTime", 1, -100, 0,
         negatedText(&Scales::ReverbTimeText)},
        {"stMicPreDelay", QObject::tr("PreDly"), "tbInARvbPreDelay", "edInARvbPreDelay", 0, -250, 0,
         negatedText(&Scales::ReverbPreDelayText)},
        {"stMicExciter", QObject::tr("Exciter"), "tbInARvbExciter", "edInARvbExciter", 4, -50, 0,
         negatedText(&Scales::ReverbExciterText)},
        {"stMicHighCut", QObject::tr("HiCut"), "tbInARvbHighCut", "edInARvbHighCut", kMic, 200, 300,
         highCutText()},
    };
    const Param reverbParams[] = {Param::ReverbLevel, Param::ReverbTime, Param::ReverbPreDelay,
                                  Param::ReverbExciter, Param::HighCut};
    groupColumns(table, reverb, reverbParams, reverbSpecs, 5);

    QGroupBox* effect = group(panel, "gbEffectFun", QObject::tr(" Effect"),
                              QRect(reverb->geometry().right() + 7, top, groupWidth(2), height));
    const SliderSpec effectSpecs[] = {
        {"stMicStereo", QObject::tr("Stereo"), "tbInARvbStereo", "edInARvbStereo", 3, -100, 0,
         negatedText(&Scales::ReverbStereoText)},
        {"stMicDouble", QObject::tr("Double"), "tbInAEchoDouble", "edInAEchoDouble", 1, -100, 0,
         negatedText(&Scales::EchoDoubleText)},
    };
    const Param effectParams[] = {Param::ReverbStereo, Param::EchoDouble};
    groupColumns(table, effect, effectParams, effectSpecs, 2);

    // Effect ends at 775, so Level starts at 782 and takes the 90 pixels up to 872; placing it 20
    // lower and 26 shorter lines it up with the columns inside the boxes.
    const int levelLeft = effect->geometry().right() + 7;
    sliderColumn(table, {Param::Effect, kMic}, panel,
                 {"stMicEffect", QObject::tr("Level"), "tbInAEffect", "edInAEffect", 2, -100, 0,
                  negatedText(&Scales::EffectLevelText)},
                 QRect(levelLeft, top + 20, 872 - levelLeft, height - 26));
    bindChannel(table, 5, curve, bands);
    stretchWith(panel, curve, bands);
}

void buildGainPage(QWidget* page, BindingTable& table)
{
    InstrumentPanel* panel = titledPanel(page, "ipPanelGain", QObject::tr("Gain"));
    constexpr int kColumns = 9;
    constexpr int kLeft = 8;
    // (872 − 8) / 9 = 96 pixels per column; at(i) gives column i, 14 pixels below kTop and 386
    // high.
    const int width = (872 - kLeft) / kColumns;
    const auto at = [&](int index) { return QRect(kLeft + index * width, kTop + 14, width, 386); };

    sliderColumn(table, {Param::GainMirror, 0}, panel,
                 {"stMicGainBackup", QObject::tr("Mic"), "tbInAGainBackup", "edInAGainBackup", 0,
                  -24, 90, gainText()},
                 at(0));
    // The two limit columns bind LimitMirror with tags 0 and 1, the same numbers as the Mic and
    // Music gain mirrors beside them.
    limitColumn(table, Param::LimitMirror, panel, "lInALimitBackup", QObject::tr("   Limit"),
                "udInALimitBackup", "edInALimitBackup", 0, at(1));
    sliderColumn(table, {Param::GainMirror, 1}, panel,
                 {"stMusicLevelBackup", QObject::tr("Music"), "tbInBGainBackup", "edInBGainBackup",
                  1, -24, 90, gainText()},
                 at(2));
    limitColumn(table, Param::LimitMirror, panel, "lInBLimitBackup", QObject::tr("   Limit"),
                "udInBLimitBackup", "edInBLimitBackup", 1, at(3));
    const SliderSpec outputs[] = {
        {"stMainLevelBackup", QObject::tr("L/R"), "tbOut1GainBackup", "edOut1GainBackup", 2, -12,
         90, gainText()},
        {"stCntLevelBackup", QObject::tr("Center"), "tbOut2GainBackup", "edOut2GainBackup", 3, -12,
         90, gainText()},
        {"stSubLevelBackup", QObject::tr("Woofer"), "tbOut3GainBackup", "edOut3GainBackup", 4, -12,
         90, gainText()},
        {"stAuxGainBackup", QObject::tr("Aux"), "tbOut4GainBackup", "edOut4GainBackup", 5, -12, 90,
         gainText()},
    };
    // Here each spec's tag doubles as the binding channel, so L/R, Center, Woofer and Aux bind
    // channels 2 to 5 in columns 4 to 7.
    for (int i = 0; i < 4; ++i)
        sliderColumn(table, {Param::GainMirror, outputs[i].tag}, panel, outputs[i], at(4 + i));
    // Same range, text and tag as the effect page's Level, but bound as EffectMirror.
    sliderColumn(table, {Param::EffectMirror, kMic}, panel,
                 {"stEffectLevelBackup", QObject::tr("Effect"), "tbInAEffectBackup",
                  "edInAEffectBackup", 2, -100, 0, negatedText(&Scales::EffectLevelText)},
                 at(8));
}

} // namespace MainPages
