#pragma once

#include <string>
#include <vector>

/// The per-user folder where the unit simulator registers its ports as symlinks.
std::string SimulatorPortFolder();

/// Where the present serial ports are looked up; tests point these at a fake map.
struct SerialPortRoots
{
    std::string devDir = "/dev";
    std::string sysTtyDir = "/sys/class/tty";
    std::string simulatorDir = SimulatorPortFolder();
};

/// The device paths of the serial ports present now: ttyS ports that have a UART behind
/// them, then ttyUSB, ttyACM, ttyAMA and rfcomm ports, then the simulator's registered
/// ports, each group in natural order (ttyS2 before ttyS10).
std::vector<std::string> PresentSerialPorts(const SerialPortRoots& roots = SerialPortRoots());

/// True when dir is a real folder owned by this user that nobody else may write to;
/// only then are its links trusted as ports.
bool IsTrustedPortFolder(const std::string& dir);

/// Creates the simulator's port folder if needed (mode 0700) and returns whether it can be
/// trusted; a simulator registers its ports only when this holds.
bool PrepareSimulatorPortFolder(const std::string& dir = SimulatorPortFolder());

/// Orders names so that runs of digits compare by value: "unit2" before "unit10".
bool NaturalLess(const std::string& a, const std::string& b);
