// Help > Save Session Trace...: what the editor and the unit said to each other, for a
// bug report.
#include "app/Fmain.h"
#include "app/Prompts.h"
#include "link/FrameTrace.h"

#include <QSaveFile>

void TfmMain::SaveTraceClick()
{
    const QString path = prompts().saveFileName(this, tr("Save Session Trace"),
                                                tr("Trace files (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    const std::vector<std::string> lines = m_trace ? m_trace->lines() : std::vector<std::string>();
    for (const std::string& line : lines) {
        if (!written)
            break;
        written = file.write(line.data(), qint64(line.size())) == qint64(line.size()) &&
                  file.write("\n", 1) == 1;
    }
    // Committed only when every line went out, so a full disk never leaves half a trace
    // in place of an older one.
    if (written && file.commit()) {
        prompts().information(this, QString(),
                              tr("%n frame(s) written to %1.", "", int(lines.size())).arg(path));
        return;
    }
    file.cancelWriting();
    prompts().error(this, QString(),
                    tr("The trace could not be written to %1: %2").arg(path, file.errorString()));
}
