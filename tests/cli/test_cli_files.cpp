// The file commands: show, json and from-json, diff, check, and the program's usage.
#include "CliSupport.h"

#include "model/PresetFields.h"

#include <gtest/gtest.h>

namespace {

/// A unit file whose odd corners must survive a round trip: a saved record with its spare
/// byte set, an unsaved record that is not all letters "d", a bare line end and bytes after
/// the last record.
Bytes OddUnitFile()
{
    // Records start at 16 + index × 199, so index 1 is U02, index 3 is U04 and index 5 is U06;
    // only U02 and U16 are saved.
    Bytes bytes = UnitFileOf({{1, DistinctImage()}, {15, NormalImage()}});
    const std::size_t record1 = 16 + 199;
    bytes[record1 + 196] = 0x5A;      // spare byte of U02
    bytes[16 + 3 * 199 + 10] = 'x';   // U04 is unsaved but not all "d"
    bytes[16 + 5 * 199 + 197] = 0x0A; // U06's line end
    // One byte beyond the final record, which from-json must give back.
    bytes.push_back(0x1A);
    return bytes;
}

TEST(CliJson, RoundTripsEveryFileByteForByte)
{
    TempDir dir;
    const Bytes odd = OddUnitFile();
    Bytes oddLineEnd = PresetFileOf(DistinctImage());
    // Byte 192 of the preset file is cleared, so the JSON must record it and not rebuild it.
    oddLineEnd[192] = 0x00;
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"normal.prs", PresetFileOf(NormalImage())},
        {"distinct.prs", PresetFileOf(DistinctImage())},
        {"lineend.prs", oddLineEnd},
        {"units.unt", odd},
        {"short.unt", Bytes(odd.begin(), odd.begin() + 3168)},
    };
    // Each file goes through json and back into the same file named back, which must match the
    // original byte for byte; an ASSERT ends the test at the first file that fails to convert.
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteAll(dir.file(name), bytes);
        const ToolRun json = Tool({"json", dir.file(name)});
        ASSERT_EQ(json.code, 0) << json.err;
        WriteAll(dir.file(name + ".json"), Bytes(json.out.begin(), json.out.end()));
        const ToolRun back = Tool({"from-json", dir.file(name + ".json"), dir.file("back")});
        ASSERT_EQ(back.code, 0) << back.err;
        EXPECT_EQ(ReadAll(dir.file("back")), bytes);
    }
}

TEST(CliJson, NamesEveryFieldByItsCode)
{
    TempDir dir;
    WriteAll(dir.file("d.prs"), PresetFileOf(DistinctImage()));
    // Only stdout is searched, for the exact key and value spacing the tool writes.
    const std::string json = Tool({"json", dir.file("d.prs")}).out;
    EXPECT_NE(json.find("\"format\": \"karaoke-dsp-preset\""), std::string::npos);
    EXPECT_NE(json.find("\"name\": \"Dist-7q\""), std::string::npos);
    EXPECT_NE(json.find("\"echoDelay\": 345"), std::string::npos);
    EXPECT_NE(json.find("\"peqBypass\": 69"), std::string::npos); // MIC mask 0x45
    EXPECT_EQ(json.find("keyShift"), std::string::npos);          // not in a preset file
}

TEST(CliJson, RefusesWhatTheEditorWouldRefuse)
{
    TempDir dir;
    WriteAll(dir.file("d.prs"), PresetFileOf(DistinctImage()));
    const std::string json = Tool({"json", dir.file("d.prs")}).out;
    // Each edit starts from the untouched JSON and replaces only the first match, so the cases do
    // not build on each other; every result is aimed at out.prs.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = json;
        text.replace(text.find(from), from.size(), to);
        WriteAll(dir.file("e.json"), Bytes(text.begin(), text.end()));
        return Tool({"from-json", dir.file("e.json"), dir.file("out.prs")});
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"echoDelay\": 345", "\"echoDelay\": 401"},    // out of the unit's range
        {"\"echoDelay\": 345", "\"echoDelay\": 3.5"},    // not a code
        {"\"echoDelay\": 345", "\"echoDelay\": 70000"},  // does not fit two bytes
        {"\"version\": 1", "\"version\": 2"},            // a later form
        {"\"name\": \"Dist-7q\"", "\"name\": \"Dist\""}, // names are 7 characters
        {"{", "["},                                      // not JSON
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        const ToolRun run = edited(from, to);
        // Every refused form must exit 2 and say something on stderr.
        EXPECT_EQ(run.code, 2);
        EXPECT_FALSE(run.err.empty());
    }
    // The range refusal names the field and the value tried.
    EXPECT_NE(edited("\"echoDelay\": 345", "\"echoDelay\": 401").err.find("Echo Delay: 401"),
              std::string::npos);
    // ReadAll gives empty for a file never created, so this holds only if no refused case wrote
    // out.prs.
    EXPECT_TRUE(ReadAll(dir.file("out.prs")).empty()) << "nothing written for a refused form";
}

TEST(CliDiff, ListsDifferingParametersAndExitsByResult)
{
    TempDir dir;
    PresetImage louder = NormalImage();
    // With these two bytes changed, the preset diff below must list both parameters.
    louder[16] = 100; // MIC gain +5 dB
    louder[70] = 60;  // echo repeat
    WriteAll(dir.file("normal.prs"), PresetFileOf(NormalImage()));
    WriteAll(dir.file("normal2.prs"), PresetFileOf(NormalImage()));
    WriteAll(dir.file("louder.prs"), PresetFileOf(louder));
    WriteAll(dir.file("a.unt"), UnitFileOf({{2, NormalImage()}}));
    // b.unt changes index 2, shown as U03, and adds index 5, shown as U06 going from not saved to
    // saved.
    WriteAll(dir.file("b.unt"), UnitFileOf({{2, louder}, {5, NormalImage()}}));
    struct Case
    {
        std::string a, b;
        int code;
        std::vector<std::string> lines;
    };
    // Exit codes: 0 for equal files, 1 for differences, 2 for a preset compared with a unit file
    // or for a missing file.
    const std::vector<Case> cases = {
        {"normal.prs", "normal2.prs", 0, {}},
        {"normal.prs",
         "louder.prs",
         1,
         {"MIC Gain: +0dB -> +5dB\n", "Effects Echo repeat: 55% -> 60%\n"}},
        {"a.unt", "b.unt", 1, {"U03 MIC Gain: +0dB -> +5dB\n", "U06: not saved -> saved\n"}},
        {"a.unt", "a.unt", 0, {}},
        {"normal.prs", "a.unt", 2, {}},
        {"normal.prs", "missing.prs", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " " + c.b);
        const ToolRun run = Tool({"diff", dir.file(c.a), dir.file(c.b)});
        EXPECT_EQ(run.code, c.code) << run.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
        // Equal files must print nothing at all.
        if (c.code == 0) {
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(CliCheck, GivesTheEditorsVerdictWithTheReason)
{
    TempDir dir;
    PresetImage wild = NormalImage();
    wild[10] = 0xF6; // MIC high-pass frequency index 63024
    Bytes unit = UnitFileOf({});
    // A copy of an empty unit file with its first byte changed, which check refuses as belonging
    // to another machine.
    Bytes foreign = unit;
    foreign[0] = '#';
    const Bytes preset = PresetFileOf(NormalImage());
    // Each case holds the file name, its bytes, the exit code and the reason expected on stdout: 0
    // when accepted, 1 when refused.
    const std::vector<std::tuple<std::string, Bytes, int, std::string>> cases = {
        {"ok.prs", preset, 0, "accepted as a preset file"},
        {"short.prs", Bytes(preset.begin(), preset.end() - 1), 1, "The unit type is unmatched!!"},
        {"wild.prs", PresetFileOf(wild), 1, "MIC Low Cut frequency: 63024 (allowed 0..300)"},
        {"ok.unt", unit, 0, "accepted as a unit file"},
        {"short.unt", Bytes(unit.begin(), unit.begin() + 3167), 1,
         "The file can not be loaded all presets !!"},
        {"foreign.unt", foreign, 1, "The file not match the machine !!"},
    };
    for (const auto& [name, bytes, code, text] : cases) {
        SCOPED_TRACE(name);
        WriteAll(dir.file(name), bytes);
        const ToolRun run = Tool({"check", dir.file(name)});
        EXPECT_EQ(run.code, code);
        EXPECT_NE(run.out.find(text), std::string::npos) << run.out;
    }
    // A file that cannot be read gives 2, not a refusal.
    EXPECT_EQ(Tool({"check", dir.file("missing.prs")}).code, 2);
}

TEST(CliShow, WritesEveryParameterInTheUsersTerms)
{
    TempDir dir;
    WriteAll(dir.file("d.prs"), PresetFileOf(DistinctImage()));
    WriteAll(dir.file("u.unt"), UnitFileOf({{2, DistinctImage()}}));
    const ToolRun preset = Tool({"show", dir.file("d.prs")});
    ASSERT_EQ(preset.code, 0);
    for (const char* text : {"Name: \"Dist-7q\"", "Echo delay             345 ms",
                             "Delay                  53.896 ms / 18.540 M", "bands 1, 3, 7",
                             "High-pass type         Link/Riley -24dB/oct"})
        EXPECT_NE(preset.out.find(text), std::string::npos) << text << "\n" << preset.out;
    // A preset file carries image bytes 1 to 191 only, so the key shift at byte 193 is absent; the
    // unit file keeps the whole image and shows it.
    EXPECT_EQ(preset.out.find("Key shift"), std::string::npos);
    const ToolRun unit = Tool({"show", dir.file("u.unt")});
    // Index 2 is shown as U03, so U02 stays unsaved.
    EXPECT_NE(unit.out.find("U02: not saved"), std::string::npos);
    EXPECT_NE(unit.out.find("U03: saved\nName: \"Dist-7q\""), std::string::npos);
    EXPECT_NE(unit.out.find("Key shift              +2"), std::string::npos);
}

TEST(CliUsage, ExitCodesAndHelp)
{
    struct Case
    {
        std::vector<std::string> args;
        int code;
        std::string text; //!< expected in the output or the errors
    };
    // Help exits 0 and usage errors exit 2; the text may go to either stream, so out and err are
    // searched together.
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Exit codes:"},
        {{"diff", "--help"}, 0, "Usage: karaoke-dsp-tool diff A B"},
        {{"help", "restore"}, 0, "compares it byte for"},
        {{}, 2, "Usage:"},
        {{"frobnicate"}, 2, "unknown command frobnicate"},
        {{"--frob", "show", "x"}, 2, "unknown option --frob"},
        {{"diff", "a"}, 2, "wrong arguments"},
        {{"info"}, 2, "no unit given"},
        {{"info", "--port", "nowhere"}, 2, "no port named nowhere"},
        {{"recall", "U17", "--port", "/dev/null"}, 2, "U17 names no preset"},
        {{"store", "3", "TOO LONG", "--port", "/dev/null"}, 2, "1 to 7 printable"},
        {{"--reply-wait", "0", "info"}, 2, "--reply-wait"},
        {{"backup", "x.unt", "--port", "/a/tty3,/b/tty3"},
         2,
         "two ports would write the same file"},
        {{"info", "--port", "/a/tty3", "--port", "/a/tty3"}, 2, "given twice"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.args);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run.code, c.code);
        EXPECT_NE((run.out + run.err).find(c.text), std::string::npos) << run.out << run.err;
    }
}

} // namespace
