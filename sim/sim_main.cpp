// karaoke-unit-sim: a simulated unit on a pseudo-terminal.
#include "link/Serialports.h"
#include "sim/PortRegistration.h"
#include "sim/SimOptions.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/StopSignals.h"
#include "sim/UnitSimulator.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <random>

namespace {

// Without --seed a fresh seed is drawn and written back into options, so the seed printed by
// describe is the one actually used.
ServeSettings serveSettings(SimOptions& options)
{
    if (!options.seedGiven)
        options.faults.seed = std::random_device()();
    ServeSettings s;
    s.paced = !options.instant;
    s.faults = options.faults;
    return s;
}

// Everything goes to stderr, leaving stdout with just the registration path. The seed line appears
// only when drops or corruption have a nonzero probability.
void describe(const SimOptions& o, const SimPty& pty, const ServeSettings& s)
{
    std::cerr << "karaoke-unit-sim: unit at address " << int(o.unit.address) << ", \""
              << o.unit.version << "\", on " << pty.slavePath() << ", "
              << (s.paced ? "9600-baud pacing both ways" : "instant replies")
              << (o.unit.password.empty() ? "" : ", locked") << '\n';
    if (s.faults.dropProbability > 0 || s.faults.corruptProbability > 0)
        std::cerr << "karaoke-unit-sim: fault seed " << s.faults.seed
                  << (s.faults.damageLength ? ", damaging length bytes" : "") << '\n';
    std::cerr << "karaoke-unit-sim: Ctrl+C stops it" << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    std::optional<SimOptions> options =
        ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "karaoke-unit-sim: " << error << "\nTry --help.\n";
        // Exit code 2 marks bad arguments; 1 marks a failure while starting or running.
        return 2;
    }
    if (options->help) {
        std::cout << SimUsage();
        return 0;
    }

    std::ofstream logFile;
    std::unique_ptr<FrameLog> log;
    if (!options->logPath.empty()) {
        // Append mode keeps earlier runs' entries in the same log.
        logFile.open(options->logPath, std::ios::app);
        if (!logFile) {
            std::cerr << "karaoke-unit-sim: cannot write " << options->logPath << '\n';
            return 1;
        }
        // log is declared after logFile, so it is destroyed first and never outlives the stream it
        // writes to.
        log = std::make_unique<FrameLog>(logFile);
    }

    const int stopFd = InstallStopSignals();
    SimPty pty;
    PortRegistration registration;
    // Short-circuit order matters: registering needs the slave path, which exists only after Open
    // succeeds. A signal failure leaves error empty, hence the fixed message.
    if (stopFd < 0 || !pty.Open(&error) ||
        !registration.Register(SimulatorPortFolder(), options->name, pty.slavePath(), &error)) {
        std::cerr << "karaoke-unit-sim: " << (stopFd < 0 ? "cannot catch signals" : error) << '\n';
        return 1;
    }

    ServeSettings settings = serveSettings(*options);
    settings.log = log.get();
    // endl flushes, so a process reading stdout gets the path at once.
    std::cout << registration.path() << std::endl;
    describe(*options, pty, settings);
    if (log)
        log->Note("unit started on " + pty.slavePath() + " as " + registration.path());

    UnitSimulator unit(options->unit);
    SimServer server(pty.masterFd(), unit, settings);
    // False means the pseudo-terminal failed. The registration is removed in both cases.
    const bool stopped = server.Run(stopFd);
    registration.Remove();
    if (!stopped)
        std::cerr << "karaoke-unit-sim: the pseudo-terminal failed\n";
    return stopped ? 0 : 1;
}
