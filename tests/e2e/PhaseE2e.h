#pragma once

#include "PresetE2e.h"
#include "app/pages/MainWidgets.h"

#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorename.h"
#include "app/presets/Transfers.h"
#include "controls/Fprogress.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

/// The four operations that talk to the unit for a while.
enum class Phase
{
    StartUp,
    Recall,
    Upload,
    Download
};

/// The phase's name, for test names.
inline const char* PhaseName(Phase phase)
{
    static const char* const names[] = {"StartUp", "Recall", "Upload", "Download"};
    return names[int(phase)];
}

/// The program's times (scan 100 ms, reply wait 2000 ms, recall 3000 ms, poll 2000 ms)
/// scaled by one factor, so polls, reply waits and retries keep their real proportions.
/// The default is short enough for a test and long enough that a busy machine still
/// answers the scan in time.
inline SessionTimes ScaledProgramTimes(double scale = 0.15)
{
    SessionTimes times;
    times.scanWait = int(times.scanWait * scale);
    times.replyWait = int(times.replyWait * scale);
    times.recallWait = int(times.recallWait * scale);
    times.pollInterval = int(times.pollInterval * scale);
    return times;
}

/// The editor with its preset side, able to start any phase as a user would.
class PhaseE2e : public PresetE2e
{
protected:
    QTemporaryDir dir;
    TfmProcess& progress = *presets.fmProcess;
    Transfers& transfers = *presets.transfers;

    /// The unit file that uploads write and downloads read.
    QString unitFile() const { return dir.filePath(QStringLiteral("phase.unt")); }

    /// Starts the phase's operation as a user would; returns its own test of being done.
    std::function<bool()> start(UnitOnPty& unit, Phase phase)
    {
        const int chunks = logCount(QStringLiteral("PRESET DATA")) + 5;
        switch (phase) {
        case Phase::StartUp:
            connectTo(unit);
            return [this] {
                return logCount(QStringLiteral("PRESET DATA")) >= chunksBeforeConnect + 5;
            };
        case Phase::Recall:
            chooseRow(window->widgets().bRecall, *presets.fmRecallPreset, 2);
            presets.fmStoreName->btnOK->click();
            return [this, chunks] { return logCount(QStringLiteral("PRESET DATA")) >= chunks; };
        case Phase::Upload:
        case Phase::Download:
            prompts.files = {unitFile()};
            (phase == Phase::Upload ? window->widgets().Upload : window->widgets().Download)
                ->trigger();
            return [this] { return transfers.running() == Transfers::Kind::None; };
        }
        return [] { return true; };
    }
};
