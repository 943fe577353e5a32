#include "app/presets/Fstorename.h"

#include "app/common/OkCancelButtons.h"
#include "app/common/PresetNames.h"
#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorepreset.h"
#include "app/presets/PresetOps.h"
#include "app/session/PendingOps.h"
#include "app/session/PresetHost.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

TfmStoreName::TfmStoreName(PresetHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("fmStoreName"));
    setWindowTitle(QStringLiteral("Preset Name"));

    lblPresetName = new QLabel(QStringLiteral("Preset Name"), this);
    lblPresetName->setObjectName(QStringLiteral("lblPresetName"));
    lTitle = new QLabel(QStringLiteral("F00 : "), this);
    lTitle->setObjectName(QStringLiteral("lTitle"));
    edName = new QLineEdit(QStringLiteral("Default"), this);
    edName->setObjectName(QStringLiteral("edName"));
    // The unit keeps seven printable ASCII characters. Typed or pasted text that holds
    // anything else is refused as a whole rather than stored with stand-ins for the rest.
    edName->setMaxLength(PresetNames::kNameLength);
    edName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x7E]{0,%1}").arg(PresetNames::kNameLength)),
        edName));
    // No input method composes characters the unit cannot keep.
    edName->setAttribute(Qt::WA_InputMethodEnabled, false);
    const OkCancelButtons okCancel = MakeOkCancelButtons(this);
    btnOK = okCancel.ok;
    bnCancel = okCancel.cancel;

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblPresetName, 0, 0, 1, 2);
    grid->addWidget(lTitle, 1, 0);
    grid->addWidget(edName, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(bnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setFixedSize(240, sizeHint().height());

    connect(btnOK, &QPushButton::clicked, this, &TfmStoreName::btnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &TfmStoreName::bnCancelClick);
    connect(edName, &QLineEdit::returnPressed, this, &TfmStoreName::edNameKeyDown);
}

void TfmStoreName::setListWindows(TfmRecallPreset* recall, TfmStorePreset* store)
{
    m_recall = recall;
    m_store = store;
}

void TfmStoreName::present(QWidget* owner, const QString& name, int slot, Mode mode,
                           const QString& title)
{
    // A child of the modal list window stays usable while that window blocks the rest.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    edName->setText(PresetNames::Shown(name));
    m_slot = slot;
    m_mode = mode;
    lTitle->setText(title);
    if (!isVisible() && QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TfmStoreName::FormActivate()
{
    if (m_mode == Mode::Store) {
        edName->setEnabled(true);
        edName->setFocus();
        edName->selectAll();
    } else {
        edName->setEnabled(false);
    }
}

void TfmStoreName::edNameKeyDown()
{
    btnOKClick();
}

void TfmStoreName::btnOKClick()
{
    const QString name = PresetNames::FromTyped(edName->text());
    const int slot = m_slot;
    if (m_mode == Mode::Store) {
        // The lists change only once the store really goes out: the user may still decline
        // to replace a saved preset, or its backup may fail.
        ConfirmedStore(m_host, slot, [this, slot, name] {
            StorePresetNamed(m_host, slot, name);
            if (m_recall) {
                m_recall->SetRowName(slot + PresetNames::kFirstUser, name);
                m_recall->setRowSaved(slot + PresetNames::kFirstUser);
            }
            if (m_store) {
                m_store->SetRowName(slot, name);
                m_store->setRowSaved(slot);
            }
        });
        if (m_store)
            m_store->close();
    } else {
        RecallPreset(m_host, slot);
        const QString shown =
            m_recall ? PresetNames::Shown(PresetNames::NameOfRow(m_recall->rowText(slot)))
                     : QString();
        m_host.expectNotice(PendingOperation::Recall,
                            tr("Recalled %1 \"%2\".").arg(PresetNames::Label(slot), shown));
        if (m_recall)
            m_recall->close();
    }
    close();
}

void TfmStoreName::keyPressEvent(QKeyEvent* event)
{
    // In store mode the name box takes Enter itself (edNameKeyDown); in recall mode the box
    // is disabled, so Enter comes here and confirms the recall.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || m_mode != Mode::Recall) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    if (bnCancel->hasFocus())
        bnCancelClick();
    else
        btnOKClick();
}

void TfmStoreName::bnCancelClick()
{
    close();
}
