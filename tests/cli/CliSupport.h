#pragma once

#include "cli/Tool.h"
#include "model/PresetImage.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"
#include "sim/UnitSimulator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Bytes = std::vector<uint8_t>;

/// A simulated unit served on a pseudo-terminal from its own thread, as karaoke-unit-sim
/// serves one. Its state may be looked at once stop() has joined the thread.
class ServedUnit
{
public:
    explicit ServedUnit(UnitSettings unit = UnitSettings(), ServeSettings serve = Instant());
    ~ServedUnit();
    ServedUnit(const ServedUnit&) = delete;
    ServedUnit& operator=(const ServedUnit&) = delete;

    /// The device path the tool opens.
    const std::string& path() const { return m_pty.slavePath(); }
    /// Ends serving; afterwards unit() may be read.
    void stop();
    UnitSimulator& unit() { return m_unit; }

    /// Answers at once: the tests follow the protocol, not the line's pace.
    static ServeSettings Instant();

private:
    SimPty m_pty;
    UnitSimulator m_unit;
    ServeSettings m_serve;
    int m_stop[2] = {-1, -1};
    std::thread m_server;
};

/// What one run of the tool printed and returned.
struct ToolRun
{
    int code = -1;
    std::string out;
    std::string err;
};

/// Runs the tool in-process with short waits for silent units and an empty port map.
ToolRun Tool(const std::vector<std::string>& args);
/// Runs the tool in-process in the given environment.
ToolRun Tool(const std::vector<std::string>& args, const ToolEnvironment& env);
/// The environment Tool uses: no real ports, simulator folder under the test's folder, and
/// no input to read a password from.
ToolEnvironment TestEnvironment();

/// A fresh folder for one test's files, removed with everything in it afterwards.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    /// A path inside the folder.
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

Bytes ReadAll(const std::string& path);
void WriteAll(const std::string& path, const Bytes& bytes);

/// A preset file of the image bytes 1..191 of a whole image.
Bytes PresetFileOf(const PresetImage& image);
/// A unit file with the given whole images saved as user presets 0..15, the rest unsaved.
Bytes UnitFileOf(const std::vector<std::pair<int, PresetImage>>& saved);
/// The distinct preset and the NORMAL preset as whole images.
PresetImage DistinctImage();
PresetImage NormalImage();
