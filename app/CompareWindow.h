#pragma once

#include "model/PresetImage.h"

#include <QDialog>
#include <QString>
#include <vector>

class PresetHost;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

/// Tools > Compare: every parameter whose value differs between two presets, each taken
/// from the editor, the unit's active preset as last read, a preset file or a preset of a
/// unit file, in the user's terms (channel and parameter, both values with units). "Send B
/// to the Unit" makes the unit's settings equal to side B, sending only the parameters that
/// differ, one command each as an edit would.
class CompareWindow : public QDialog
{
    Q_OBJECT
public:
    /// One preset the window can compare.
    struct Source
    {
        QString label;
        PresetImage image{};
        bool withLive = true; //!< input select, key shift and mute are part of it
    };

    CompareWindow(PresetHost& host, QWidget* parent = nullptr);

    /// Adds a source to both sides' lists (a file the user chose, for instance) and returns
    /// its index.
    int addSource(const Source& source);
    /// Chooses the source of side 0 (A) or 1 (B).
    void choose(int side, int index);
    /// The differences shown, as "parameter\tA\tB".
    QStringList shownDifferences() const;

private:
    void rebuildSources();
    void refresh();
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
};
