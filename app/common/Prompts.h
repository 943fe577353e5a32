#pragma once

#include "app/common/FileFolders.h"

#include <QString>
#include <QStringList>

class QWidget;

/// The questions the editor puts to the user: information boxes and file dialogs. Every
/// window asks through this interface so that tests can answer without a human. A box
/// asked for without a title carries the program's name, so no box ever shows a blank
/// title bar whichever window asks.
class Prompts
{
public:
    virtual ~Prompts() = default;

    /// An information box with one OK button; returns when the user has dismissed it.
    void information(QWidget* parent, const QString& title, const QString& text);

    /// An error box with one OK button, for a failure that ends the program.
    void error(QWidget* parent, const QString& title, const QString& text);

    /// An information box with OK and Cancel; true only when the user chose OK.
    bool confirm(QWidget* parent, const QString& title, const QString& text);

    /// A box with one button per choice; returns the index of the one chosen, or fallback
    /// when the box is closed without a choice (Escape). Enter chooses fallback too.
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QStringList& choices, int fallback);

    /// A file-open dialog; returns the chosen path, or an empty text when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption,
                                 const QString& filter) = 0;

    /// A file-save dialog that asks before overwriting; returns the chosen path, or an
    /// empty text when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& defaultSuffix) = 0;

    /// A file-open dialog for a kind of file, opening in the folder last used for that kind
    /// (the documents folder the first time); the chosen file's folder is kept for the next
    /// one. Returns the chosen path, or an empty text when cancelled.
    QString openFile(QWidget* parent, FileKind kind, const QString& caption, const QString& filter);

    /// A file-save dialog for a kind of file, as openFile, offering suggestedName (a file
    /// name, no folder) when it is given.
    QString saveFile(QWidget* parent, FileKind kind, const QString& caption, const QString& filter,
                     const QString& defaultSuffix, const QString& suggestedName = QString());

    /// The folders last used, per kind of file.
    FileFolders& folders() { return m_folders; }
    /// The folders last used, per kind of file.
    const FileFolders& folders() const { return m_folders; }

    /// The title a box shows: title itself, or the program's name when title is empty.
    static QString BoxTitle(const QString& title);

protected:
    /// A file-open dialog that starts in the folder start. By default, openFileName.
    virtual QString openFileIn(QWidget* parent, const QString& caption, const QString& filter,
                               const QString& start);
    /// A file-save dialog that starts at start: a folder, or a file in it to offer. By
    /// default, saveFileName.
    virtual QString saveFileIn(QWidget* parent, const QString& caption, const QString& filter,
                               const QString& defaultSuffix, const QString& start);

    /// Shows an information box; title is never empty.
    virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;
    /// Shows an error box; title is never empty.
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    /// Shows an OK/Cancel box and returns true for OK; title is never empty.
    virtual bool askConfirm(QWidget* parent, const QString& title, const QString& text) = 0;
    /// Shows a box with one button per choice, preferred the default one; title is never
    /// empty. By default a message box; -1 when closed without a choice.
    virtual int askChoice(QWidget* parent, const QString& title, const QString& text,
                          const QStringList& choices, int preferred);

private:
    FileFolders m_folders;
};

/// Asks the user through the toolkit's own message box and file dialogs.
class QtPrompts : public Prompts
{
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& defaultSuffix) override;

protected:
    QString openFileIn(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& start) override;
    QString saveFileIn(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& defaultSuffix, const QString& start) override;
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    bool askConfirm(QWidget* parent, const QString& title, const QString& text) override;
};
