#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

class QLabel;
class QProgressBar;
class QStatusBar;
class QWidget;
class UnitSession;

/// Shows in the status bar how far the start-up chain after connecting has come (looking
/// for the unit, its version, lock state, saved presets, active preset number, the preset
/// names and the active preset), in place of panel 0's notice, which returns as soon as the
/// chain ends, stops or the session ends. Recalls and resets that rerun part of the chain
/// on-line show nothing.
class StartUpProgress : public QObject
{
    Q_OBJECT
public:
    /// The steps of the chain the text counts.
    static constexpr int kSteps = 7;
    /// The replies the bar counts: five single steps, the sixteen names, the five chunks.
    static constexpr int kReplies = 26;

    /// Adds the panel to bar, hidden, in the place of notice (status panel 0, which it
    /// hides while counting), and follows session; the replies it counts come with
    /// attachReplies().
    StartUpProgress(UnitSession& session, QStatusBar& bar, QLabel* notice, QObject* parent);
    /// Attaches the counting to the session's replies; the main window calls it after the
    /// session's own handlers, so each sees what the session made of the reply.
    void attachReplies();

    /// Whether the panel is showing the chain's progress.
    bool isShowing() const;
    /// The panel's text, such as "Reading the unit's settings… 3 of 7: lock state".
    QString text() const;
    /// The panel: text and bar.
    QWidget* panel() const { return m_panel; }
    /// The bar: replies received of kReplies.
    QProgressBar* bar() const { return m_bar; }

protected:
    /// Keeps the panel over status panel 0 as the bar resizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int step, const QString& what, int replies);
    void stop();
    void onVersion();
    void onLockParam(const std::vector<uint8_t>& payload);
    void onPresetName(const std::vector<uint8_t>& payload);
    void onPresetData(const std::vector<uint8_t>& payload);
    void onRefusal();

    UnitSession& m_session;
    QWidget* m_panel = nullptr;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    bool m_active = false;
};
