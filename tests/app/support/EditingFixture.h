#pragma once

#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

/// One command as the window handed it to its send path.
struct SentCommand
{
    uint8_t code;
    std::vector<uint8_t> data;
    bool append;
};

/// The main window with its send path recorded instead of going to a link.
class RecordingMain : public TfmMain
{
public:
    explicit RecordingMain(Prompts& prompts) : TfmMain(prompts) {}

    void SendCommand(const LCmd& cmd, bool append) override
    {
        sent.push_back({cmd.code, cmd.data, append});
    }

    /// The commands of one code, in order.
    std::vector<SentCommand> sentWith(uint8_t code) const
    {
        std::vector<SentCommand> out;
        for (const SentCommand& c : sent)
            if (c.code == code)
                out.push_back(c);
        return out;
    }

    std::vector<SentCommand> sent;
};

/// A fresh main window per test, showing the NORMAL preset, with nothing recorded yet.
class EditingTest : public ::testing::Test
{
protected:
    void SetUp() override { window = std::make_unique<RecordingMain>(prompts); }

    template <typename T> T* find(const char* name)
    {
        auto* control = window->findControl<T>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    /// The text of a value box, as a std::string for readable failures.
    std::string text(const char* box)
    {
        auto* edit = find<QLineEdit>(box);
        return edit ? edit->text().toStdString() : std::string("<missing>");
    }

    /// Replaces the model's record by applying a preset file image without sending, then
    /// refreshes the window from it, and forgets what was sent.
    void load(const PresetRecord& record);
    /// Hands the model the record's PRESET DATA chunks, as the unit sends them; no refresh.
    void receive(const PresetRecord& record);

    const PresetRecord& record() const { return window->model().record(); }

    FakePrompts prompts;
    std::unique_ptr<RecordingMain> window;
};
