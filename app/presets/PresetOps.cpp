/*
 * Carries out the preset commands through a PresetHost. Each function records the pending
 * operation on the host before anything is sent, so the reply that follows is matched to it. No
 * command is sent when there is no link. The PresetHost defaults at the end give a host no port
 * name and no notices, and they run a guarded operation at once without a backup.
 */
#include "app/presets/PresetOps.h"

#include "app/common/PresetNames.h"
#include "app/common/Prompts.h"
#include "app/session/PresetHost.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"

#include <QObject>
#include <utility>

void RecallPreset(PresetHost& host, int presetNumber)
{
    // The pending operation is recorded even off-line; only the reply wait, the preset number and
    // the command are skipped.
    host.setPendingOperation(PendingOperation::Recall);
    if (!host.hasLink())
        return;
    host.setReplyWait(PresetHost::ReplyWait::Recall);
    host.setCurrentPresetNumber(presetNumber);
    host.SendCommand(CM_MCS_CMD(host.UnitAddress(), RECALL_PRESET, presetNumber), true);
}

void StorePresetNamed(PresetHost& host, int userIndex, const QString& name)
{
    host.setPendingOperation(PendingOperation::Store);
    const QString padded = PresetNames::Padded(name);
    if (!host.hasLink())
        return;
    // The model is marked saved and given the padded name before PresetNamePayload is called, so
    // the payload is built after SetPresetName.
    host.setCurrentPresetNumber(userIndex + PresetNames::kFirstUser);
    LUnitControl& model = host.model();
    model.SetSaved(userIndex, true);
    model.SetPresetName(PresetNames::Bytes(padded));
    host.showActivePreset(PresetNames::Label(userIndex + PresetNames::kFirstUser),
                          PresetNames::Trimmed(padded));
    host.setReplyWait(PresetHost::ReplyWait::Normal);
    const auto payload = model.PresetNamePayload();
    host.SendCommand(CM_MCS_PRESETNAME(host.UnitAddress(), payload.data()), true);
}

void FactoryDefault(PresetHost& host)
{
    Prompts& prompts = host.prompts();
    if (!host.hasLink()) {
        prompts.information(host.mainWindow(), QString(), QObject::tr("You Must Connect First !!"));
        return;
    }
    if (!prompts.confirm(host.mainWindow(), QString(),
                         QObject::tr("Are you Sure to Reset Unit to Factory Default?")))
        return;
    // The lambda keeps host by reference, so the host must outlive it if backUpThen runs it later.
    // The pending operation is set only when the reset actually goes ahead.
    host.backUpThen(QObject::tr("The factory reset"), true, [&host] {
        host.setPendingOperation(PendingOperation::FactoryDefault);
        host.setReplyWait(PresetHost::ReplyWait::Normal);
        host.SendCommand(CM_MCS_CMD(host.UnitAddress(), FACTORY_DEFAULT), true);
        // Registered after the send; the host shows this text once the FactoryDefault operation
        // completes.
        host.expectNotice(PendingOperation::FactoryDefault,
                          QObject::tr("The unit was reset to its factory presets."));
    });
}

void ConfirmedStore(PresetHost& host, int userIndex, std::function<void()> store)
{
    // Storing into an empty user preset loses nothing; over a saved one it replaces what
    // the user may have spent an evening on.
    const QString label = PresetNames::Label(userIndex + PresetNames::kFirstUser);
    const QString what = QObject::tr("The store into %1").arg(label);
    // Off-line, or into an empty preset, the store runs through backUpThen with replaces false and
    // no question. Only a saved preset needs the user's consent.
    if (!host.hasLink() || !host.model().IsSaved(userIndex)) {
        host.backUpThen(what, false, std::move(store));
        return;
    }
    if (!host.prompts().confirm(host.mainWindow(), QString(),
                                QObject::tr("%1 already holds a stored preset.\n"
                                            "Do you want to replace it?")
                                    .arg(label)))
        return;
    // Reached only when the user agreed to replace; a refusal above returns without running store.
    host.backUpThen(what, true, std::move(store));
}

QString PresetHost::portName() const
{
    return QString();
}

void PresetHost::backUpThen(const QString&, bool, std::function<void()> operation)
{
    // No backup is taken here: the operation runs at once, so a host without backups still stores
    // and resets.
    operation();
}

void PresetHost::expectNotice(PendingOperation, const QString&)
{}
