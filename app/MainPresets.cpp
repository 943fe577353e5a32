/*
 * Connects the preset, file, transfer and lock operations of the main window to their handlers,
 * and gives Transfers and the preset dialogs the narrow interface they call back through. Every
 * call to this interface forwards to TfmMain or its DeviceSession. The progress window and
 * Transfers are built at construction. The name, recall and store windows are built together on
 * first use, and the two lock windows are built separately on first use. attachReplies registers
 * reply, NAK and pending-operation handlers on the session. It must run after the window's own
 * handlers, because OnSaveFlag reads flags those handlers have already stored. A status notice is
 * armed with expectNotice and shown only when that same pending operation completes; going
 * off-line disarms it.
 */
#include "app/MainPresets.h"

#include "app/EditActions.h"
#include "app/Flockpassword.h"
#include "app/Flocksetup.h"
#include "app/Fmain.h"
#include "app/Frecallpreset.h"
#include "app/Fstorename.h"
#include "app/Fstorepreset.h"
#include "app/PortNames.h"
#include "app/PresetFilesUi.h"
#include "app/PresetNames.h"
#include "app/PresetOps.h"
#include "app/Prompts.h"
#include "app/RestoreBackupDialog.h"
#include "app/SettingsDialog.h"
#include "app/Transfers.h"
#include "app/UnitSession.h"
#include "app/WindowLanguage.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

// As a child of the main window this object is deleted with it, so m_main stays valid for its
// whole life.
MainPresets::MainPresets(TfmMain& main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("mainPresets"));
    // Each window is reused for the whole run from the moment it is built. The progress
    // window is a window of its own, not a child of the main window: a transfer disables
    // the main window, and a child would be greyed out with it.
    fmProcess = new TfmProcess();
    // Few runs open the others: each is built on its first use.
    fmStoreName.setFactory([this] { return presetWindows().name; });
    fmRecallPreset.setFactory([this] { return presetWindows().recall; });
    fmStorePreset.setFactory([this] { return presetWindows().store; });
    fmLockSetup.setFactory(
        [this, &main] { return InWindowLanguage(new TfmLockSetup(*this, &main)); });
    fmLockPassWord.setFactory(
        [this, &main] { return InWindowLanguage(new TfmLockPassWord(*this, &main)); });
    // The lists are handed over when they are built; until then there are no names to reset.
    transfers = new Transfers(*this, *fmProcess, *main.tmUpload, nullptr, nullptr, &backups, this);
    connect(transfers, &Transfers::notice, this, &MainPresets::showNotice);

    connect(main.bStore, &QPushButton::clicked, this, &MainPresets::bStoreClick);
    connect(main.bRecall, &QPushButton::clicked, this, &MainPresets::bRecallClick);
    connect(main.Open, &QAction::triggered, this, &MainPresets::OpenClick);
    connect(main.bnOpen, &QToolButton::clicked, this, &MainPresets::OpenClick);
    connect(main.Save, &QAction::triggered, this, &MainPresets::SaveClick);
    connect(main.bnSave, &QToolButton::clicked, this, &MainPresets::SaveClick);
    connect(main.Upload, &QAction::triggered, this, &MainPresets::UploadClick);
    connect(main.Download, &QAction::triggered, this, &MainPresets::DownloadClick);
    connect(main.RestoreBackup, &QAction::triggered, this, &MainPresets::RestoreBackupClick);
    connect(main.SettingsItem, &QAction::triggered, this, &MainPresets::SettingsClick);
    connect(main.FactoryDefault, &QAction::triggered, this, &MainPresets::FactoryDefaultClick);
    connect(main.LockSetup, &QAction::triggered, this, &MainPresets::LockSetupClick);
    connect(main.tmUnlockDelay, &QTimer::timeout, this, &MainPresets::tmUnlockDelayTimer);
    const UnitSession* session = &main.unitSession();
    // Going off-line drops any transfer and disarms the notice, because the operation it waits for
    // can no longer complete.
    connect(session, &UnitSession::offLine, transfers, &Transfers::Abandon);
    connect(session, &UnitSession::offLine, this, [this] { m_noticeFor = PendingOperation::None; });
    connect(session, &UnitSession::sessionLost, this, &MainPresets::onSessionLost);
}

MainPresets::~MainPresets()
{
    // fmProcess has no parent, so nothing else deletes it.
    delete fmProcess;
}

const MainPresets::PresetWindows& MainPresets::presetWindows()
{
    PresetWindows& w = m_presetWindows;
    // The name window guards the set: once it exists, the recall and store windows do too.
    if (!w.name) {
        w.name = new TfmStoreName(*this, &m_main);
        // Recall and store are built with the name window, so they must come after it.
        w.recall = new TfmRecallPreset(*w.name, &m_main);
        w.store = new TfmStorePreset(*w.name, &m_main);
        w.name->setListWindows(w.recall, w.store);
        transfers->setListWindows(w.recall, w.store);
        for (QWidget* small : {static_cast<QWidget*>(w.name), static_cast<QWidget*>(w.recall),
                               static_cast<QWidget*>(w.store)})
            ShowInWindowLanguage(small);
    }
    return w;
}

void MainPresets::attachReplies()
{
    DeviceSession& session = m_main.session();
    // Turns a member-function pointer into a reply callback bound to this object; for example,
    // handler(&MainPresets::OnPassword) calls OnPassword with the frame's source and payload.
    auto handler = [this](void (MainPresets::*member)(uint8_t, const std::vector<uint8_t>&)) {
        return [this, member](uint8_t source, const std::vector<uint8_t>& payload) {
            (this->*member)(source, payload);
        };
    };
    session.replies.attach(REPLY_SAVE_FLAG, handler(&MainPresets::OnSaveFlag));
    session.replies.attach(REPLY_PRESET_NAME, handler(&MainPresets::OnPresetName));
    session.replies.attach(REPLY_PASSWORD, handler(&MainPresets::OnPassword));
    session.replies.attach(REPLY_ROM_DATA,
                           [this](uint8_t source, const std::vector<uint8_t>& payload) {
                               transfers->OnRomData(source, payload);
                           });
    session.replies.attach(REPLY_DOWNLOAD_PRESET,
                           [this](uint8_t source, const std::vector<uint8_t>& payload) {
                               transfers->OnDownloadPreset(source, payload);
                           });
    // A refusal goes to the running transfer if there is one; otherwise the main window abandons
    // the step it was waiting on.
    session.replies.attach(NAK, [this](uint8_t, const std::vector<uint8_t>&) {
        m_noticeFor = PendingOperation::None; // whatever was refused did not happen
        if (transfers->inFlight())
            transfers->OnRefused();
        else
            m_main.abandonRefusedStep();
    });
    // These pending operations are answered by the transfer: each download step sends the next
    // stored preset, and a finished store is checked against the current preset number.
    session.pending.attach(PendingOperation::DownloadStep,
                           [this] { transfers->SendNextStoredPreset(); });
    session.pending.attach(PendingOperation::StoreWritten,
                           [this] { transfers->CheckStored(currentPresetNumber()); });
    // Every completed operation passes through onCompleted, which shows the armed notice only on a
    // match.
    session.pending.observe([this](PendingOperation completed) { onCompleted(completed); });
}

void MainPresets::OnSaveFlag(uint8_t, const std::vector<uint8_t>&)
{
    // The names are read again next; until then no list shows a name the unit may have
    // dropped. The session's own handler, attached before this one, has already put the
    // flags into the model.
    const SavedFlags& saved = model().savedFlags();
    for (PresetListWindow* list : {static_cast<PresetListWindow*>(fmRecallPreset),
                                   static_cast<PresetListWindow*>(fmStorePreset)}) {
        list->resetNames();
        list->setSavedFlags(saved);
    }
}

void MainPresets::OnPresetName(uint8_t, const std::vector<uint8_t>& payload)
{
    const int index = payload[0];
    // Indices past the preset count are dropped before they can address a row.
    if (index >= PresetNames::kPresetCount)
        return;
    const QString name = PresetNames::FromReply(payload);
    // The recall list has rows before the user presets and the store list does not. For example,
    // index 0 names recall row kFirstUser and store row 0.
    fmRecallPreset->SetRowName(index + PresetNames::kFirstUser, name);
    fmStorePreset->SetRowName(index, name);
}

void MainPresets::OnPassword(uint8_t, const std::vector<uint8_t>& payload)
{
    // The check result is forwarded only when the first payload byte is zero.
    if (payload[0] == 0)
        fmLockPassWord->setCheckResult(payload[1]);
}

// Returns true after telling the user why, so the caller only needs to return.
bool MainPresets::refuseWhileTransferring()
{
    // The unit answers one operation at a time: a recall, store or reset started now
    // would take over the acknowledgement the transfer's next step waits for.
    if (transfers->inFlight()) {
        prompts().information(&m_main, QString(),
                              tr("Please wait until the transfer has finished."));
        return true;
    }
    // The start-up chain's preset number reply would otherwise replace the number a store
    // is about to be written under, and the store would land on another preset.
    if (m_main.readingUnitSettings()) {
        prompts().information(&m_main, QString(),
                              tr("Please wait until the unit's settings are read."));
        return true;
    }
    return false;
}

void MainPresets::bStoreClick()
{
    if (refuseWhileTransferring())
        return;
    fmStorePreset->showModalWith(QStringLiteral("Store Preset"));
}

void MainPresets::bRecallClick()
{
    if (refuseWhileTransferring())
        return;
    fmRecallPreset->showModalWith(QStringLiteral("Recall Preset"));
}

void MainPresets::OpenClick()
{
    OpenPresetFile(*this);
}

void MainPresets::SaveClick()
{
    // Settings kept in a file are not lost when a connection loads the unit's.
    if (SavePresetFile(*this))
        m_main.editActions().history().markKept();
}

void MainPresets::UploadClick()
{
    transfers->UploadAll();
}

void MainPresets::DownloadClick()
{
    transfers->DownloadAll();
}

void MainPresets::FactoryDefaultClick()
{
    if (refuseWhileTransferring())
        return;
    FactoryDefault(*this);
}

void MainPresets::RestoreBackupClick()
{
    if (refuseWhileTransferring())
        return;
    // An empty path means no backup was chosen, and nothing is restored.
    const QString path = ChooseBackup(backups, &m_main);
    if (!path.isEmpty())
        transfers->RestoreBackup(path);
}

void MainPresets::SettingsClick()
{
    EditSettings(backups, &m_main);
}

void MainPresets::LockSetupClick()
{
    fmLockSetup->show();
}

void MainPresets::tmUnlockDelayTimer()
{
    // The delay runs once per start. The password window opens only if the session is still
    // waiting for the unlock; a disconnect in the meantime shows nothing.
    m_main.tmUnlockDelay->stop();
    if (pendingOperation() == PendingOperation::AwaitingUnlock)
        fmLockPassWord->show();
}

void MainPresets::SendCommand(const LCmd& cmd, bool append)
{
    m_main.SendCommand(cmd, append);
}

uint8_t MainPresets::UnitAddress() const
{
    return m_main.UnitAddress();
}

bool MainPresets::hasLink() const
{
    // An existing link is not enough; it must also be open.
    return m_main.link() != nullptr && m_main.link()->IsOpen();
}

void MainPresets::setReplyWait(ReplyWait wait)
{
    const SessionTimes& times = m_main.session().times;
    // A recall gets the session's recall wait; every other operation gets the ordinary reply wait.
    m_main.setReplyWaitTime(wait == ReplyWait::Recall ? times.recallWait : times.replyWait);
}

PendingOperation MainPresets::pendingOperation() const
{
    return m_main.session().pending.current();
}

void MainPresets::setPendingOperation(PendingOperation operation)
{
    m_main.session().pending.set(operation);
}

int MainPresets::currentPresetNumber() const
{
    return m_main.session().currentPresetNumber;
}

void MainPresets::setCurrentPresetNumber(int number)
{
    m_main.session().currentPresetNumber = number;
}

LUnitControl& MainPresets::model()
{
    return m_main.model();
}

Prompts& MainPresets::prompts()
{
    return m_main.prompts();
}

QWidget* MainPresets::mainWindow()
{
    return &m_main;
}

void MainPresets::showActivePreset(const QString& number, const QString& name)
{
    m_main.edPresetNum->setText(number);
    m_main.edPreset->setText(name);
}

void MainPresets::refreshFromModel()
{
    m_main.RefreshFromModel();
}

void MainPresets::disconnectUnit()
{
    m_main.Disconnect();
}

QString MainPresets::portName() const
{
    // The adapter's stable name where it has one, so a unit's backups stay together
    // whichever device node the adapter gets next time.
    return StablePortName(m_main.selectedComPort());
}

void MainPresets::backUpThen(const QString& what, bool replaces, std::function<void()> operation)
{
    transfers->BackUpThen(what, replaces, std::move(operation));
}

// Only one notice is armed at a time; a second call replaces both the operation and the text.
void MainPresets::expectNotice(PendingOperation operation, const QString& text)
{
    m_noticeFor = operation;
    m_notice = text;
}

void MainPresets::onCompleted(PendingOperation operation)
{
    // A notice armed for a store is not shown when a recall completes, and completing None never
    // shows one.
    if (operation == PendingOperation::None || operation != m_noticeFor)
        return;
    m_noticeFor = PendingOperation::None;
    showNotice(m_notice);
}

void MainPresets::showNotice(const QString& text)
{
    // Notices always go to status panel 0.
    m_main.setStatusPanelText(0, text);
}

void MainPresets::onSessionLost(const QString& why, const QString& operation)
{
    // A running transfer reports the loss itself, so no second message is shown here.
    if (transfers->inFlight()) {
        transfers->OnLinkLost(why);
        return;
    }
    // An empty operation means nothing was under way, so the loss passes silently.
    if (operation.isEmpty())
        return;
    prompts().information(&m_main, QApplication::applicationName(),
                          tr("%1 stopped: %2.\nThe window may not show the unit's settings; "
                             "connect again to read them.")
                              .arg(operation, why));
}
