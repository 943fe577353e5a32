#pragma once

#include "link/Serialports.h"

#include <string>

/// What the system knows about the adapter behind a serial port, for port lists: a USB
/// adapter's maker, product and serial number as "FTDI FT232R USB UART (A50285BI)",
/// "simulated unit" for a port the simulator registered, and an empty text when nothing
/// is known. Reads the sysfs tree under roots.sysTtyDir only; never opens the port.
std::string PortDescription(const SerialPortRoots& roots, const std::string& portPath);
