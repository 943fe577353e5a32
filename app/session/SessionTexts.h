#pragma once

#include "link/LinkOwner.h"

#include <QString>
#include <cstdint>
#include <vector>

/// What a VERSION reply says about the unit on the line.
enum class UnitVerdict
{
    Accepted,
    TypeMismatch,    ///< another kind of unit, or a text too short to tell
    VersionMismatch, ///< the right kind of unit with firmware the editor does not know
};

/// Judges a VERSION reply, one character per byte: the first 12 characters name the type,
/// the first 17 the version; characters after them are not looked at.
UnitVerdict CheckUnitVersion(const std::vector<uint8_t>& payload);

/// The message box text for a rejected unit, in Chinese while the program shows Chinese;
/// empty for an accepted one.
QString UnitVerdictMessage(UnitVerdict verdict);

/// Why a port could not be opened, for the status bar: the device path and, for the
/// common failures, what the user can do about it (for a permission, the group that owns
/// the device and the command that joins it).
QString PortOpenFailure(const QString& port, const PortOpenError& failure);

/// The message box text for a rejected unit, with the type and version text it reported
/// on a second line.
QString UnitVerdictMessage(UnitVerdict verdict, const std::vector<uint8_t>& payload);

/// Why a link error ends a session, in the user's terms ("the unit stopped answering").
QString LinkLossReason(LinkError linkError);

/// What the user was waiting for when the request with this code went unanswered or was
/// refused ("Reading the unit's settings"); empty for a request that is no step of a longer
/// operation (a parameter change, a poll). storing: a store is pending, which makes the
/// preset name command a step of storing rather than part of opening a preset file.
QString OperationOfRequest(uint8_t requestCode, bool storing);

/// The debug log line for a frame the link dropped.
QString DroppedFrameLine(const std::vector<uint8_t>& frame, FrameFault why);

/// Status panel 0 after "Unit not found!!": the port that was tried.
QString UnitNotFoundNotice(const QString& port);
