#pragma once

#include "model/PresetImage.h"

#include <QDialog>
#include <QString>
#include <vector>

class PresetHost;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

/// Tools > Compare: every parameter whose value differs between two presets, each taken
/// from the editor, the unit's active preset as last read, a user preset saved on the unit
/// (read when chosen), a preset file or a preset of a unit file, in the user's terms
/// (channel and parameter, both values with units). "Send B to the Unit" makes the unit's
/// settings equal to side B, sending only the parameters that differ, one command each as
/// an edit would.
class CompareWindow : public QDialog
{
    Q_OBJECT
public:
    /// One preset the window can compare.
    struct Source
    {
        Source() = default;
        /// A source whose image is at hand.
        Source(const QString& label, const PresetImage& image, bool withLive = true)
            : label(label), image(image), withLive(withLive)
        {}

        QString label;
        PresetImage image{};
        bool withLive = true; //!< input select, key shift and mute are part of it
        int storedPreset = 0; //!< 4..19: a user preset of the unit, read when chosen
        bool read = false;    //!< a user preset of the unit: image holds it
        QString failure;      //!< a user preset of the unit: why it could not be read
    };

    CompareWindow(PresetHost& host, QWidget* parent = nullptr);

    /// Adds a source to both sides' lists (a file the user chose, for instance) and returns
    /// its index.
    int addSource(const Source& source);
    /// Chooses the source of side 0 (A) or 1 (B); nothing when that source is not offered.
    void choose(int side, int index);
    /// The source side 0 (A) or 1 (B) shows.
    int chosen(int side) const;
    /// The differences shown, as "parameter\tA\tB".
    QStringList shownDifferences() const;

private:
    void rebuildSources();
    /// Fills both lists with the sources offered now, keeping each side's choice.
    void rebuildItems();
    void refresh();
    /// The user chose another source on side.
    void onChosen(int side);
    // the user presets of the unit (CompareUnitPresets.cpp)
    /// What decides which of the unit's presets are offered, and how they are named.
    QString unitPresetsState() const;
    /// Looks at the session again: lists the unit's presets as they are offered now.
    void watchUnit();
    /// The source of stored preset presetNumber, made when first offered.
    int unitPresetSource(int presetNumber);
    /// Starts reading the source at index, or says what it waits for.
    void startReading(int index);
    void storedRead(int index, bool ok, const PresetImage& image, const QString& why);
    /// False, with the reason shown, while a chosen side is a unit preset not read yet.
    bool chosenAreRead();
    void openPresetFile();
    void openUnitFile();
    void sendDifferences();
    Source editorSource() const;
    Source unitSource() const;
    /// The record B stands for, with the editor's live settings where B holds none.
    PresetRecord targetRecord() const;

    PresetHost& m_host;
    std::vector<Source> m_sources; //!< after the editor and the unit, the files chosen
    QComboBox* m_side[2] = {};
    QTreeWidget* m_list = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_send = nullptr;
    QTimer* m_watch = nullptr; //!< looks at the session for what changes the unit's presets
    QTimer* m_retry = nullptr; //!< tries a reading that had to wait again
    QString m_unitState;       //!< unitPresetsState() when the lists were last filled
    int m_readingSource = -1;  //!< the source being read from the unit, if any
};
