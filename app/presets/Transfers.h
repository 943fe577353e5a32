#pragma once

#include "model/PresetImage.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class BackupFolder;
class PresetHost;
class PresetListWindow;
class QTimer;
class TfmProcess;

/// The bulk transfers of the main window: reading every saved user preset of the unit into
/// a unit file (upload) and writing a unit file's presets into the unit (download), and the
/// care around whatever replaces presets on the unit: a backup of the user presets first
/// (download, factory default, store over a saved preset), and reading back what was
/// written to compare it byte for byte. Each step is the reply handler of the previous
/// request; the progress window shows how far it got. Only one runs at a time.
class Transfers : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        None,
        Upload,
        Download,
        Backup,     //!< a backup before a factory default or a store
        StoreCheck, //!< reading back a preset just stored
        ReadOne,    //!< one stored preset for a window that shows it (Compare)
    };

    /// Called once when reading one stored preset ends: its image (status byte first), or
    /// why it stopped, in the user's terms.
    using ReadDone = std::function<void(bool ok, const PresetImage& image, const QString& why)>;

    /// tmUpload is the timer that separates the end of an upload from its
    /// file dialog; the lists are the Recall Preset and Store Preset windows; backups is
    /// where backups go (none: no backups are taken).
    Transfers(PresetHost& host, TfmProcess& progress, QTimer& tmUpload,
              PresetListWindow* recallList, PresetListWindow* storeList,
              BackupFolder* backups = nullptr, QObject* parent = nullptr);

    /// The Recall Preset and Store Preset windows whose names a download resets, once they
    /// are built.
    void setListWindows(PresetListWindow* recallList, PresetListWindow* storeList)
    {
        m_recallList = recallList;
        m_storeList = storeList;
    }

    /// File > Upload.
    void UploadAll();
    /// File > Download.
    void DownloadAll();
    /// Downloads the backup at path, after saying so and taking a backup of what it replaces.
    void RestoreBackup(const QString& path);
    /// Takes a backup of the user presets when operation replaces any (replaces), backups are
    /// on and the unit holds any, then runs operation; when the backup fails, tells the user
    /// (what names the operation) and leaves the unit alone.
    void BackUpThen(const QString& what, bool replaces, std::function<void()> operation);
    /// The unit acknowledged storing user preset presetNumber: reads it back and compares it
    /// with the editor's settings.
    void CheckStored(int presetNumber);

    /// Reads stored preset presetNumber (4..19) into done, leaving the unit's active preset
    /// and the editor's settings alone. False, and done never called, when another transfer
    /// runs or presetNumber is no user preset.
    bool ReadStored(int presetNumber, ReadDone done);

    /// ROM DATA reply: one chunk of the stored preset being read.
    void OnRomData(uint8_t from, const std::vector<uint8_t>& payload);
    /// DOWNLOAD PRESET reply: the unit took one chunk of the preset being downloaded.
    void OnDownloadPreset(uint8_t from, const std::vector<uint8_t>& payload);
    /// Writes the first saved slot from the current download slot on, or ends the download.
    void SendNextStoredPreset();
    /// tmUpload: writes the unit file of a finished upload.
    void OnUploadTimer();
    /// The link is gone: a transfer in flight is abandoned where it stood and the window
    /// is usable again.
    void Abandon();
    /// The session ended by itself (why, in the user's terms): the transfer is abandoned and
    /// the user told how far it got and what became of the unit and the file.
    void OnLinkLost(const QString& why);
    /// NAK: the unit refused a frame of the transfer, which would otherwise wait for a reply
    /// that never comes (with the window disabled, during a download). The transfer is
    /// abandoned and the user told.
    void OnRefused();

    /// The transfer that runs, if any; it runs until its last reply or its unit file.
    Kind running() const { return m_running; }
    /// True while a transfer still waits for the unit (a finished upload waiting only for
    /// its file dialog does not).
    bool inFlight() const;
    int uploadPresetNumber() const { return m_readNumber; }
    int downloadSlotNumber() const { return m_downloadSlotNumber; }
    const PresetBank& downloadBank() const { return m_downloadBank; }
    /// The backup the last operation took; empty when it took none.
    QString lastBackup() const { return m_backupPath; }

signals:
    /// What an operation did, in a few words, once it is done.
    void notice(const QString& text);

private:
    /// What the stored presets being read are for.
    enum class Reading
    {
        None,
        Upload,
        Backup,
        Verify,
        One
    };

    // reading stored presets (TransferReading.cpp)
    void startReading(Reading purpose, const SavedFlags& which, const QString& status);
    void sendReadPreset(uint8_t to);
    void readingDone();
    /// The reading of one preset ended: hands its image, or why it stopped, to its caller.
    void oneRead(bool ok, const QString& why);
    // backups and read-back (TransferGuard.cpp)
    void startBackup();
    void backupRead();
    void verifyRead();
    void storeChecked();
    /// The user presets of m_readBank that differ from want, as "U03, U07".
    QString differences(const PresetBank& want, const SavedFlags& which) const;
    /// Offers to restore the backup this operation took, after a failed read-back.
    bool offerRestore(const QString& problem);
    // the download (Transfers.cpp)
    void beginDownload(const PresetBank& bank, const QString& source, bool ask);
    void startWriting();
    void writingDone(bool endedAtLastSlot);
    void endDownload();
    void sendDownloadChunk(int chunk);
    void finish(bool focusMainWindow);
    void resetListedNames();
    void writeUploadFile();
    /// What a transfer that stopped where it stood has done, for the user.
    QString stoppedReport() const;
    /// Presets of the download that the unit has taken whole.
    int presetsDownloaded() const;
    SavedFlags savedSlots(const PresetBank& bank) const;

    PresetHost& m_host;
    TfmProcess& m_progress;
    QTimer& m_tmUpload;
    PresetListWindow* m_recallList;
    PresetListWindow* m_storeList;
    BackupFolder* m_backups;
    Kind m_running = Kind::None;
    Reading m_reading = Reading::None;
    SavedFlags m_readSet{};  //!< the user presets being read
    int m_readNumber = 255;  //!< preset number being read; 255 before the first is chosen
    PresetBank m_readBank{}; //!< what was read
    int m_downloadSlotNumber = 4;
    PresetBank m_downloadBank{};
    QString m_downloadSource; //!< the file being downloaded, as the user knows it
    bool m_endedAtLastSlot = false;
    QString m_backupPath;
    bool m_mayOfferRestore = true;       //!< false while restoring after a failed read-back
    QString m_guarded;                   //!< what waits for the backup, in the user's words
    std::function<void()> m_afterBackup; //!< runs once the backup is written
    PresetImage m_storedWant{};          //!< what a store should have kept
    ReadDone m_readDone;                 //!< who waits for the one preset being read
};
