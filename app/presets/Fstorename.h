#pragma once

#include <QDialog>

class PresetHost;
class QLabel;
class QLineEdit;
class QPushButton;
class TfmRecallPreset;
class TfmStorePreset;

/// The Preset Name window: shows the chosen row's name and, on OK, stores the active
/// settings under a typed name (store mode) or recalls the row's preset (recall mode). It
/// opens over the list window it was chosen from, which stays usable behind it.
class TfmStoreName : public QDialog
{
    Q_OBJECT
public:
    enum class Mode
    {
        Store,
        Recall
    };

    explicit TfmStoreName(PresetHost& host, QWidget* parent = nullptr);

    /// The list windows whose rows OK updates or closes; set once after they exist.
    void setListWindows(TfmRecallPreset* recall, TfmStorePreset* store);

    /// Shows the window over owner for one row: its name as the list shows it, the slot
    /// (preset number in recall mode, user preset index in store mode), the mode and the
    /// title.
    void present(QWidget* owner, const QString& name, int slot, Mode mode, const QString& title);

    int slot() const { return m_slot; }
    Mode mode() const { return m_mode; }

    QLabel* lblPresetName = nullptr;
    QLabel* lTitle = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* bnCancel = nullptr;

public slots:
    /// Stores or recalls, updates the lists and closes the windows.
    void btnOKClick();
    /// Closes this window only; the list window stays open for another choice.
    void bnCancelClick();

protected:
    /// Enter confirms a recall, as OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void edNameKeyDown();

    PresetHost& m_host;
    TfmRecallPreset* m_recall = nullptr;
    TfmStorePreset* m_store = nullptr;
    int m_slot = 0;
    Mode m_mode = Mode::Store;
};
