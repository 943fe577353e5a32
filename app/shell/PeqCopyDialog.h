#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

/// Asks which channel's PEQ to copy onto which: the source is any channel, the target any
/// other channel of the same kind (inputs with inputs, outputs with outputs). OK (also
/// Enter) accepts, Cancel (also Escape) changes nothing.
class PeqCopyDialog : public QDialog
{
    Q_OBJECT
public:
    /// Starts with source chosen (0..5; another value chooses MIC).
    explicit PeqCopyDialog(int source, QWidget* parent = nullptr);

    /// The channel copied from, 0..5.
    int source() const;
    /// The channel copied onto, 0..5.
    int target() const;

private:
    void fillTargets();

    QComboBox* m_source = nullptr;
    QComboBox* m_target = nullptr;
};
