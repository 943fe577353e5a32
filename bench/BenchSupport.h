#pragma once

// Pieces the benchmarks that drive the main window against the simulated unit share.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>
#include <mutex>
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
