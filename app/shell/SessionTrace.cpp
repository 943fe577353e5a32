// Help > Save Session Trace...: what the editor and the unit said to each other, for a
// bug report.
#include "app/common/Prompts.h"
#include "app/common/WholeFile.h"
#include "app/session/UnitSession.h"
#include "app/shell/Fmain.h"
#include "link/FrameTrace.h"

void TfmMain::SaveTraceClick()
{
    const QString path = prompts().saveFile(this, FileKind::Traces, tr("Save Session Trace"),
                                            tr("Trace files (*.txt)"), QStringLiteral("txt"));
    // An empty path means the save dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QByteArray text;
    const FrameTrace* trace = m_session->trace();
    // Without a trace, an empty file is written and 0 frames are reported.
    const std::vector<std::string> lines = trace ? trace->lines() : std::vector<std::string>();
    for (const std::string& line : lines)
        text.append(line.data(), qsizetype(line.size())).append('\n');
    // WriteWholeFile returns an empty string on success, otherwise the reason shown in the error.
    const QString why = WriteWholeFile(path, text);
    if (why.isEmpty()) {
        prompts().information(this, QString(),
                              tr("%n frame(s) written to %1.", "", int(lines.size())).arg(path));
        return;
    }
    prompts().error(this, QString(), tr("The trace could not be written to %1: %2").arg(path, why));
}
