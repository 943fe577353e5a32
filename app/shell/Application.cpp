#include "app/shell/Application.h"

#include "app/common/ProductInfo.h"
#include "app/common/Prompts.h"

#include <exception>

bool callGuarded(const std::function<bool()>& call, Prompts* prompts, const QString& title,
                 bool& failed)
{
    failed = false;
    QString what;
    try {
        return call();
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QObject::tr("Unknown error");
    }
    failed = true;
    if (prompts)
        prompts->error(nullptr, title, what);
    return false;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QLatin1String(kProductTitle));
    // So a desktop (Wayland in particular) matches the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("karaoke-dsp-editor"));
    setApplicationVersion(QLatin1String(kProductVersion));
}

void Application::showException(const QString& what)
{
    if (m_prompts)
        m_prompts->error(nullptr, applicationName(), what);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool failed = false;
    const bool handled = callGuarded([&] { return QApplication::notify(receiver, event); },
                                     m_prompts, applicationName(), failed);
    // Every event loop of the thread stops, so the program ends after the box.
    if (failed)
        exit(1);
    return handled;
}
