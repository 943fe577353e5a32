/*
 * Starts the preset commands: recall, store under a name, and factory reset. Each records which
 * pending operation the unit's acknowledgement will complete, sets how the reply is awaited, and
 * sends one command through the host.
 */
#include "app/PresetOps.h"

#include "app/PresetHost.h"
#include "app/PresetNames.h"
#include "app/Prompts.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"

#include <QCoreApplication>
#include <QDir>

void RecallPreset(PresetHost& host, int presetNumber)
{
    // Recorded even without a link; only the later steps depend on having one.
    host.setPendingOperation(PENDING_RECALL);
    if (!host.hasLink())
        return;
    host.setReplyWait(PresetHost::ReplyWait::Recall);
    host.setCurrentPresetNumber(presetNumber);
    host.SendCommand(CM_MCS_CMD(host.UnitAddress(), RECALL_PRESET, presetNumber), true);
}

void StorePresetNamed(PresetHost& host, int userIndex, const QString& name)
{
    host.setPendingOperation(PENDING_STORE);
    const QString padded = PresetNames::Padded(name);
    if (!host.hasLink())
        return;
    // userIndex is 0-based among the user presets, so 0 becomes preset kFirstUser, shown as U01.
    host.setCurrentPresetNumber(userIndex + PresetNames::kFirstUser);
    LUnitControl& model = host.model();
    // The model and the preset strip are updated before the name command is sent.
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
        prompts.information(host.mainWindow(), QString(),
                            QStringLiteral("You Must Connect First !!"));
        return;
    }
    if (!prompts.confirm(host.mainWindow(), QString(),
                         QStringLiteral("Are you Sure to Reset Unit to Factory Default?")))
        return;
    // Set only after the user confirms, so a cancelled box leaves nothing pending.
    host.setPendingOperation(PENDING_FACTORY_DEFAULT);
    host.setReplyWait(PresetHost::ReplyWait::Normal);
    host.SendCommand(CM_MCS_CMD(host.UnitAddress(), FACTORY_DEFAULT), true);
}

void MakeProgramFolderCurrent()
{
    // Makes relative paths resolve against the executable's folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}
