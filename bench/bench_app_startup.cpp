// Start-up of the editor to an idle main window, and its resident memory then, beside an
// empty Qt main window started the same way. One start per process run: scripts/bench-startup
// runs it many times and compares the modes.
//
//   bench_app_startup               the editor's main window, started as the program starts
//   bench_app_startup --no-warm-up  the same without the start-up warm-up (StartUpWarmUp)
//   bench_app_startup --empty       an empty QMainWindow
//
// Prints "idle_ms=<since the process was launched> rss_kib=<resident memory>" when the event
// loop first has nothing left to do after the window is shown, then exits. The program first
// launches itself again, noting the clock just before, so the time counts creating the process
// and loading the libraries to the microsecond (the start time in /proc counts whole clock
// ticks, which added up to 10 ms to every figure).
#include "app/common/Prompts.h"
#include "app/shell/Application.h"
#include "app/shell/EditorStart.h"
#include "app/shell/Fmain.h"
#include "app/shell/StartUpWarmUp.h"

#include <QApplication>
#include <QMainWindow>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kLaunchedVariable = "BENCH_STARTUP_LAUNCHED_NS";

double bootClockNs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// Runs this program again with the same arguments and the launch time in the environment;
// returns its exit status.
int relaunch(char** argv)
{
    const std::string launched = std::to_string(static_cast<long long>(bootClockNs()));
    setenv(kLaunchedVariable, launched.c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

double sinceLaunch(double launchedNs)
{
    return (bootClockNs() - launchedNs) / 1e6;
}

long residentKiB()
{
    long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    const char* launched = std::getenv(kLaunchedVariable);
    if (!launched)
        return relaunch(argv);
    const double launchedNs = std::strtod(launched, nullptr);
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    const bool warm = !empty && !(argc > 1 && std::strcmp(argv[1], "--no-warm-up") == 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both windows start as the program starts: its application object and prompts, and
    // for the editor the same start as the program's (StartEditor).
    const double entered = sinceLaunch(launchedNs);
    std::unique_ptr<StartUpWarmUp> warmUp;
    if (warm)
        warmUp = std::make_unique<StartUpWarmUp>();
    Application app(argc, argv);
    if (warmUp)
        warmUp->applicationMade();
    const double appMade = sinceLaunch(launchedNs);
    QtPrompts prompts;
    app.setPrompts(&prompts);
    // The editor starts as on its first run: no remembered choices.
    QSettings settings(QStringLiteral("/nonexistent/karaoke-dsp-editor-bench.ini"),
                       QSettings::IniFormat);
    std::unique_ptr<QMainWindow> window;
    if (empty)
        window = std::make_unique<QMainWindow>();
    else
        window = StartEditor(prompts, settings).window;
    const double windowMade = sinceLaunch(launchedNs);
    window->show();
    // A zero timer runs once the loop has handled everything the show queued.
    QTimer::singleShot(0, [&] {
        // The stages after the two totals: main entered, application made, window made.
        std::printf("idle_ms=%.2f rss_kib=%ld main_ms=%.2f app_ms=%.2f window_ms=%.2f "
                    "widgets=%lld\n",
                    sinceLaunch(launchedNs), residentKiB(), entered, appMade, windowMade,
                    static_cast<long long>(QApplication::allWidgets().size()));
        app.quit();
    });
    return app.exec();
}
