// Start-up of the editor to an idle main window, and its resident memory then, beside an
// empty Qt main window started the same way. One start per process run: scripts/bench-startup
// runs it many times and compares the two modes.
//
//   bench_app_startup          the editor's main window
//   bench_app_startup --empty  an empty QMainWindow
//
// Prints "idle_ms=<since process start> rss_kib=<resident memory>" when the event loop first
// has nothing left to do after the window is shown, then exits.
#include "app/common/Prompts.h"
#include "app/presets/MainPresets.h"
#include "app/shell/Application.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/Fmain.h"
#include "link/Serialports.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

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

// Milliseconds since the process was created, from its start time in /proc, so the dynamic
// loading before main counts too.
double sinceProcessStart()
{
    unsigned long long startTicks = 0;
    if (FILE* stat = std::fopen("/proc/self/stat", "r")) {
        char buffer[1024] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
        std::fclose(stat);
        buffer[n] = 0;
        // Field 22; the command name (field 2) may hold spaces, so count after its ')'.
        const char* p = std::strrchr(buffer, ')');
        for (int field = 2; p && field < 22; ++field)
            p = std::strchr(p + 1, ' ');
        if (p)
            startTicks = std::strtoull(p + 1, nullptr, 10);
    }
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = double(boot.tv_sec) * 1e3 + double(boot.tv_nsec) / 1e6;
    return nowMs - double(startTicks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both windows start as the program starts: its application object and prompts, and
    // for the editor every window the program creates before showing the main one.
    const double entered = sinceProcessStart();
    Application app(argc, argv);
    const double appMade = sinceProcessStart();
    QtPrompts prompts;
    app.setPrompts(&prompts);
    std::unique_ptr<QMainWindow> window;
    if (empty) {
        window = std::make_unique<QMainWindow>();
    } else {
        auto editor = std::make_unique<TfmMain>(prompts);
        editor->setComWindow(new TfmCom(*editor, PresentSerialPorts()));
        window = std::move(editor);
    }
    const double windowMade = sinceProcessStart();
    window->show();
    // A zero timer runs once the loop has handled everything the show queued.
    QTimer::singleShot(0, [&] {
        // The stages after the two totals: main entered, application made, window made.
        std::printf("idle_ms=%.1f rss_kib=%ld main_ms=%.1f app_ms=%.1f window_ms=%.1f "
                    "widgets=%lld\n",
                    sinceProcessStart(), residentKiB(), entered, appMade, windowMade,
                    static_cast<long long>(QApplication::allWidgets().size()));
        app.quit();
    });
    return app.exec();
}
