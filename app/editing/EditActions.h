#pragma once

#include "app/editing/EditHistory.h"

#include <QObject>
#include <optional>

class QAction;
class QToolBar;
class QToolButton;
class LUnitControl;
class Prompts;
class QMainWindow;
class UnitSession;

/// The Edit menu and its tool-bar buttons: undo and redo of the user's edits, and the A/B
/// switch between two sets of the editor's settings. Each change of the unit's settings
/// they make sends only the parameters that differ, as their edits would.
class EditActions : public QObject
{
    Q_OBJECT
public:
    /// Adds the Edit menu to the window's menu bar before menuBefore, and its buttons at the
    /// end of toolBar; works on model and follows session. Everything given must outlive it.
    EditActions(QMainWindow& window, LUnitControl& model, Prompts& prompts, UnitSession& session,
                QAction* menuBefore, QToolBar& toolBar);

    EditHistory& history() { return m_history; }
    /// Switches to the other of the two slots: the settings shown now are kept in this one,
    /// the other's are sent (a first switch copies the settings into the other slot). From
    /// then on each graph also shows the slot not shown, faintly behind its curve.
    void switchAB();
    /// 0 while slot A is shown, 1 for B.
    int shownSlot() const { return m_shown; }

    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    QToolButton* abButton() const { return m_abButton; }

signals:
    /// The model's settings were replaced as a whole (undo, redo, A/B): the window shows them.
    void settingsReplaced();
    /// After a switch: record holds the settings of the slot not shown now.
    void otherSlotChanged(const PresetRecord& record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const PresetRecord& record);
    /// A connection begins: settings changed off-line are put aside before the unit's
    /// replace them.
    void keepOfflineWork();
    /// The unit's preset is shown: the user says what becomes of the work put aside.
    void offerOfflineWork();
    void updateActions();

    QMainWindow& m_window;
    LUnitControl& m_model;
    Prompts& m_prompts;
    EditHistory m_history;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QToolButton* m_abButton = nullptr;
    std::optional<PresetRecord> m_slots[2];
    std::optional<PresetRecord> m_beforeConnecting; //!< off-line work waiting for a decision
    int m_shown = 0;
};
