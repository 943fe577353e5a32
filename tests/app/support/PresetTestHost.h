#pragma once

#include "app/session/PresetHost.h"
#include "app/support/FakePrompts.h"
#include "link/Lcmd.h"
#include "model/Lunitcontrol.h"

#include <QString>
#include <QWidget>
#include <vector>

/// A main window reduced to what the preset, lock, file and transfer code asks of it: it
/// keeps every command it is handed (the link would write them in this order) and the
/// session fields, so a test sees what reached the line without a unit.
class PresetTestHost : public PresetHost, public LUnitControlOwner
{
public:
    struct Sent
    {
        LCmd cmd;
        bool append;
    };

    PresetTestHost() : m_model(*this) {}

    // PresetHost and LUnitControlOwner
    void SendCommand(const LCmd& cmd, bool append) override
    {
        if (online)
            sent.push_back({cmd, append});
    }
    uint8_t UnitAddress() const override { return 1; }
    bool IsUpdating() const override { return false; }
    bool hasLink() const override { return online; }
    void setReplyWait(ReplyWait wait) override
    {
        replyWait = wait == ReplyWait::Recall ? 3000 : 2000;
    }
    PendingOperation pendingOperation() const override { return pending; }
    void setPendingOperation(PendingOperation operation) override { pending = operation; }
    int currentPresetNumber() const override { return presetNumber; }
    void setCurrentPresetNumber(int number) override { presetNumber = number; }
    LUnitControl& model() override { return m_model; }
    Prompts& prompts() override { return fakePrompts; }
    QWidget* mainWindow() override { return &window; }
    void showActivePreset(const QString& number, const QString& name) override
    {
        stripNumber = number;
        stripName = name;
    }
    void refreshFromModel() override { ++refreshes; }
    void disconnectUnit() override
    {
        if (online)
            ++disconnects;
        online = false;
    }

    /// Codes of the commands sent so far, in order.
    std::vector<int> codes() const
    {
        std::vector<int> out;
        for (const Sent& s : sent)
            out.push_back(s.cmd.code);
        return out;
    }

    bool online = true;
    std::vector<Sent> sent;
    int replyWait = 0;
    PendingOperation pending = PendingOperation::None;
    int presetNumber = 0;
    QString stripNumber = QStringLiteral("F01");
    QString stripName = QStringLiteral("NORMAL");
    int refreshes = 0;
    int disconnects = 0;
    FakePrompts fakePrompts;
    QWidget window;

private:
    LUnitControl m_model;
};
