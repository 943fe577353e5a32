/*
 * Lists the backups a BackupFolder holds in a modal dialog and returns the path of the one picked.
 * It returns an empty string on cancel or when no row is current. Each row keeps its backup's path
 * in the first column's user data, which ChooseBackup reads back after the dialog closes.
 */
#include "app/presets/RestoreBackupDialog.h"

#include "app/common/PresetNames.h"
#include "app/presets/BackupFolder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* backupList(const std::vector<BackupEntry>& entries, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("lvBackups"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QObject::tr("Unit"), QObject::tr("Taken"), QObject::tr("Presets")});
    for (const BackupEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, entry.unit);
        item->setText(1, QLocale().toString(entry.taken, QLocale::ShortFormat));
        // The Presets column shows how many names the backup holds; its tooltip lists them one per
        // line.
        item->setText(2, PresetNames::Count(int(entry.names.size())));
        item->setToolTip(2, entry.names.join(QLatin1Char('\n')));
        item->setData(0, Qt::UserRole, entry.path);
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first backup starts selected, so Restore or Enter can choose it straight away.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    return list;
}

} // namespace

QString ChooseBackup(const BackupFolder& backups, QWidget* parent)
{
    // The dialog lives on the stack and owns every widget made below, so they are destroyed when
    // the function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("fmRestoreBackup"));
    dialog.setWindowTitle(QObject::tr("Restore Backup"));
    auto* layout = new QVBoxLayout(&dialog);
    const std::vector<BackupEntry> entries = backups.list();
    auto* intro = new QLabel(
        entries.empty()
            ? QObject::tr("There are no backups in %1 yet.")
                  .arg(QDir::toNativeSeparators(backups.path()))
            : QObject::tr("Restoring a backup replaces every user preset on the unit with its "
                          "presets; the unit's presets are backed up first."),
        &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    QTreeWidget* list = backupList(entries, &dialog);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* restore =
        buttons->addButton(QObject::tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("btnRestore"));
    restore->setDefault(true);
    // With no backups there is nothing to restore, so the button stays disabled.
    restore->setEnabled(!entries.empty());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating a row, by double-click or Enter, accepts the dialog with that row current.
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(520, 320);
    // exec runs its own event loop until the dialog closes; a missing current item is handled like
    // a cancel.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return QString();
    return list->currentItem()->data(0, Qt::UserRole).toString();
}
