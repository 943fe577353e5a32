#pragma once

#include "model/PresetImage.h"

#include <QObject>
#include <cstdint>
#include <vector>

class PresetHost;
class PresetListWindow;
class QTimer;
class TfmProcess;

/// The bulk transfers of the main window: reading every saved user preset of the unit into
/// a unit file (upload) and writing a unit file's presets into the unit (download). Each
/// step is the reply handler of the previous request; the progress window shows how far
/// it got. Only one transfer runs at a time.
class Transfers : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        None,
        Upload,
        Download
    };

    /// tmUpload is the main window's timer that separates the end of an upload from its
    /// file dialog; the lists are the Recall Preset and Store Preset windows.
    Transfers(PresetHost& host, TfmProcess& progress, QTimer& tmUpload,
              PresetListWindow* recallList, PresetListWindow* storeList, QObject* parent = nullptr);

    /// File > Upload.
    void UploadAll();
    /// File > Download.
    void DownloadAll();
    /// ROM DATA reply: one chunk of the stored preset being uploaded.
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
    int uploadPresetNumber() const { return m_uploadPresetNumber; }
    int downloadSlotNumber() const { return m_downloadSlotNumber; }
    const PresetBank& downloadBank() const { return m_downloadBank; }

private:
    void sendDownloadChunk(int chunk);
    void finish(bool focusMainWindow);
    void resetListedNames();
    /// What a transfer that stopped where it stood has done, for the user.
    QString stoppedReport() const;
    /// Presets of the download that the unit has taken whole.
    int presetsDownloaded() const;

    PresetHost& m_host;
    TfmProcess& m_progress;
    QTimer& m_tmUpload;
    PresetListWindow* m_recallList;
    PresetListWindow* m_storeList;
    Kind m_running = Kind::None;
    int m_uploadPresetNumber = 255;
    int m_downloadSlotNumber = 4;
    PresetBank m_downloadBank{};
};
