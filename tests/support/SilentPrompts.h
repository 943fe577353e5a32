#pragma once

#include "app/common/Prompts.h"

#include <QString>
#include <QStringList>

/// Answers every question the editor asks at once, without a human: each box is noted in
/// boxes and dismissed, each OK/Cancel box gets confirmAnswer, and each file dialog gets
/// file (empty: cancelled). For programs that drive the editor and only rarely look at what
/// it asked: benchmarks, fuzz targets, tests.
class SilentPrompts : public Prompts
{
public:
    void showInformation(QWidget*, const QString&, const QString& text) override { boxes << text; }
    void showError(QWidget*, const QString&, const QString& text) override { boxes << text; }
    bool askConfirm(QWidget*, const QString&, const QString&) override { return confirmAnswer; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return file; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return file;
    }

    QStringList boxes;          //!< the text of every information and error box, first first
    bool confirmAnswer = false; //!< what every OK/Cancel box answers
    QString file;               //!< what every file dialog answers
};
