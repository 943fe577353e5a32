#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

/// The common body of the Recall Preset and Store Preset windows: a label, a two-column
/// list of preset rows and a Cancel button. Each row holds one 18-character row text,
/// shown split at its "=" into the Number and Name columns. The window is modal but shown
/// without a nested event loop, so the session keeps running while it is open.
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

private:
    void setRowText(int row, const QString& text);

    QStringList m_rows;
    int m_firstNamedRow;
};
