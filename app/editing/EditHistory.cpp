/*
 * Keeps the undo history as steps, each holding a whole before and after record and a label.
 * noteEdit opens a step and restarts a 600 ms single-shot timer; the timeout closes the step
 * unless a mouse button is still down. closeStep compares the record with m_settled and records a
 * step only when they differ. Undo and redo move steps between the two stacks and apply the target
 * record through the callback. Every entry point first checks the model's load count, and any new
 * load restarts the history.
 */
#include "app/editing/EditHistory.h"

#include "model/Lunitcontrol.h"
#include "model/PresetFields.h"
#include "model/PresetImage.h"

#include <QGuiApplication>
#include <utility>

// m_loads starts at the current load count, so only loads made after construction restart the
// history.
EditHistory::EditHistory(const LUnitControl& model, Apply apply, QObject* parent)
    : QObject(parent), m_model(model), m_apply(std::move(apply)), m_loads(model.loadCount()),
      m_settled(model.record()), m_kept(model.record())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kStepQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &EditHistory::quietTimeout);
}

void EditHistory::followLoads()
{
    // A new load is noticed lazily, on the next edit or close, rather than when it happens.
    if (m_model.loadCount() == m_loads)
        return;
    m_loads = m_model.loadCount();
    restart();
}

void EditHistory::restart()
{
    m_quiet.stop();
    m_open = false;
    m_undo.clear();
    m_redo.clear();
    m_settled = m_model.record();
    m_kept = m_model.record();
    emit changed();
}

void EditHistory::noteEdit()
{
    followLoads();
    const bool opening = !m_open;
    m_open = true;
    m_quiet.start();
    // Only the edit that opens a step changes what the menus show, for example Redo being
    // disabled. Further edits just push the timeout back.
    if (opening)
        emit changed();
}

void EditHistory::quietTimeout()
{
    // A drag holds the step open for as long as the button is down.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_quiet.start();
        return;
    }
    closeStep();
}

void EditHistory::closeStep()
{
    followLoads();
    m_quiet.stop();
    if (!m_open)
        return;
    m_open = false;
    const PresetRecord now = m_model.record();
    // m_settled is left unchanged here, so a later change is still measured from the last real
    // step.
    if (now == m_settled)
        return; // changed and changed back: nothing to undo
    m_undo.push_back({m_settled, now, labelOf(m_settled, now)});
    // A new step makes any redo steps stale, so they are dropped.
    m_redo.clear();
    m_settled = now;
    emit changed();
}

bool EditHistory::canUndo() const
{
    // An open step with a real change already counts as undoable, because undo closes it first.
    return !m_undo.empty() || (m_open && !(m_model.record() == m_settled));
}

bool EditHistory::canRedo() const
{
    // False while a step is open, because closing that step may clear the redo stack.
    return !m_redo.empty() && !m_open;
}

QString EditHistory::undoText() const
{
    if (m_open && !(m_model.record() == m_settled))
        return tr("Undo %1").arg(labelOf(m_settled, m_model.record()));
    return m_undo.empty() ? tr("Undo") : tr("Undo %1").arg(m_undo.back().label);
}

QString EditHistory::redoText() const
{
    return canRedo() ? tr("Redo %1").arg(m_redo.back().label) : tr("Redo");
}

void EditHistory::undo()
{
    closeStep();
    if (m_undo.empty())
        return;
    Step step = m_undo.back();
    m_undo.pop_back();
    // m_settled is set before applying, so the next step is measured from the restored record.
    m_settled = step.before;
    m_apply(step.before);
    m_redo.push_back(std::move(step));
    emit changed();
}

void EditHistory::redo()
{
    closeStep();
    if (m_redo.empty())
        return;
    Step step = m_redo.back();
    m_redo.pop_back();
    m_settled = step.after;
    m_apply(step.after);
    m_undo.push_back(std::move(step));
    emit changed();
}

bool EditHistory::hasUnkeptWork() const
{
    return !(m_model.record() == m_kept);
}

void EditHistory::applyAsStep(const PresetRecord& record, const QString& label)
{
    closeStep();
    // Read after closeStep, so any pending edit becomes a step of its own and is not folded into
    // this one.
    const PresetRecord before = m_model.record();
    m_apply(record);
    m_undo.push_back({before, record, label});
    m_redo.clear();
    m_settled = record;
    emit changed();
}

void EditHistory::offerRedo(const PresetRecord& record, const QString& label)
{
    closeStep();
    // Replaces the whole redo stack with this one step and leaves the undo stack as it is.
    m_redo = {Step{m_model.record(), record, label}};
    emit changed();
}

void EditHistory::markKept()
{
    m_kept = m_model.record();
}

QString EditHistory::labelOf(const PresetRecord& before, const PresetRecord& after)
{
    // Names one difference by itself, two or three as a comma-separated list, and more by their
    // count alone, for example "5 parameters".
    const auto differences =
        PresetFields::Compare(PackPresetImage(before), PackPresetImage(after), true);
    if (differences.empty())
        return QString();
    if (differences.size() == 1)
        return QString::fromStdString(differences[0].what);
    if (differences.size() <= 3) {
        QStringList parts;
        for (const auto& d : differences)
            parts << QString::fromStdString(d.what);
        return parts.join(QStringLiteral(", "));
    }
    return tr("%1 parameters").arg(differences.size());
}
