/*
 * Implements the user prompts. The base class fills in an empty title and passes each box to a
 * protected virtual, and QtPrompts answers with the toolkit's message boxes and file dialogs.
 */
#include "app/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

QString Prompts::BoxTitle(const QString& title)
{
    // An empty title is replaced by the application name.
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
    // Shown with the information icon. Any answer other than OK, including closing the box, counts
    // as not confirmed.
    return QMessageBox::information(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

QString QtPrompts::openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& defaultSuffix)
{
    // The static helper cannot add a default suffix, so the dialog is built by hand.
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(defaultSuffix);
    // Keeps the overwrite question switched on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // A cancelled dialog, or one with no file selected, gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
