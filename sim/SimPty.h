#pragma once

#include <string>

/// A pseudo-terminal for the simulated unit: the unit serves the master side, the editor
/// opens the slave path as if it were a serial port.
class SimPty
{
public:
    SimPty() = default;
    ~SimPty();
    SimPty(const SimPty&) = delete;
    SimPty& operator=(const SimPty&) = delete;

    /// Opens the pair: master non-blocking, slave in raw mode. On failure returns false
    /// with a reason in error and holds nothing open.
    bool Open(std::string* error);
    /// The non-blocking master side.
    int masterFd() const { return m_master; }
    /// The device path the editor opens, such as /dev/pts/3.
    const std::string& slavePath() const { return m_slavePath; }

private:
    void close();

    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};
