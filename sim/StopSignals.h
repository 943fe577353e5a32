#pragma once

/// Turns SIGINT, SIGTERM and SIGHUP into a readable file descriptor, so the serving loop
/// stops cleanly and the port registration is removed outside any signal handler.
/// Returns the descriptor, or -1 when it cannot be set up.
int InstallStopSignals();
