#pragma once

#include "model/PresetImage.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

/// The common body of the Recall Preset and Store Preset windows: a label, a two-column
/// list of preset rows and a Cancel button. Each row holds one 18-character row text,
/// shown split at its "=" into the Number and Name columns. A user preset the unit holds no
/// data for shows an empty name: the name the unit keeps for it is a placeholder, not a name
/// the user gave. The window is modal but shown without a nested event loop, so the session
/// keeps running while it is open. Enter chooses the highlighted row.
class PresetListWindow : public QDialog
{
    Q_OBJECT
public:
    /// rows: the initial row texts; firstNamedRow: rows before it never change their name.
    PresetListWindow(const QString& objectName, const QStringList& rows, int firstNamedRow,
                     QWidget* parent);

    /// Replaces the name field of a row (0-based) as a whole; fixed and missing rows are
    /// left alone.
    void SetRowName(int row, const QString& name);
    /// The 18-character text of a row (0-based); empty for a missing row.
    QString rowText(int row) const;
    /// The seven-character name field of a row (0-based).
    QString rowName(int row) const;
    /// The name a row (0-based) shows: empty for an empty user preset, else its name field
    /// as PresetNames::Shown has it.
    QString shownName(int row) const;
    /// Whether a row (0-based) holds a preset; factory rows always do.
    bool rowHoldsPreset(int row) const;
    /// Which user presets hold data, one flag per user preset U01..U16.
    void setSavedFlags(const SavedFlags& saved);
    /// Marks the row (0-based) of a user preset as holding data, after a store.
    void setRowSaved(int row);
    /// Rows in the list.
    int rowCount() const;
    /// Resets the name of every changeable row to "Default".
    void resetNames();
    /// Shows the window modally with its label set to text, and returns at once.
    void showModalWith(const QString& labelText);

    QLabel* lPresetSelect = nullptr;
    QTableWidget* vledPresetName = nullptr;
    QPushButton* bnCancel = nullptr;

public slots:
    /// Closes the window; nothing is sent.
    void bnCancelClick();

protected:
    /// Called with the 1-based row the user chose.
    virtual void vledPresetNameSelectCell(int row) = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setRowText(int row, const QString& text);
    void showRow(int row);
    /// The column titles and every row in the language chosen now.
    void showTexts();

    QStringList m_rows;
    QList<bool> m_holdsPreset; //!< per row; a user preset is empty until the unit says not
    int m_firstNamedRow;
};
