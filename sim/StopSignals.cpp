#include "sim/StopSignals.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

int g_stopWrite = -1;

extern "C" void onStopSignal(int)
{
    // write() is safe in a signal handler; a full pipe already holds a stop request.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(g_stopWrite, &byte, 1);
}

} // namespace

int InstallStopSignals()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    g_stopWrite = fds[1];
    struct sigaction action
    {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        if (sigaction(sig, &action, nullptr) != 0)
            return -1;
    return fds[0];
}
