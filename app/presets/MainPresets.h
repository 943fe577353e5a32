#pragma once

#include "app/presets/BackupFolder.h"
#include "app/session/PresetHost.h"
#include "controls/LazyWindow.h"

#include <QObject>
#include <cstdint>
#include <vector>

class TfmLockPassWord;
class TfmLockSetup;
class StartUpProgress;
class UnitSession;
class TfmProcess;
class TfmRecallPreset;
class TfmStoreName;
class TfmStorePreset;
class Transfers;

/// The main window's preset side: the preset, lock and progress windows (the preset and
/// lock windows built when first shown or needed, then kept), the menu and button handlers
/// that open them, the reply handlers and acknowledgement follow-ups they
/// need from the session, and the bulk transfers. It lives as long as the main window and
/// gives those windows the session and the model in the narrow form they use. What it
/// wants of the window itself it says by signals, so it never reaches into the window.
class MainPresets : public QObject, public PresetHost
{
    Q_OBJECT
public:
    /// Creates the windows over window and connects the session's signals and unlock delay
    /// timer; the replies come with attachReplies(). Everything given must outlive it.
    MainPresets(QWidget& window, UnitSession& session, const StartUpProgress& startUp,
                LUnitControl& model, Prompts& prompts);
    /// Attaches the reply handlers and acknowledgement follow-ups the windows and transfers
    /// need; the main window calls it after the session's and the start-up count's.
    void attachReplies();
    ~MainPresets() override;

    // PresetHost
    void SendCommand(const LCmd& cmd, bool append) override;
    uint8_t UnitAddress() const override;
    bool hasLink() const override;
    void setReplyWait(ReplyWait wait) override;
    PendingOperation pendingOperation() const override;
    void setPendingOperation(PendingOperation operation) override;
    int currentPresetNumber() const override;
    void setCurrentPresetNumber(int number) override;
    LUnitControl& model() override;
    Prompts& prompts() override;
    QWidget* mainWindow() override;
    void showActivePreset(const QString& number, const QString& name) override;
    void refreshFromModel() override;
    void disconnectUnit() override;
    QString portName() const override;
    void backUpThen(const QString& what, bool replaces, std::function<void()> operation) override;
    void expectNotice(PendingOperation operation, const QString& text) override;
    QString readStoredPreset(int presetNumber, StoredPresetDone done) override;
    QString listedName(int presetNumber) const override;

    // The three preset windows work together and are built together.
    LazyWindow<TfmStoreName> fmStoreName;
    LazyWindow<TfmLockSetup> fmLockSetup;
    LazyWindow<TfmLockPassWord> fmLockPassWord;
    LazyWindow<TfmRecallPreset> fmRecallPreset;
    LazyWindow<TfmStorePreset> fmStorePreset;
    TfmProcess* fmProcess = nullptr;
    Transfers* transfers = nullptr;
    /// Where the automatic backups go, and whether they are taken.
    BackupFolder backups;

signals:
    /// The preset strip should show this preset number and name.
    void activePresetShown(const QString& number, const QString& name);
    /// The model holds settings loaded as a whole (a preset file): the window shows them.
    void settingsLoaded();
    /// The settings shown were saved to a preset file.
    void presetFileSaved();
    /// A short notice of what was done, for the status bar.
    void notice(const QString& text);

public slots:
    /// Store button: the Store Preset window, modal.
    void bStoreClick();
    /// Recall button: the Recall Preset window, modal.
    void bRecallClick();
    /// File > Open and the open button: a preset file into the unit.
    void OpenClick();
    /// File > Save and the save button: the shown preset into a file.
    void SaveClick();
    /// File > Upload.
    void UploadClick();
    /// File > Download.
    void DownloadClick();
    /// File > Factory Default (hidden).
    void FactoryDefaultClick();
    /// Tools > Lock Setup: the Lock Setup window, modal.
    void LockSetupClick();
    /// File > Restore Backup: the backups, and a download of the one chosen.
    void RestoreBackupClick();
    /// Tools > Settings: the editor's own choices.
    void SettingsClick();
    /// The unlock delay timer: the UnLock window, when the unit still waits for it.
    void tmUnlockDelayTimer();

private:
    /// The store name, recall and store windows; all three are built on the first call.
    struct PresetWindows
    {
        TfmStoreName* name = nullptr;
        TfmRecallPreset* recall = nullptr;
        TfmStorePreset* store = nullptr;
    };
    const PresetWindows& presetWindows();
    /// Says so and returns true while a bulk transfer waits for the unit.
    bool refuseWhileTransferring();
    void OnSaveFlag(uint8_t source, const std::vector<uint8_t>& payload);
    void OnPresetName(uint8_t source, const std::vector<uint8_t>& payload);
    void OnPassword(uint8_t source, const std::vector<uint8_t>& payload);
    /// The session ended by itself: whatever waited for the unit is told why it stopped.
    void onSessionLost(const QString& why, const QString& operation);
    /// An operation is done: its notice, if one was expected, goes to the status bar.
    void onCompleted(PendingOperation operation);

    QWidget& m_window;
    UnitSession& m_session;
    const StartUpProgress& m_startUp;
    LUnitControl& m_model;
    Prompts& m_prompts;
    PresetWindows m_presetWindows;
    /// The operation whose acknowledgement brings m_notice.
    PendingOperation m_noticeFor = PendingOperation::None;
    QString m_notice;
};
