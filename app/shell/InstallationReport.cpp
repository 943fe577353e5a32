/*
 * Turns the window's parameter model into an InstallationReport and exports it. For each channel
 * it lists the settings as caption and value pairs, in the same texts the pages show, followed by
 * the PEQ bands, and adds the preset number, name, unit text and date. ExportInstallationReport
 * asks for a path and builds the report from the model and the session. It then grabs each
 * channel's response graph as an image, in the same channel order as the report's channels, and
 * passes both to WriteInstallationReportPdf, showing the user any error text it returns. The
 * Scales functions do all the formatting; the helpers here only choose which settings each channel
 * lists and in what order.
 */
#include "app/shell/InstallationReport.h"

#include "app/common/ChannelNames.h"
#include "app/common/Prompts.h"
#include "app/session/Session.h"
#include "app/shell/Fmain.h"
#include "exchange/UnitBand.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"

namespace {

// The texts carry the leading spaces that align them in the pages' edit boxes; on paper
// they only push the value off its column.
QString Shown(const std::string& text)
{
    return QString::fromStdString(text).trimmed();
}

QString OnOff(int flag)
{
    return flag ? QObject::tr("On") : QObject::tr("Off");
}

QString KeyShiftText(int code)
{
    // Steps count from the no-shift code, and only positive steps get an explicit sign:
    // kKeyNoShift+2 gives "+2", kKeyNoShift gives "0", and kKeyNoShift-3 gives "-3" from
    // QString::number.
    const int steps = code - Scales::kKeyNoShift;
    return steps > 0 ? QStringLiteral("+%1").arg(steps) : QString::number(steps);
}

QString DelayText(int samples)
{
    // Both forms of the delay go in one cell, the milliseconds text and the metres text joined by
    // " / ".
    return Shown(Scales::DelayMsText(samples)) + QStringLiteral(" / ") +
           Shown(Scales::DelayMetresText(samples));
}

std::vector<ReportBand> BandsOf(const LUnitControl& model, int channel)
{
    std::vector<ReportBand> out;
    // The report's channel index is split into the model's group and number addressing; the band
    // count per channel comes from BandsOfChannel.
    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    for (int band = 0; band < BandsOfChannel(channel).count; ++band) {
        const PeqBand b = model.peqBand(group, number, band);
        // Band numbers are reported 1-based (band + 1). The stored frequency and gain are codes,
        // converted to Hz and dB before formatting.
        out.push_back({band + 1, Shown(Scales::PeqTypeName(b.type)),
                       Shown(Scales::PeqFreqText(Scales::FrequencyOfIndex(b.freq))),
                       Shown(Scales::PeqQText(b.q)),
                       Shown(Scales::PeqGainText(Scales::DbOfPeqGainCode(b.gain))),
                       model.peqBypass(group, number, band)});
    }
    return out;
}

// The settings of an input's shared column: low cut, gate, level and limit.
void AddInputColumn(const LUnitControl& model, int number, std::vector<ReportSetting>& out)
{
    // The model stores the limit as a code, but the limit text is made from the up-down position,
    // so the code is converted first.
    const int limitPosition = Scales::LimitPositionOfCode(model.limit(0, number));
    out.push_back(
        {QObject::tr("Low Cut"), Shown(Scales::InputHighPassText(model.highPass(0, number).freq))});
    out.push_back(
        {QObject::tr("Gate"),
         Shown(Scales::GateText(Scales::GatePositionOfCode(model.gate(0, number).threshold)))});
    out.push_back({QObject::tr("Level"), Shown(Scales::GainText(model.gain(0, number)))});
    out.push_back({QObject::tr("Limit"), Shown(Scales::LimitTextRefreshed(limitPosition))});
}

// Balance, level and delay, which every output has.
void AddOutputColumn(const LUnitControl& model, int number, std::vector<ReportSetting>& out)
{
    out.push_back({QObject::tr("Balance"), Shown(Scales::BalanceText(model.balance(1, number)))});
    out.push_back({QObject::tr("Level"), Shown(Scales::GainText(model.gain(1, number)))});
    out.push_back({QObject::tr("Delay"), DelayText(model.delay(1, number))});
}

std::vector<ReportSetting> MicSettings(const LUnitControl& m)
{
    // The order of entries here is the order of rows on the page: FBT first, then the shared input
    // column, then the effect settings.
    std::vector<ReportSetting> out{{QObject::tr("FBT"), Shown(Scales::FbtText(m.fbtLevel()))}};
    AddInputColumn(m, 0, out);
    // mute() takes no channel, so the same flag appears under both MIC and Music, which the
    // caption says.
    out.insert(out.end(),
               {{QObject::tr("Mute (Mic and Music)"), OnOff(m.mute())},
                {QObject::tr("Echo Delay"), Shown(Scales::EchoDelayText(m.echoDelay()))},
                {QObject::tr("Echo"), Shown(Scales::EchoLevelText(m.echoLevel()))},
                {QObject::tr("Repeat"), Shown(Scales::EchoRepeatText(m.echoRepeat()))},
                {QObject::tr("Reverb"), Shown(Scales::ReverbLevelText(m.reverbLevel()))},
                {QObject::tr("Time"), Shown(Scales::ReverbTimeText(m.reverbTime()))},
                {QObject::tr("PreDly"), Shown(Scales::ReverbPreDelayText(m.reverbPreDelay()))},
                {QObject::tr("Exciter"), Shown(Scales::ReverbExciterText(m.reverbExciter()))},
                {QObject::tr("Stereo"), Shown(Scales::ReverbStereoText(m.reverbStereo()))},
                {QObject::tr("Double"), Shown(Scales::EchoDoubleText(m.echoDouble()))},
                {QObject::tr("Effect Level"), Shown(Scales::EffectLevelText(m.effectLevel()))}});
    return out;
}

std::vector<ReportSetting> MusicSettings(const LUnitControl& m)
{
    std::vector<ReportSetting> out;
    AddInputColumn(m, 1, out);
    out.push_back({QObject::tr("Select"), Shown(Scales::InputSelectText(m.inputSelect()))});
    out.push_back({QObject::tr("Key"), KeyShiftText(m.keyShift())});
    out.push_back({QObject::tr("Mute (Mic and Music)"), OnOff(m.mute())});
    return out;
}

std::vector<ReportSetting> SubwooferSettings(const LUnitControl& m)
{
    // The subwoofer's cut frequencies are stored as indices and go through FrequencyOfIndex,
    // unlike the input low cut, whose text takes the stored value directly.
    std::vector<ReportSetting> out{
        {QObject::tr("LowCut"),
         Shown(Scales::SubwooferFreqText(Scales::FrequencyOfIndex(m.highPass(1, 2).freq)))},
        {QObject::tr("HighCut"),
         Shown(Scales::SubwooferFreqText(Scales::FrequencyOfIndex(m.lowPass(1, 2).freq)))},
        {QObject::tr("AGC"), Shown(Scales::AgcText(m.agc()))}};
    AddOutputColumn(m, 2, out);
    out.push_back({QObject::tr("Sync"), OnOff(m.sync())});
    return out;
}

std::vector<ReportSetting> SettingsOf(const LUnitControl& m, int channel)
{
    std::vector<ReportSetting> out;
    // Channels 3 and 5 name their output numbers (1 and 3) explicitly. Channel 2 and any other
    // index fall to the default, which takes the number from ChannelNames::numberOf and lists only
    // the common output column.
    switch (channel) {
    case 0:
        return MicSettings(m);
    case 1:
        return MusicSettings(m);
    case 3:
        AddOutputColumn(m, 1, out);
        out.push_back({QObject::tr("Mic Effect"), OnOff(m.micEffect(1, 1))});
        return out;
    case 4:
        return SubwooferSettings(m);
    case 5:
        AddOutputColumn(m, 3, out);
        // The effect output's low-pass is the reverb's high cut.
        out.push_back({QObject::tr("Reverb HiCut"),
                       Shown(Scales::HighCutText(Scales::FrequencyOfIndex(m.lowPass(1, 3).freq)))});
        return out;
    default:
        AddOutputColumn(m, ChannelNames::numberOf(channel), out);
        return out;
    }
}

} // namespace

QString UnitReplyText(const std::vector<uint8_t>& unitReply)
{
    QString text;
    for (uint8_t b : unitReply) {
        // Reading stops at the first NUL, and bytes outside printable ASCII become "?". For
        // example, the bytes 'A', 0x0A, 'B', 0, 'C' give "A?B".
        if (b == 0)
            break;
        text += b >= 0x20 && b < 0x7F ? QChar(b) : QChar(u'?');
    }
    return text.trimmed();
}

InstallationReport BuildInstallationReport(const LUnitControl& model, int presetNumber,
                                           const std::vector<uint8_t>& unitReply, const QDate& date)
{
    InstallationReport report;
    report.presetNumber = QString::fromStdString(Scales::PresetNumberText(presetNumber));
    report.presetName = QString::fromStdString(model.name()).trimmed();
    // An empty reply is how the caller signals off-line, and it takes the translated "off-line"
    // text instead of an empty one.
    report.unit = unitReply.empty() ? QObject::tr("off-line") : UnitReplyText(unitReply);
    report.date = date.toString(Qt::ISODate);
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel)
        report.channels.push_back({channel, QLatin1String(ChannelNames::displayName(channel)),
                                   SettingsOf(model, channel), BandsOf(model, channel)});
    return report;
}

void ExportInstallationReport(TfmMain& window)
{
    const QString path =
        window.prompts().saveFile(&window, FileKind::Reports, QObject::tr("Export Report"),
                                  QObject::tr("PDF document (*.pdf)"), QStringLiteral("pdf"),
                                  PresetFileName(window.model(), QStringLiteral("pdf")));
    // An empty path means the dialog was cancelled: nothing is built or written.
    if (path.isEmpty())
        return;
    const std::vector<uint8_t> none;
    // While off-line an empty reply is passed whatever session().unitReply holds, so the report
    // reads "off-line".
    const InstallationReport report = BuildInstallationReport(
        window.model(), window.session().currentPresetNumber,
        window.isOnLine() ? window.session().unitReply : none, QDate::currentDate());
    std::vector<QImage> graphs;
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel) {
        // Each graph is found by its control name. A missing control gives a null image, which the
        // PDF writer leaves as an empty place.
        auto* graph =
            window.findControl<LMyFFTDraw>(ChannelNames::controlName("fft", channel, "Draw"));
        graphs.push_back(graph ? graph->grab().toImage() : QImage());
    }
    const QString error = WriteInstallationReportPdf(report, graphs, path);
    // Any non-empty text from the writer is the reason it failed, shown with the path.
    if (!error.isEmpty())
        window.prompts().information(
            &window, QString(),
            QObject::tr("The report could not be written to %1: %2").arg(path, error));
}
