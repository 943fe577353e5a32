/*
 * Puts the editor's questions to the user through a base class that fills in titles and remembers
 * folders, and a subclass that shows the toolkit's boxes and dialogs. The public calls pass their
 * titles through BoxTitle, so the protected hooks never see an empty title. openFile and saveFile
 * take the start from FileFolders and record the folder of the chosen path. The base hooks
 * openFileIn and saveFileIn drop the start and call the plain dialogs, while QtPrompts turns that
 * around: its plain dialogs call the hooks with the documents folder. choose maps any answer
 * outside the choices to the fallback.
 */
#include "app/common/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

QString Prompts::BoxTitle(const QString& title)
{
    // An empty title is replaced by the application's name.
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void Prompts::information(QWidget* parent, const QString& title, const QString& text)
{
    showInformation(parent, BoxTitle(title), text);
}

void Prompts::error(QWidget* parent, const QString& title, const QString& text)
{
    showError(parent, BoxTitle(title), text);
}

bool Prompts::confirm(QWidget* parent, const QString& title, const QString& text)
{
    return askConfirm(parent, BoxTitle(title), text);
}

void QtPrompts::showInformation(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void QtPrompts::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

bool QtPrompts::askConfirm(QWidget* parent, const QString& title, const QString& text)
{
    // Only OK counts; Cancel or closing the box gives false.
    return QMessageBox::information(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

QString Prompts::openFile(QWidget* parent, FileKind kind, const QString& caption,
                          const QString& filter)
{
    // The start is the remembered folder while it exists; an empty path from a cancelled dialog
    // leaves the remembered folder as it was.
    const QString path = openFileIn(parent, caption, filter, m_folders.startFolder(kind));
    m_folders.remember(kind, path);
    return path;
}

QString Prompts::saveFile(QWidget* parent, FileKind kind, const QString& caption,
                          const QString& filter, const QString& defaultSuffix,
                          const QString& suggestedName)
{
    QString start = m_folders.startFolder(kind);
    if (!suggestedName.isEmpty())
        start = QDir(start).filePath(suggestedName);
    const QString path = saveFileIn(parent, caption, filter, defaultSuffix, start);
    m_folders.remember(kind, path);
    return path;
}

QString Prompts::openFileIn(QWidget* parent, const QString& caption, const QString& filter,
                            const QString&)
{
    // The base ignores the start, so a subclass that answers only openFileName still works,
    // without the remembered folder.
    return openFileName(parent, caption, filter);
}

QString Prompts::saveFileIn(QWidget* parent, const QString& caption, const QString& filter,
                            const QString& defaultSuffix, const QString&)
{
    return saveFileName(parent, caption, filter, defaultSuffix);
}

// The program makes its own folder current after dialogs and transfers, so a dialog left
// to start in the current folder would open there; every dialog is given its folder.
QString QtPrompts::openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    return openFileIn(parent, caption, filter, FileFolders::Documents());
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& defaultSuffix)
{
    return saveFileIn(parent, caption, filter, defaultSuffix, FileFolders::Documents());
}

QString QtPrompts::openFileIn(QWidget* parent, const QString& caption, const QString& filter,
                              const QString& start)
{
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString QtPrompts::saveFileIn(QWidget* parent, const QString& caption, const QString& filter,
                              const QString& defaultSuffix, const QString& start)
{
    // The static helper cannot add a default suffix, so the dialog is built by hand. A
    // start that names a file opens its folder with the name offered.
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added when the user types a name without one.
    dialog.setDefaultSuffix(defaultSuffix);
    // Keeps the question before overwriting an existing file switched on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // A rejected dialog, or one that selected nothing, gives an empty path, as the cancel case
    // does.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

int Prompts::choose(QWidget* parent, const QString& title, const QString& text,
                    const QStringList& choices, int fallback)
{
    const int chosen = askChoice(parent, BoxTitle(title), text, choices, fallback);
    // An answer outside the list, such as -1 for a box closed without a choice, gives the
    // fallback.
    return chosen >= 0 && chosen < choices.size() ? chosen : fallback;
}

int Prompts::askChoice(QWidget* parent, const QString& title, const QString& text,
                       const QStringList& choices, int preferred)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::AcceptRole);
    if (preferred >= 0 && preferred < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[preferred]));
    box.exec();
    // A clicked button that is none of these, or no clicked button at all, is not found and gives
    // -1.
    return int(buttons.indexOf(box.clickedButton()));
}
