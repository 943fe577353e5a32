#include "app/presets/MainPresets.h"

#include "app/common/PresetNames.h"
#include "app/common/Prompts.h"
#include "app/common/WindowLanguage.h"
#include "app/lock/Flockpassword.h"
#include "app/lock/Flocksetup.h"
#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorename.h"
#include "app/presets/Fstorepreset.h"
#include "app/presets/PresetFilesUi.h"
#include "app/presets/PresetOps.h"
#include "app/presets/RestoreBackupDialog.h"
#include "app/presets/SettingsDialog.h"
#include "app/presets/Transfers.h"
#include "app/session/PortNames.h"
#include "app/session/StartUpProgress.h"
#include "app/session/UnitSession.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "link/Lcomm.h"
#include "model/Lunitcontrol.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

MainPresets::MainPresets(QWidget& window, UnitSession& session, const StartUpProgress& startUp,
                         LUnitControl& model, Prompts& prompts)
    : QObject(&window), m_window(window), m_session(session), m_startUp(startUp), m_model(model),
      m_prompts(prompts)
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
        [this, &window] { return InWindowLanguage(new TfmLockSetup(*this, &window)); });
    fmLockPassWord.setFactory(
        [this, &window] { return InWindowLanguage(new TfmLockPassWord(*this, &window)); });
    // Separates the end of an upload from writing its file.
    auto* tmUpload = new QTimer(this);
    tmUpload->setObjectName(QStringLiteral("tmUpload"));
    tmUpload->setInterval(300);
    // The lists are handed over when they are built; until then there are no names to reset.
    transfers = new Transfers(*this, *fmProcess, *tmUpload, nullptr, nullptr, &backups, this);
    connect(transfers, &Transfers::notice, this, &MainPresets::notice);

    connect(session.unlockDelayTimer(), &QTimer::timeout, this, &MainPresets::tmUnlockDelayTimer);
    connect(&session, &UnitSession::offLine, transfers, &Transfers::Abandon);
    connect(&session, &UnitSession::offLine, this,
            [this] { m_noticeFor = PendingOperation::None; });
    connect(&session, &UnitSession::sessionLost, this, &MainPresets::onSessionLost);
}

MainPresets::~MainPresets()
{
    delete fmProcess;
}

const MainPresets::PresetWindows& MainPresets::presetWindows()
{
    PresetWindows& w = m_presetWindows;
    if (!w.name) {
        w.name = new TfmStoreName(*this, &m_window);
        w.recall = new TfmRecallPreset(*w.name, &m_window);
        w.store = new TfmStorePreset(*w.name, &m_window);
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
    DeviceSession& session = m_session.state();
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
    session.replies.attach(NAK, [this](uint8_t, const std::vector<uint8_t>&) {
        m_noticeFor = PendingOperation::None; // whatever was refused did not happen
        if (transfers->inFlight())
            transfers->OnRefused();
        else
            m_session.abandonRefusedStep();
    });
    session.pending.attach(PendingOperation::DownloadStep,
                           [this] { transfers->SendNextStoredPreset(); });
    session.pending.attach(PendingOperation::StoreWritten,
                           [this] { transfers->CheckStored(currentPresetNumber()); });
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
    if (index >= PresetNames::kPresetCount)
        return;
    const QString name = PresetNames::FromReply(payload);
    fmRecallPreset->SetRowName(index + PresetNames::kFirstUser, name);
    fmStorePreset->SetRowName(index, name);
}

void MainPresets::OnPassword(uint8_t, const std::vector<uint8_t>& payload)
{
    if (payload[0] == 0)
        fmLockPassWord->setCheckResult(payload[1]);
}

bool MainPresets::refuseWhileTransferring()
{
    // The unit answers one operation at a time: a recall, store or reset started now
    // would take over the acknowledgement the transfer's next step waits for.
    if (transfers->inFlight()) {
        prompts().information(&m_window, QString(),
                              tr("Please wait until the transfer has finished."));
        return true;
    }
    // The start-up chain's preset number reply would otherwise replace the number a store
    // is about to be written under, and the store would land on another preset.
    if (m_startUp.isShowing()) {
        prompts().information(&m_window, QString(),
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
        emit presetFileSaved();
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
    const QString path = ChooseBackup(backups, &m_window);
    if (!path.isEmpty())
        transfers->RestoreBackup(path);
}

void MainPresets::SettingsClick()
{
    EditSettings(backups, &m_window);
}

void MainPresets::LockSetupClick()
{
    fmLockSetup->show();
}

void MainPresets::tmUnlockDelayTimer()
{
    m_session.unlockDelayTimer()->stop();
    if (pendingOperation() == PendingOperation::AwaitingUnlock)
        fmLockPassWord->show();
}

void MainPresets::SendCommand(const LCmd& cmd, bool append)
{
    m_session.send(cmd, append);
}

uint8_t MainPresets::UnitAddress() const
{
    return m_session.unitAddress();
}

bool MainPresets::hasLink() const
{
    return m_session.link() != nullptr && m_session.link()->IsOpen();
}

void MainPresets::setReplyWait(ReplyWait wait)
{
    const SessionTimes& times = m_session.state().times;
    m_session.setReplyWaitTime(wait == ReplyWait::Recall ? times.recallWait : times.replyWait);
}

PendingOperation MainPresets::pendingOperation() const
{
    return m_session.state().pending.current();
}

void MainPresets::setPendingOperation(PendingOperation operation)
{
    m_session.state().pending.set(operation);
}

int MainPresets::currentPresetNumber() const
{
    return m_session.state().currentPresetNumber;
}

void MainPresets::setCurrentPresetNumber(int number)
{
    m_session.state().currentPresetNumber = number;
}

LUnitControl& MainPresets::model()
{
    return m_model;
}

Prompts& MainPresets::prompts()
{
    return m_prompts;
}

QWidget* MainPresets::mainWindow()
{
    return &m_window;
}

void MainPresets::showActivePreset(const QString& number, const QString& name)
{
    emit activePresetShown(number, name);
}

void MainPresets::refreshFromModel()
{
    emit settingsLoaded();
}

void MainPresets::disconnectUnit()
{
    m_session.Disconnect();
}

QString MainPresets::portName() const
{
    // The adapter's stable name where it has one, so a unit's backups stay together
    // whichever device node the adapter gets next time.
    return StablePortName(m_session.selectedComPort());
}

void MainPresets::backUpThen(const QString& what, bool replaces, std::function<void()> operation)
{
    transfers->BackUpThen(what, replaces, std::move(operation));
}

void MainPresets::expectNotice(PendingOperation operation, const QString& text)
{
    m_noticeFor = operation;
    m_notice = text;
}

QString MainPresets::readStoredPreset(int presetNumber, StoredPresetDone done)
{
    if (!hasLink()) {
        done(false, PresetImage{}, tr("The unit is off-line: its presets cannot be read."));
        return QString();
    }
    // The unit answers one operation at a time: the reading waits for the one under way
    // rather than take the acknowledgement it waits for.
    if (transfers->running() != Transfers::Kind::None)
        return tr("Waiting for the transfer to finish...");
    if (m_startUp.isShowing())
        return tr("Waiting until the unit's settings are read...");
    if (pendingOperation() != PendingOperation::None)
        return tr("Waiting for the unit to finish the last operation...");
    if (!transfers->ReadStored(presetNumber, done))
        done(false, PresetImage{}, tr("%1 is not a user preset.").arg(presetNumber));
    return QString();
}

QString MainPresets::listedName(int presetNumber) const
{
    return fmRecallPreset->shownName(presetNumber);
}

void MainPresets::onCompleted(PendingOperation operation)
{
    if (operation == PendingOperation::None || operation != m_noticeFor)
        return;
    m_noticeFor = PendingOperation::None;
    emit notice(m_notice);
}

void MainPresets::onSessionLost(const QString& why, const QString& operation)
{
    if (transfers->inFlight()) {
        transfers->OnLinkLost(why);
        return;
    }
    if (operation.isEmpty())
        return;
    prompts().information(&m_window, QApplication::applicationName(),
                          tr("%1 stopped: %2.\nThe window may not show the unit's settings; "
                             "connect again to read them.")
                              .arg(operation, why));
}
