/*
 * Helpers for the command-line tests: they serve simulated units on pseudo-terminals, run the tool
 * in-process with its output captured, and build preset and unit files in temporary folders. A
 * ServedUnit runs its simulator on its own thread until stop() writes a byte into a pipe the
 * server watches. Tool calls RunTool with TestEnvironment, whose roots all point at one empty
 * folder kept for the whole test program. PresetFileOf and UnitFileOf turn whole images into file
 * bytes through PresetFiles.
 */
#include "CliSupport.h"

#include "model/Presetfiles.h"
#include "support/DistinctImage.h"
#include "support/NormalImage.h"

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

ServeSettings ServedUnit::Instant()
{
    ServeSettings settings;
    settings.paced = false;
    return settings;
}

ServedUnit::ServedUnit(UnitSettings unit, ServeSettings serve)
    : m_unit(std::move(unit)), m_serve(serve)
{
    std::string error;
    // The error text comes only from the pseudo-terminal; a failed pipe() adds nothing to it.
    if (!m_pty.Open(&error) || pipe(m_stop) != 0)
        throw std::runtime_error("cannot serve a unit: " + error);
    // The server thread starts last, once the terminal, unit and stop pipe it uses exist; it
    // watches the stop pipe's read end.
    m_server = std::thread([this] { SimServer(m_pty.masterFd(), m_unit, m_serve).Run(m_stop[0]); });
}

ServedUnit::~ServedUnit()
{
    stop();
    ::close(m_stop[0]);
    ::close(m_stop[1]);
}

void ServedUnit::stop()
{
    if (!m_server.joinable())
        return;
    // If the stop byte cannot be written, the thread is detached instead, because destroying a
    // joinable std::thread ends the program; a second call returns early because the thread is no
    // longer joinable.
    if (::write(m_stop[1], "x", 1) == 1)
        m_server.join();
    else
        m_server.detach();
}

ToolEnvironment TestEnvironment()
{
    // One static folder serves every call, so all runs see the same empty port map; the ports
    // folder beneath it does not exist until a test makes it.
    static TempDir empty;
    ToolEnvironment env;
    env.roots.devDir = empty.path();
    env.roots.sysTtyDir = empty.path();
    env.roots.simulatorDir = empty.path() + "/ports";
    // A silent unit is given up after a few short waits instead of the editor's 14 s.
    env.timings.replyWaitMs = 300;
    env.inputFd = -1; // never the terminal of whoever runs the tests
    return env;
}

ToolRun Tool(const std::vector<std::string>& args)
{
    return Tool(args, TestEnvironment());
}

ToolRun Tool(const std::vector<std::string>& args, const ToolEnvironment& env)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.code = RunTool(args, out, err, env);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TempDir::TempDir()
{
    // mkdtemp replaces the six X's in place, so pattern then holds the new folder's path.
    char pattern[] = "/tmp/kde-cli-test-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // FTW_DEPTH removes each folder's contents before the folder itself; FTW_PHYS removes symbolic
    // links instead of following them.
    nftw(
        m_path.c_str(),
        [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty vector, which tests use to check that nothing was written.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes PresetFileOf(const PresetImage& image)
{
    PresetFileImage file{};
    std::copy(image.begin() + 1, image.begin() + 1 + long(file.size()), file.begin());
    return PresetFiles::BuildPresetFile(file);
}

Bytes UnitFileOf(const std::vector<std::pair<int, PresetImage>>& saved)
{
    PresetBank bank{};
    SavedFlags flags{};
    for (const auto& [user, image] : saved) {
        BankSlot& slot = bank[std::size_t(user)];
        // A slot holds the preset number, then the image from its byte 0 on; the status is set
        // after the copy, which would otherwise overwrite it with the image's own byte 0.
        slot[0] = uint8_t(user + Preset::kFirstUserPreset);
        std::copy(image.begin(), image.end(), slot.begin() + 1);
        slot[1] = Preset::kSavedStatus;
        flags[std::size_t(user)] = true;
    }
    return PresetFiles::BuildUnitFile(bank, flags);
}

PresetImage DistinctImage()
{
    return DistinctPreset::kImage;
}

PresetImage NormalImage()
{
    PresetImage image{};
    // The file image fills bytes 1 onward; byte 0 stays 0.
    std::copy(kNormalFileImage.begin(), kNormalFileImage.end(), image.begin() + 1);
    image[193] = 5; // key shift: no shift
    return image;
}
