// The unit commands against simulated units served on pseudo-terminals.
#include "CliSupport.h"

#include "sim/PortRegistration.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Adds a --port option for each unit in the given order; args is taken by value, so the caller's
// list is unchanged.
std::vector<std::string> WithPorts(std::vector<std::string> args,
                                   const std::vector<ServedUnit*>& units)
{
    for (ServedUnit* unit : units) {
        args.push_back("--port");
        args.push_back(unit->path());
    }
    return args;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/// Stored preset number of a stopped unit, as a whole image with status 0.
PresetImage StoredImage(ServedUnit& unit, int number)
{
    // Reads the simulator's state directly, so the unit must be stopped first; the stored bytes
    // fill the front of a zeroed image.
    const UnitImage& stored = unit.unit().preset(number);
    PresetImage image{};
    std::copy(stored.begin(), stored.end(), image.begin());
    return image;
}

// The steps share one unit, so their order matters: recall needs the preset stored before it, get
// reads what put sent, and backup counts the two presets stored so far, U03 and U16.
TEST(CliUnit, EachCommandOnOneUnit)
{
    TempDir dir;
    ServedUnit unit;
    const ToolRun info = Tool(WithPorts({"info"}, {&unit}));
    ASSERT_EQ(info.code, 0) << info.out << info.err;
    EXPECT_TRUE(Contains(info.out, ": OK 4RE VARIZIRO K470, unlocked, active F01")) << info.out;
    EXPECT_TRUE(Contains(info.out, "1 of 1 units succeeded"));

    // U03 here and 3 below name the same preset; the three-letter name comes back padded with
    // spaces to 7 characters.
    ASSERT_EQ(Tool(WithPorts({"store", "U03", "VOC"}, {&unit})).code, 0);
    const ToolRun recall = Tool(WithPorts({"recall", "3"}, {&unit}));
    EXPECT_EQ(recall.code, 0) << recall.out;
    EXPECT_TRUE(Contains(recall.out, "recalled U03 \"VOC    \"")) << recall.out;

    WriteAll(dir.file("distinct.prs"), PresetFileOf(DistinctImage()));
    const ToolRun put = Tool(WithPorts({"put", dir.file("distinct.prs")}, {&unit}));
    EXPECT_EQ(put.code, 0) << put.out;
    const ToolRun get = Tool(WithPorts({"get", dir.file("active.prs")}, {&unit}));
    EXPECT_EQ(get.code, 0) << get.out;
    EXPECT_EQ(ReadAll(dir.file("active.prs")), PresetFileOf(DistinctImage()));

    ASSERT_EQ(Tool(WithPorts({"store", "16", "Dist"}, {&unit})).code, 0);
    const ToolRun backup = Tool(WithPorts({"backup", dir.file("unit.unt")}, {&unit}));
    EXPECT_EQ(backup.code, 0) << backup.out;
    EXPECT_TRUE(Contains(backup.out, "2 saved presets to")) << backup.out;

    const ToolRun show = Tool({"show", dir.file("unit.unt")});
    EXPECT_TRUE(Contains(show.out, "U03: saved\nName: \"VOC    \""));
    EXPECT_TRUE(Contains(show.out, "U16: saved\nName: \"Dist   \""));

    // Restoring the backup onto the unit it came from writes both saved presets again and reads
    // each one back.
    const ToolRun restore = Tool(WithPorts({"restore", dir.file("unit.unt")}, {&unit}));
    EXPECT_EQ(restore.code, 0) << restore.out;
    EXPECT_TRUE(Contains(restore.out, "2 presets written, each read back identical"));
}

TEST(CliUnit, RestoreBackupAndPutOnFourUnitsAtOnce)
{
    TempDir dir;
    ServedUnit a, b, c, d;
    const std::vector<ServedUnit*> units = {&a, &b, &c, &d};
    // Indices 0, 7 and 15 are saved as U01, U08 and U16.
    const Bytes file =
        UnitFileOf({{0, DistinctImage()}, {7, NormalImage()}, {15, DistinctImage()}});
    WriteAll(dir.file("in.unt"), file);
    const ToolRun restore = Tool(WithPorts({"restore", dir.file("in.unt")}, units));
    EXPECT_EQ(restore.code, 0) << restore.out;
    EXPECT_TRUE(Contains(restore.out, "4 of 4 units succeeded")) << restore.out;

    // With several ports, backup writes one file per port, named out- plus the last part of the
    // port path plus .unt; a diff exit of 0 means each equals the file restored.
    const ToolRun backup = Tool(WithPorts({"backup", dir.file("out.unt")}, units));
    EXPECT_EQ(backup.code, 0) << backup.out;
    for (ServedUnit* unit : units) {
        const std::string own =
            dir.file("out-" + unit->path().substr(unit->path().rfind('/') + 1) + ".unt");
        const ToolRun diff = Tool({"diff", dir.file("in.unt"), own});
        EXPECT_EQ(diff.code, 0) << own << "\n" << diff.out << diff.err;
    }

    WriteAll(dir.file("normal.prs"), PresetFileOf(NormalImage()));
    EXPECT_EQ(Tool(WithPorts({"put", dir.file("normal.prs")}, units)).code, 0);
    for (ServedUnit* unit : units) {
        // Stopping joins the server thread, after which the simulator's state may be read.
        unit->stop();
        EXPECT_EQ(StoredImage(*unit, 4), DistinctImage());
        // isSaved takes the same index that UnitFileOf was given: 7 was in the file and 8 was not.
        EXPECT_TRUE(unit->unit().isSaved(7));
        EXPECT_FALSE(unit->unit().isSaved(8));
        // Writing U16 ends with a recall of F01; the file then went to the active settings.
        const UnitImage& active = unit->unit().activePreset();
        // Bytes 1 to 191 are the part a preset file carries, so only they are compared.
        EXPECT_TRUE(
            std::equal(active.begin() + 1, active.begin() + 192, NormalImage().begin() + 1));
    }
}

TEST(CliUnit, AFailingUnitReportsItsOwnErrorWhileTheOthersSucceed)
{
    TempDir dir;
    ServeSettings silent = ServedUnit::Instant();
    // Silent from the first byte, so even the first contact gets no answer and the unit counts as
    // not found.
    silent.faults.silentAfter = 0;
    ServeSettings stopsHalfWay = ServedUnit::Instant();
    stopsHalfWay.faults.silentAfter = 12; // after the handshake, inside the transfer
    UnitSettings older;
    older.version = "4RE VARIZIRO K460";
    UnitSettings locked;
    locked.password = "1234";
    ServedUnit good1, good2;
    ServedUnit quiet(UnitSettings(), silent);
    ServedUnit quitter(UnitSettings(), stopsHalfWay);
    ServedUnit wrong(older);
    ServedUnit closed(locked);
    WriteAll(dir.file("in.unt"), UnitFileOf({{3, DistinctImage()}}));
    std::vector<std::string> args = WithPorts({"restore", dir.file("in.unt"), "--json"},
                                              {&good1, &quiet, &quitter, &wrong, &closed, &good2});
    // The --port=path form is accepted too; this path does not exist, so the port fails to open.
    args.push_back("--port=" + dir.file("no-such-port"));
    const ToolRun run = Tool(args);
    // Exit code 1 when any unit fails while others succeed.
    EXPECT_EQ(run.code, 1);
    const std::vector<std::pair<bool, std::string>> expected = {
        {true, "1 presets written"},
        {false, "Unit not found!!"},
        {false, "no reply from the unit"},
        {false,
         "The Control Unit's Version is UnMatched!! (the unit reports \\\"4RE VARIZIRO K460\\\")"},
        {false, "the unit's parameters are locked"},
        {true, "1 presets written"},
        {false, "COM Port Error!! (No such file or directory)"},
    };
    // Each search starts one past the previous match, so the results must appear in port order;
    // each message must lie within 200 characters after its ok flag.
    std::size_t at = 0;
    for (const auto& [ok, message] : expected) {
        at = run.out.find(std::string("\"ok\": ") + (ok ? "true" : "false"), at);
        ASSERT_NE(at, std::string::npos) << run.out;
        EXPECT_TRUE(Contains(run.out.substr(at, 200), message)) << message << "\n" << run.out;
        ++at;
    }
    // Seven ports in all: six served units and one missing path.
    EXPECT_TRUE(Contains(run.out, "\"succeeded\": 2,\n  \"failed\": 5"));
}

TEST(CliUnit, DamagedRepliesAreAskedForAgain)
{
    ServeSettings noisy = ServedUnit::Instant();
    // The fixed seed damages the same replies on every run; exit 0 shows each damaged reply was
    // asked for again.
    noisy.faults.corruptProbability = 0.1;
    noisy.faults.damageLength = true;
    noisy.faults.seed = 7;
    ServedUnit unit(UnitSettings(), noisy);
    TempDir dir;
    WriteAll(dir.file("in.unt"), UnitFileOf({{0, DistinctImage()}, {1, NormalImage()}}));
    const ToolRun run = Tool(WithPorts({"restore", dir.file("in.unt")}, {&unit}));
    EXPECT_EQ(run.code, 0) << run.out;
}

TEST(CliUnit, LockAndUnlockWithAPasswordFromAFile)
{
    UnitSettings settings;
    settings.password = "AB12";
    ServedUnit unit(settings);
    TempDir dir;
    struct Step
    {
        std::string command;
        std::string file; //!< the password file's contents; empty for no password file
        int code;
        std::string text;
    };
    // The unit keeps its lock state from step to step, so the order is the test: a locked unit
    // refuses get, a wrong password fails, and unlocking a unit that is not locked still succeeds.
    const std::vector<Step> steps = {
        {"get", "", 1, "the unit's parameters are locked"},
        {"unlock", "ab13\n", 1, "Password Error!!"},
        {"unlock", "ab12\r\nrest\n", 0, "OK unlocked"}, // lower case is sent upper-cased
        {"info", "", 0, "K470, unlocked"},
        {"lock", "Qq", 0, "OK locked"},
        {"info", "", 0, "K470, locked"},
        {"unlock", "QQ\n", 0, "OK unlocked"},
        {"unlock", "QQ\n", 0, "OK not locked"},
        {"lock", "12345\n", 2, "a password is 1 to 4 printable characters"},
        {"lock", "\n", 2, "a password is 1 to 4 printable characters"},
    };
    for (const Step& step : steps) {
        std::vector<std::string> args = {step.command};
        // get needs an output file argument.
        if (step.command == "get")
            args.push_back(dir.file("x.prs"));
        // An empty text means no password file is given; a file holding just a line end is still
        // passed and refused as an empty password.
        if (!step.file.empty()) {
            WriteAll(dir.file("pw"), Bytes(step.file.begin(), step.file.end()));
            args.push_back("--password-file=" + dir.file("pw"));
        }
        const ToolRun run = Tool(WithPorts(args, {&unit}));
        SCOPED_TRACE(step.command + " " + step.text);
        EXPECT_EQ(run.code, step.code);
        EXPECT_TRUE(Contains(run.out + run.err, step.text)) << run.out << run.err;
    }
}

TEST(CliUnit, APasswordIsNeverTakenFromTheCommandLine)
{
    UnitSettings settings;
    settings.password = "AB12";
    ServedUnit unit(settings);
    TempDir dir;
    // Each refusal must exit 2 with nothing on stdout; the password file is given here as a
    // separate argument, not with =.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"unlock", "AB12"}, "unlock takes no password on the command line"},
        {{"unlock", "--password-file", dir.file("none")},
         "cannot read the password file " + dir.file("none") + ": No such file"},
        {{"info", "--password-file", dir.file("none")}, "--password-file is for lock and unlock"},
        {{"unlock"}, "no password given"}, // no input to read it from
    };
    for (const auto& [args, text] : refused) {
        const ToolRun run = Tool(WithPorts(args, {&unit}));
        EXPECT_EQ(run.code, 2) << text;
        EXPECT_TRUE(Contains(run.err, text)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Not a terminal: the first line of the input.
    int input[2];
    // A pipe is not a terminal, so only the first line is taken as the password; closing the write
    // end lets the reader reach the end of input.
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(write(input[1], "ab12\nmore\n", 10), 10);
    close(input[1]);
    ToolEnvironment env = TestEnvironment();
    // Without this, TestEnvironment's input of -1 gives the refusal for no password given above.
    env.inputFd = input[0];
    const ToolRun run = Tool(WithPorts({"unlock"}, {&unit}), env);
    close(input[0]);
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "OK unlocked")) << run.out;
}

TEST(CliUnit, TraceWritesEveryFrameOfEachUnitToItsFile)
{
    ServedUnit unit;
    TempDir dir;
    // The file is filled first so that the check below can show the trace replaced it.
    WriteAll(dir.file("trace.txt"), Bytes(5000, 'x')); // replaced, not added to
    const ToolRun run = Tool(WithPorts({"info", "--trace", dir.file("trace.txt")}, {&unit}));
    EXPECT_EQ(run.code, 0);
    const Bytes bytes = ReadAll(dir.file("trace.txt"));
    const std::string trace(bytes.begin(), bytes.end());
    // The editor's session-trace lines, each led by its port.
    EXPECT_EQ(trace.rfind(unit.path() + " 20", 0), 0u) << trace;
    EXPECT_TRUE(Contains(trace, "out: 10 02 00 01 01 10 10 03 11 | ID_TYPE\n")) << trace;
    EXPECT_TRUE(Contains(trace, "in: 10 02 01 00 01 10 10 03 11 | ID TYPE\n"));
    EXPECT_TRUE(Contains(trace, " | VERSION "));
    EXPECT_FALSE(Contains(trace, "xxx"));
    // Frames go only to the trace file, never to the tool's own output.
    EXPECT_FALSE(Contains(run.out + run.err, " out: "));

    // A trace that cannot be written stops the run before any unit is touched.
    const ToolRun bad = Tool(
        WithPorts({"store", "U03", "VOC", "--trace", dir.file("no-such-dir/trace.txt")}, {&unit}));
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(Contains(bad.err, "cannot write the trace to " + dir.file("no-such-dir/trace.txt") +
                                      ": No such file or directory"))
        << bad.err;
    EXPECT_EQ(bad.out, "");
    // --trace without a file name is a usage error.
    EXPECT_EQ(Tool(WithPorts({"info", "--trace"}, {&unit})).code, 2); // the file is needed
    unit.stop();
    // The refused store U03 left index 2 unsaved, which shows the unit was not touched.
    EXPECT_FALSE(unit.unit().isSaved(2));
}

TEST(CliUnit, PortsAreFoundByTheirRegisteredName)
{
    ServedUnit unit;
    const ToolEnvironment env = TestEnvironment();
    // The ports folder under the shared test folder does not exist until it is made here.
    mkdir(env.roots.simulatorDir.c_str(), 0700);
    PortRegistration registration;
    std::string error;
    ASSERT_TRUE(registration.Register(env.roots.simulatorDir, "stage-left", unit.path(), &error))
        << error;
    // Tool without an environment uses the same TestEnvironment folder, so it finds the
    // registration; the registered name alone is then accepted as a --port value.
    const ToolRun ports = Tool({"ports"});
    EXPECT_EQ(ports.out, env.roots.simulatorDir + "/stage-left  simulated unit\n");
    EXPECT_EQ(Tool({"ports", "--json"}).out,
              "{\"ports\": [{\"path\": \"" + env.roots.simulatorDir +
                  "/stage-left\", \"description\": \"simulated unit\"}]}\n");
    const ToolRun info = Tool({"info", "--port", "stage-left"});
    EXPECT_EQ(info.code, 0) << info.out << info.err;
    EXPECT_TRUE(Contains(info.out, "stage-left: OK"));
}

} // namespace
