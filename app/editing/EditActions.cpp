/*
 * Builds the Edit menu (Undo, Redo, Switch A/B) in front of menuBefore and matching buttons on the
 * tool bar, and wires them to an EditHistory that works on the model. Every settings change the
 * history or the A/B switch makes goes through apply, which calls ApplyDifferences and emits
 * settingsReplaced. The A/B switch keeps the settings in two optional slots and starts a new
 * history at each switch. When a unit search starts, edits made off-line are put aside; once the
 * unit's preset has loaded, the user chooses to send them, keep the unit's settings, or save them
 * to a file.
 */
#include "app/editing/EditActions.h"

#include "app/common/Prompts.h"
#include "app/session/UnitSession.h"
#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace {

// Creates an auto-raised tool button with the given object name, parented to bar. It goes in front
// of before when one is given and at the end of the bar otherwise.
QToolButton* toolButton(QToolBar* bar, QAction* before, const char* name)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    if (before)
        bar->insertWidget(before, button);
    else
        bar->addWidget(button);
    return button;
}

} // namespace

// The history is given a callback into apply, so every undo, redo or applied step goes through
// ApplyDifferences and then emits settingsReplaced.
EditActions::EditActions(QMainWindow& window, LUnitControl& model, Prompts& prompts,
                         UnitSession& session, QAction* menuBefore, QToolBar& toolBar)
    : QObject(&window), m_window(window), m_model(model), m_prompts(prompts),
      m_history(model, [this](const PresetRecord& r) { apply(r); })
{
    setObjectName(QStringLiteral("editActions"));
    auto* menu = new QMenu(tr("&Edit"), &window);
    menu->setObjectName(QStringLiteral("Edit"));
    window.menuBar()->insertMenu(menuBefore, menu);
    m_undo = menu->addAction(tr("Undo"));
    m_undo->setObjectName(QStringLiteral("UndoItem"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = menu->addAction(tr("Redo"));
    m_redo->setObjectName(QStringLiteral("RedoItem"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    QAction* ab = menu->addAction(tr("Switch A/B"));
    ab->setObjectName(QStringLiteral("SwitchAB"));
    // Undo and redo each close any open step before they act.
    connect(m_undo, &QAction::triggered, &m_history, &EditHistory::undo);
    connect(m_redo, &QAction::triggered, &m_history, &EditHistory::redo);
    connect(ab, &QAction::triggered, this, &EditActions::switchAB);
    // The texts say what the next undo changes, so they are read when the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // Closing the open step first turns a pending edit into a real undo step. Only then does
        // canRedo, which is false while a step is open, give the right enabled state for the menu.
        m_history.closeStep();
        updateActions();
    });

    // After the window's own four buttons, which keep their places.
    QToolBar* bar = &toolBar;
    bar->addSeparator();
    QAction* help = nullptr;
    // The buttons use the menu actions as their default actions, so the texts, tooltips and
    // enabled states set in updateActions show in both places.
    for (QAction* action : {m_undo, m_redo}) {
        const bool undo = action == m_undo;
        QToolButton* button = toolButton(bar, help, undo ? "bnUndo" : "bnRedo");
        // Our own small pictures: the style's arrows come in many sizes, all read at start.
        action->setIcon(
            QIcon(undo ? QStringLiteral(":/icons/undo.png") : QStringLiteral(":/icons/redo.png")));
        button->setDefaultAction(action);
    }
    m_abButton = toolButton(bar, help, "bnAB");
    m_abButton->setText(QStringLiteral("A"));
    m_abButton->setToolTip(tr("Switch between two sets of settings, A and B"));
    connect(m_abButton, &QToolButton::clicked, this, &EditActions::switchAB);
    connect(&m_history, &EditHistory::changed, this, &EditActions::updateActions);
    // The menu texts are made here, so a language switch makes them again.
    window.installEventFilter(this);
    connect(&session, &UnitSession::unitSearchStarted, this, &EditActions::keepOfflineWork);
    // Asked once the window shows the unit's preset, outside the reply handler.
    connect(&session, &UnitSession::presetLoaded, this,
            [this] { QTimer::singleShot(0, this, &EditActions::offerOfflineWork); });
    connect(&session, &UnitSession::offLine, this, [this] { m_beforeConnecting.reset(); });
    updateActions();
}

// The open step is closed first so that an edit still in progress counts as work. A copy of the
// settings is kept only when they differ from what was last loaded or kept.
void EditActions::keepOfflineWork()
{
    m_history.closeStep();
    m_beforeConnecting.reset();
    if (m_history.hasUnkeptWork())
        m_beforeConnecting = m_model.record();
}

void EditActions::offerOfflineWork()
{
    if (!m_beforeConnecting)
        return;
    // std::exchange takes the record and empties the member in one step, so the same work is
    // offered only once.
    const PresetRecord work = *std::exchange(m_beforeConnecting, std::nullopt);
    const QString label = tr("Editor settings before connecting");
    const int choice = m_prompts.choose(
        &m_window, QString(),
        tr("The editor's settings were changed while off-line; the window now shows the "
           "unit's. What should become of the editor's settings?"),
        {tr("Send Them to the Unit"), tr("Keep the Unit's"), tr("Save Them to a File...")}, 1);
    // Choice 0 sends the work as one undoable step; the unit's settings stay in place for the
    // other choices.
    if (choice == 0) {
        m_history.applyAsStep(work, label);
        return;
    }
    // Whatever else is chosen, the work stays one Redo away.
    m_history.offerRedo(work, label);
    if (choice != 2)
        return;
    // Choice 2 asks for a .prs path. An empty path ends here with nothing written, but the work
    // still stays one Redo away.
    const QString path = m_prompts.saveFile(&m_window, FileKind::Presets, tr("Save As"),
                                            QStringLiteral("*.prs"), QStringLiteral("prs"));
    if (path.isEmpty())
        return;
    const auto result =
        PresetFiles::WritePresetFile(QFile::encodeName(path).toStdString(), PackFileImage(work));
    // A failed write is reported with the preset file module's message for that result.
    if (result != PresetFiles::Result::Ok)
        m_prompts.information(&m_window, QString(),
                              QString::fromLocal8Bit(PresetFiles::MessageText(result)));
}

bool EditActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateActions();
    // Never swallows the event; it only reacts to it.
    return QObject::eventFilter(watched, event);
}

void EditActions::updateActions()
{
    m_undo->setEnabled(m_history.canUndo());
    m_redo->setEnabled(m_history.canRedo());
    m_undo->setText(m_history.undoText());
    m_redo->setText(m_history.redoText());
    // The tooltips copy the texts, so a bar button also names the step it would undo or redo.
    m_undo->setToolTip(m_undo->text());
    m_redo->setToolTip(m_redo->text());
}

void EditActions::apply(const PresetRecord& record)
{
    m_model.ApplyDifferences(record);
    emit settingsReplaced();
}

void EditActions::switchAB()
{
    m_history.closeStep();
    // The settings on screen are always saved into the slot being left, including edits made since
    // the last switch.
    m_slots[m_shown] = m_model.record();
    const int other = 1 - m_shown;
    // On the first switch the other slot is empty, so it gets a copy of the current settings and
    // nothing is sent. For example, switching from A stores the current settings in both slots and
    // shows B. The next switch saves B's edits and applies slot A.
    if (!m_slots[other])
        m_slots[other] = m_model.record();
    else
        apply(*m_slots[other]);
    m_shown = other;
    m_abButton->setText(m_shown == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    // Emits the settings of the slot just left, which are now the ones not shown.
    emit otherSlotChanged(*m_slots[1 - m_shown]);
    // Undo steps hold whole settings: one made in the other slot would bring it back.
    m_history.restart();
}
