#pragma once

#include <QString>

class QWidget;

/// The questions the editor puts to the user: information boxes and file dialogs. Every
/// window asks through this interface so that tests can answer without a human.
class Prompts
{
public:
    virtual ~Prompts() = default;

    /// An information box with one OK button; returns when the user has dismissed it.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;

    /// An error box with one OK button, for a failure that ends the program.
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;

    /// An information box with OK and Cancel; true only when the user chose OK.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;

    /// A file-open dialog; returns the chosen path, or an empty text when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption,
                                 const QString& filter) = 0;

    /// A file-save dialog that asks before overwriting; returns the chosen path, or an
    /// empty text when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& defaultSuffix) = 0;
};

/// Asks the user through the toolkit's own message box and file dialogs.
class QtPrompts : public Prompts
{
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& defaultSuffix) override;
};
