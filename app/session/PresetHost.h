#pragma once

#include "app/session/PendingOps.h"
#include "model/PresetImage.h"

#include <cstdint>
#include <functional>

class LCmd;
class LUnitControl;
class Prompts;
class QString;
class QWidget;

/// What the preset, lock, file and transfer windows need of the main window: its one send
/// path and session fields, the model, the prompts and the preset strip. Kept narrow so
/// those windows can be built and tested without the rest of the main window.
class PresetHost
{
public:
    virtual ~PresetHost() = default;

    /// The main window's send path; commands are dropped while off-line.
    virtual void SendCommand(const LCmd& cmd, bool append) = 0;
    /// Address of the unit every command goes to.
    virtual uint8_t UnitAddress() const = 0;
    /// True while a link is open (a link left closed by a failed open does not count).
    virtual bool hasLink() const = 0;
    /// Which reply wait time the link is to use: the usual one, or the longer one the unit
    /// needs for a recall.
    enum class ReplyWait
    {
        Normal,
        Recall
    };
    /// Sets the link's reply wait time; nothing while off-line.
    virtual void setReplyWait(ReplyWait wait) = 0;

    /// The session's pending operation.
    virtual PendingOperation pendingOperation() const = 0;
    /// Records what the next ACK completes.
    virtual void setPendingOperation(PendingOperation operation) = 0;
    /// The unit's active preset number, 0..19.
    virtual int currentPresetNumber() const = 0;
    /// Records the unit's active preset number.
    virtual void setCurrentPresetNumber(int number) = 0;

    /// The parameter model.
    virtual LUnitControl& model() = 0;
    /// Where message boxes and file dialogs go.
    virtual Prompts& prompts() = 0;
    /// The main window: parent of dialogs, disabled during a download.
    virtual QWidget* mainWindow() = 0;

    /// Writes the preset strip: edPresetNum and edPreset.
    virtual void showActivePreset(const QString& number, const QString& name) = 0;
    /// Sets every control from the model without sending.
    virtual void refreshFromModel() = 0;
    /// Takes the session off-line; nothing when there is no link.
    virtual void disconnectUnit() = 0;

    /// The serial port the unit is on; empty when unknown.
    virtual QString portName() const;
    /// Runs operation, which changes presets on the unit, once the unit's user presets are
    /// kept safe (when it replaces any: replaces); what names the operation for the user
    /// should the backup fail. By default at once.
    virtual void backUpThen(const QString& what, bool replaces, std::function<void()> operation);
    /// Shows text as a short notice once the unit acknowledges operation; by default
    /// nothing.
    virtual void expectNotice(PendingOperation operation, const QString& text);

    /// Called once when reading a stored preset ends: its image (status byte first), or why
    /// it stopped, in the user's terms.
    using StoredPresetDone =
        std::function<void(bool ok, const PresetImage& image, const QString& why)>;
    /// Starts reading stored user preset presetNumber (4..19) from the unit, leaving the
    /// unit's active preset and the editor's settings alone; done follows once. Returns
    /// an empty text when the reading started, else what it waits for (another operation
    /// runs) and done is not called. By default nothing can be read, and done says so.
    virtual QString readStoredPreset(int presetNumber, StoredPresetDone done);
    /// The name the preset lists show for presetNumber; by default none.
    virtual QString listedName(int presetNumber) const;
};
