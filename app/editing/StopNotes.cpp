/*
 * Builds the translated messages that explain why an input's gain or limit stopped short, and puts
 * them on boxes' tool tips and the editing's status notice, or takes them off again. Both messages
 * format the stopping code as dB through Scales, and each puts that same text in both of its
 * placeholders.
 */
#include "app/editing/StopNotes.h"

#include "app/editing/ParameterEditing.h"
#include "model/Scales.h"

#include <QCoreApplication>
#include <QWidget>

namespace StopNotes {

namespace {

// Channel 0 gets the MIC wording; every other channel number gets the MUSIC wording.
constexpr int kMic = 0;

// A gain or limit code as "+3 dB", "0 dB", "-31 dB".
QString decibels(int code)
{
    const double db = Scales::DbOfGainCode(code);
    // A plus sign is added only above zero, so 0 dB shows with no sign.
    return QString::fromStdString((db > 0 ? "+" : "") + Scales::ShortestGeneral(db) + " dB");
}

QString translated(const char* text)
{
    return QCoreApplication::translate("StopNotes", text);
}

} // namespace

QString gainAtLimit(int channel, int code)
{
    const char* text = channel == kMic ? "MIC Gain stops at %1: the MIC limit is %1."
                                       : "MUSIC Gain stops at %1: the MUSIC limit is %1.";
    return translated(text).arg(decibels(code));
}

QString limitAtGain(int channel, int code)
{
    const char* text = channel == kMic
                           ? "MIC Limit stops at %1: it cannot go below the MIC gain of %1."
                           : "MUSIC Limit stops at %1: it cannot go below the MUSIC gain of %1.";
    return translated(text).arg(decibels(code));
}

void show(const ParameterEditing& editing, std::initializer_list<QWidget*> boxes,
          const QString& note)
{
    for (QWidget* box : boxes)
        if (box)
            box->setToolTip(note);
    // The notice is shown even when every box is null.
    editing.showNotice(note);
}

void clear(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* box : boxes)
        if (box)
            box->setToolTip(QString());
}

} // namespace StopNotes
