#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

/// Runs the event loop until pred holds or timeoutMs passes; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The tick only makes the loop look at pred again for conditions that raise no event
    // of their own, such as the state of a terminal.
    QTimer tick;
    tick.start(2);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
