#include "app/shell/StartUpWarmUp.h"

#include "app/shell/Fmain.h"
#include "controls/Texts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThreadPool>
#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <optional>

// One thread does it all, in order: with two cores, a second helper would only take turns
// with the window's own thread.
struct StartUpWarmUp::Handover
{
    std::mutex mutex;
    std::condition_variable changed;
    bool decided = false;
    std::optional<QFont> font; // none: the application object was never made

    std::optional<QFont> waitForApplication()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return decided; });
        return font;
    }

    void decide(std::optional<QFont> made)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (decided)
                return;
            decided = true;
            font = std::move(made);
        }
        changed.notify_one();
    }
};

StartUpWarmUp::StartUpWarmUp() : m_handover(std::make_shared<Handover>())
{
    QThreadPool::globalInstance()->start([handover = m_handover] {
        FcInit();
        LoadTextNumber(0);
        const std::optional<QFont> font = handover->waitForApplication();
        if (!font)
            return;
        QFontDatabase::families();
        QFontMetrics(*font).horizontalAdvance(QStringLiteral("Gain 0.0dB"));
    });
}

StartUpWarmUp::~StartUpWarmUp()
{
    // Once the application object was made, it waited for the pool as it went.
    if (m_applicationMade)
        return;
    m_handover->decide(std::nullopt);
    QThreadPool::globalInstance()->waitForDone();
}

void StartUpWarmUp::applicationMade()
{
    m_applicationMade = true;
    m_handover->decide(TfmMain::designFont(QApplication::font("QMainWindow")));
}
