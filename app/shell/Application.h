#pragma once

#include <QApplication>
#include <functional>

class Prompts;

/// Runs call and returns its result. An exception that escapes it is shown through
/// prompts (when given) as an error box titled title; failed then becomes true and the
/// result is false.
bool callGuarded(const std::function<bool()>& call, Prompts* prompts, const QString& title,
                 bool& failed);

/// The application object. An exception that escapes an event handler is shown to the
/// user and ends the program, instead of unwinding through the toolkit's event loop.
class Application : public QApplication
{
    Q_OBJECT
public:
    /// Sets the application's name to the product title.
    Application(int& argc, char** argv);

    /// Where the failure is shown; without one nothing is shown, the program still ends.
    void setPrompts(Prompts* prompts) { m_prompts = prompts; }

    /// Shows an escaped exception's text in an error box; used for start-up failures too.
    void showException(const QString& what);

    /// Delivers the event; an exception from a handler is shown and ends the program.

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts* m_prompts = nullptr;
};
