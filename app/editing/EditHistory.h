#pragma once

#include "model/PresetRecord.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class LUnitControl;

/// The undo history of the user's edits. Every change of the record the user makes is
/// noted; changes that follow each other closely (a drag, a held up-down: the mouse still
/// down, or the next change within a moment) make one step. Undoing a step puts the record
/// back as it was before it, through apply (which sends only what differs and refreshes the
/// window). Loading the unit's active preset starts a new history.
class EditHistory : public QObject
{
    Q_OBJECT
public:
    /// How long after its last change a step stays open for the next one.
    static constexpr int kStepQuietMs = 600;

    using Apply = std::function<void(const PresetRecord&)>;
    EditHistory(const LUnitControl& model, Apply apply, QObject* parent = nullptr);

    /// The record was changed by an edit (it already holds the change).
    void noteEdit();
    /// Closes the step being made, if any, so the next edit starts a new one.
    void closeStep();

    bool canUndo() const;
    bool canRedo() const;
    /// "Undo MIC PEQ 3 gain": the menu text of the next undo ("Undo" when there is none).
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    /// Starts a new history from the record as it is now.
    void restart();
    /// Whether the record differs from what was last loaded from the unit or kept in a
    /// file: work that would be lost if the unit's preset replaced it.
    bool hasUnkeptWork() const;
    /// The record as it is now is kept (saved in a file, or sent to the unit as a whole).
    void markKept();
    /// Offers record as the next redo, named label, without changing anything now: work
    /// the user did not take up stays one Redo away.
    void offerRedo(const PresetRecord& record, const QString& label);
    /// Puts record in place through apply as one step of its own, named label.
    void applyAsStep(const PresetRecord& record, const QString& label);

signals:
    /// The history changed: menu texts and enabled states are to be read again.
    void changed();

private:
    struct Step
    {
        PresetRecord before;
        PresetRecord after;
        QString label;
    };

    /// A load of the unit's preset since the last look starts a new history.
    void followLoads();
    void quietTimeout();
    static QString labelOf(const PresetRecord& before, const PresetRecord& after);

    const LUnitControl& m_model;
    Apply m_apply;
    QTimer m_quiet;
    int m_loads = 0;
    PresetRecord m_settled; //!< the record when the last step closed or the history began
    PresetRecord m_kept;    //!< the record last loaded or kept in a file
    bool m_open = false;    //!< a step is being made
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
};
