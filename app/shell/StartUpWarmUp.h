#pragma once

#include <memory>

/// Work the first window waits for in caches every thread shares, done on another core while
/// the application object and the window are made: the font configuration and the text table
/// (before the application object exists, as they need nothing of it), then Qt's font list
/// and the first font. The window still loads what it needs itself; it only finds those
/// caches filled. Make one at the top of main, before the application object, and call
/// applicationMade() right after it.
class StartUpWarmUp
{
public:
    StartUpWarmUp();
    /// Without applicationMade(), ends the work before Qt's part and waits for it.
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    /// Lets the work go on with Qt's part, for the main window's font. It runs on Qt's global
    /// thread pool, which the application object waits for before it goes.
    void applicationMade();

private:
    struct Handover;
    std::shared_ptr<Handover> m_handover;
    bool m_applicationMade = false;
};
