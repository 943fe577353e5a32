/*
 * Shows a modal dialog with one check box for the backup choice and a label naming the backup
 * folder and how many backups are kept per unit. Only an accepted dialog writes the box back into
 * the BackupFolder. ReadBackupChoice and WriteBackupChoice move that same choice to and from
 * QSettings under one key, so saving it is left to whoever calls them.
 */
#include "app/presets/SettingsDialog.h"

#include "app/presets/BackupFolder.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// The one key that both ReadBackupChoice and WriteBackupChoice use; with another key the next read
// falls back to the default.
const QString kBackupsKey = QStringLiteral("backups/enabled");
} // namespace

void EditSettings(BackupFolder& backups, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("fmSettings"));
    dialog.setWindowTitle(QObject::tr("Settings"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* backup = new QCheckBox(
        QObject::tr("Back up the unit's presets before they are replaced\n"
                    "(download, restore, factory default, store over a saved preset)"),
        &dialog);
    backup->setObjectName(QStringLiteral("cbBackups"));
    // Starts from the folder's current state, so a cancelled dialog leaves the choice as it was.
    backup->setChecked(backups.enabled());
    layout->addWidget(backup);
    auto* where = new QLabel(QObject::tr("Backups are kept in %1, the newest %2 of each unit.")
                                 .arg(QDir::toNativeSeparators(backups.path()))
                                 .arg(BackupFolder::kKeptPerUnit),
                             &dialog);
    where->setWordWrap(true);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Only an accepted dialog touches the folder, and nothing is written to QSettings here.
    if (dialog.exec() == QDialog::Accepted)
        backups.setEnabled(backup->isChecked());
}

void ReadBackupChoice(QSettings& settings, BackupFolder& backups)
{
    // A missing key reads as true, so backups stay on until the user turns them off.
    backups.setEnabled(settings.value(kBackupsKey, true).toBool());
}

void WriteBackupChoice(QSettings& settings, const BackupFolder& backups)
{
    settings.setValue(kBackupsKey, backups.enabled());
}
