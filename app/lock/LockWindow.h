#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// The common body of the Lock Setup and UnLock windows: a caption, a four-character
/// password edit that forces letters to upper case, OK and Cancel. Enter in the edit acts
/// as OK. Shown modally without a nested event loop, centred on the screen.
class LockWindow : public QDialog
{
    Q_OBJECT
public:
    /// The four bytes the unit takes for a password text: its first four characters, one
    /// byte each (characters beyond Latin-1 as "?"), zero bytes after a shorter text.
    static QByteArray PasswordBytes(const QString& text);

    QLabel* lblLockPassword = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* bnCancel = nullptr;

public slots:
    virtual void btnOKClick() = 0;
    virtual void bnCancelClick() = 0;

protected:
    LockWindow(const QString& objectName, const QString& title, const QString& caption,
               QWidget* parent);

    /// Puts text in the edit, focuses it and selects it whole.
    void resetEntry(const QString& text);

private:
    void forceUpperCase(const QString& text);
};
