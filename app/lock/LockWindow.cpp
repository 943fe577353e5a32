/*
 * Builds the shared password dialog and its helpers: PasswordBytes shapes edit text into the
 * unit's four bytes, resetEntry primes the edit, and forceUpperCase rewrites each user edit in
 * upper case. Subclasses supply btnOKClick and bnCancelClick, which the OK button, Enter in the
 * edit and Cancel reach.
 */
#include "app/lock/LockWindow.h"

#include "app/common/OkCancelButtons.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int kPasswordLength = 4;
} // namespace

QByteArray LockWindow::PasswordBytes(const QString& text)
{
    QByteArray bytes = text.left(kPasswordLength).toLatin1();
    // Pads a shorter text with zero bytes after left has cut longer ones, so the result is always
    // four bytes: "AB" gives A, B, 0, 0 and "ABCDE" gives ABCD.
    bytes.resize(kPasswordLength, '\0');
    return bytes;
}

LockWindow::LockWindow(const QString& objectName, const QString& title, const QString& caption,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);

    lblLockPassword = new QLabel(caption, this);
    lblLockPassword->setObjectName(QStringLiteral("lblLockPassword"));
    QFont labelFont = lblLockPassword->font();
    labelFont.setPixelSize(16);
    lblLockPassword->setFont(labelFont);

    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(kPasswordLength);
    edName->setAttribute(Qt::WA_InputMethodEnabled, false);
    QFont editFont = edName->font();
    editFont.setPixelSize(16);
    editFont.setBold(true);
    edName->setFont(editFont);
    // textEdited fires only on user edits, not on setText, so the rewrite inside forceUpperCase
    // does not trigger itself again.
    connect(edName, &QLineEdit::textEdited, this, &LockWindow::forceUpperCase);
    connect(edName, &QLineEdit::returnPressed, this, [this] { btnOKClick(); });

    const OkCancelButtons okCancel = MakeOkCancelButtons(this);
    btnOK = okCancel.ok;
    bnCancel = okCancel.cancel;
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(bnCancel, &QPushButton::clicked, this, [this] { bnCancelClick(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblLockPassword, 0, 0);
    grid->addWidget(edName, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(bnCancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // Width is fixed at 260 pixels and height taken from the laid-out contents, so the dialog
    // cannot be resized.
    setFixedSize(260, sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void LockWindow::resetEntry(const QString& text)
{
    edName->setText(text);
    edName->setFocus();
    edName->selectAll();
}

void LockWindow::forceUpperCase(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    const int cursor = edName->cursorPosition();
    // Upper-casing can lengthen a text, so it is cut back to the four-character limit and the
    // cursor clamped to the new length: typing "ab" with the cursor at 2 gives "AB" with the
    // cursor still at 2.
    edName->setText(upper.left(kPasswordLength));
    edName->setCursorPosition(qMin(cursor, int(edName->text().size())));
}
