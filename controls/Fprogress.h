#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QStatusBar;

/// The progress window of a bulk transfer: a progress bar and a one-panel status line. It
/// stays on top, has no title-bar buttons and refuses to be closed; the transfer shows,
/// feeds and hides it. Its own texts come in the language chosen when it is shown.
class TfmProcess : public QWidget
{
    Q_OBJECT

public:
    /// Hidden, progress 0 of 100, status "download now".
    explicit TfmProcess(QWidget* parent = nullptr);

    /// Sets the value of a full bar.
    void setMaximum(int value);
    /// Sets the progress.
    void setPosition(int value);
    /// Sets the status line.
    void setStatusText(const QString& text);
    /// The status line's text.
    QString statusText() const;
    /// The bar, for reading its state.
    QProgressBar* progressBar() const { return m_progress; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* m_progress = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_status = nullptr;
    bool m_statusGiven = false; //!< whether the transfer has set the status line yet
};
