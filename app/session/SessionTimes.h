#pragma once

/// How long the session lets the unit take to answer, and how often the idle line is
/// polled. Tests shorten these to keep silence cases quick; the program uses the defaults.
struct SessionTimes
{
    int scanWait = 100;      ///< reply wait while asking who is on the line, in ms
    int replyWait = 2000;    ///< reply wait once a unit answered, and before each follow-up
    int recallWait = 3000;   ///< reply wait for a recall, which the unit takes longer over
    int pollInterval = 2000; ///< keep-alive period of the link while the line is idle
};
