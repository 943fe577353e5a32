#pragma once

#include <QString>

#include <initializer_list>

class QWidget;
class ParameterEditing;

/// Plain words for a gain or limit that stopped short of where the user moved it: an input's
/// gain may not rise above its limit, and the limit may not fall below the gain.
namespace StopNotes {

/// Why input channel 0 (MIC) or 1 (MUSIC) holds its gain at gain code code, its limit.
QString gainAtLimit(int channel, int code);
/// Why input channel 0 or 1 holds its limit at limit code code, its gain.
QString limitAtGain(int channel, int code);

/// Shows note as the tool tip of every box and as the editing's status notice.
void show(const ParameterEditing& editing, std::initializer_list<QWidget*> boxes,
          const QString& note);
/// Takes an earlier note off the boxes' tool tips once their value moves freely again.
void clear(std::initializer_list<QWidget*> boxes);

} // namespace StopNotes
