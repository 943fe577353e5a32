#pragma once

// Pieces the benchmarks that drive the main window against the simulated unit share.

#include "sim/SimServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

/// The unit's frame log, written by the serving thread and read by the benchmark.
class LockedLog : public std::streambuf
{
public:
    /// Everything logged so far.
    std::string text()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }
    /// The whole lines logged so far.
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        std::istringstream in(text());
        for (std::string line; std::getline(in, line);)
            if (in)
                out.push_back(line);
        return out;
    }

protected:
    int overflow(int c) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (c != EOF)
            m_text.push_back(char(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text.append(s, std::size_t(n));
        return n;
    }

private:
    std::mutex m_mutex;
    std::string m_text; //!< Protected by m_mutex.
};

/// One frame of the unit's log: whether the unit sent it, and its bytes.
struct LoggedFrame
{
    bool out = false; //!< sent by the unit
    std::vector<uint8_t> bytes;
    uint8_t code() const { return bytes.size() > 5 ? bytes[5] : 0; }
};

/// The frame of one log line ("<date> <time> +<ms> in:|out: <hex bytes> | <words>");
/// nothing for other lines.
inline std::optional<LoggedFrame> ParseLoggedFrame(const std::string& line)
{
    std::istringstream in(line);
    std::string date, time, since, direction;
    in >> date >> time >> since >> direction;
    if (direction != "in:" && direction != "out:")
        return std::nullopt;
    LoggedFrame frame{direction == "out:", {}};
    // The frame in words follows the bar.
    for (std::string hex; in >> hex && hex != "|";)
        frame.bytes.push_back(uint8_t(std::stoi(hex, nullptr, 16)));
    return frame;
}

/// Runs the event loop until pred holds or timeoutMs pass; false on time-out.
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.start(1);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

/// What a line allows: the wire time of the bytes exchanged plus the unit's answer delay
/// for each request, in seconds.
inline double LineLimit(double wireSeconds, double requests)
{
    return wireSeconds + requests * std::chrono::duration<double>(SimServer::kAnswerDelay).count();
}
