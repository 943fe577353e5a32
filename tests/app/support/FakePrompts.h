#pragma once

#include "app/common/Prompts.h"

#include <QString>
#include <QStringList>
#include <vector>

/// Answers the window's questions without a human and remembers what was asked.
class FakePrompts : public Prompts
{
public:
    struct Box
    {
        QString kind; // "information", "error" or "confirm"
        QString title;
        QString text;
    };

    void showInformation(QWidget*, const QString& title, const QString& text) override
    {
        boxes.push_back({QStringLiteral("information"), title, text});
    }
    void showError(QWidget*, const QString& title, const QString& text) override
    {
        boxes.push_back({QStringLiteral("error"), title, text});
    }
    bool askConfirm(QWidget*, const QString& title, const QString& text) override
    {
        boxes.push_back({QStringLiteral("confirm"), title, text});
        return confirmAnswer;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return nextFiles(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return nextFiles();
    }

    // Where each file dialog would have opened: a folder, or a file offered in it.
    QString openFileIn(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& start) override
    {
        starts << start;
        captions << caption;
        return Prompts::openFileIn(parent, caption, filter, start);
    }
    QString saveFileIn(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& suffix, const QString& start) override
    {
        starts << start;
        captions << caption;
        return Prompts::saveFileIn(parent, caption, filter, suffix, start);
    }

    std::vector<Box> boxes;
    QStringList starts;        //!< where each file dialog asked for by kind started, first first
    QStringList captions;      //!< the caption of each of those dialogs, first first
    bool confirmAnswer = true; //!< what every OK/Cancel box answers
    QStringList files;         //!< answers of the file dialogs, first first; empty means cancelled

private:
    QString nextFiles() { return files.isEmpty() ? QString() : files.takeFirst(); }
};
