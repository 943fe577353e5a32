#pragma once

#include <QAbstractSlider>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <string>

/// Small steps the editing handlers and the refresh share.
namespace EditingSupport {

/// Writes a display text into a read-only value box.
inline void setBoxText(QLineEdit* box, const std::string& text)
{
    box->setText(QString::fromStdString(text));
}

/// Moves a twin slider without running its own handler: the caller has already stored and
/// sent the value, and the twin's handler would only send the same command once more.
inline void moveQuietly(QAbstractSlider* bar, int position)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

} // namespace EditingSupport
