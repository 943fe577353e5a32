#include "cli/PasswordInput.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace PasswordInput {

namespace {

/// Longest line taken; a password is far shorter, and a runaway input must not grow memory.
constexpr std::size_t kMaxLine = 256;

void StripLineEnd(std::string& line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
}

/// The write end of the pipe that wakes the reading on Ctrl+C; the handler may only use
/// async-signal-safe calls, so it writes a byte there and nothing else.
volatile int g_wakeFd = -1;

extern "C" void OnInterrupt(int)
{
    const int saved = errno;
    const char byte = 1;
    if (g_wakeFd >= 0 && ::write(g_wakeFd, &byte, 1) < 0) {
        // Nothing to do: the pipe holds a byte already.
    }
    errno = saved;
}

/// Switches the terminal's echo off and catches SIGINT for as long as it lives; the
/// destructor puts both back, whichever way the reading ends.
class QuietTerminal
{
public:
    explicit QuietTerminal(int fd) : m_fd(fd)
    {
        if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        g_wakeFd = m_wake[1];
        struct sigaction action
        {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        m_caught = sigaction(SIGINT, &action, &m_oldAction) == 0;
        if (tcgetattr(fd, &m_old) != 0)
            return;
        termios quiet = m_old;
        // ECHONL stays off too: the line end is written to the prompt's output instead.
        quiet.c_lflag &= tcflag_t(~(ECHO | ECHOE | ECHOK | ECHONL));
        m_quiet = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~QuietTerminal()
    {
        if (m_quiet)
            tcsetattr(m_fd, TCSANOW, &m_old);
        if (m_caught)
            sigaction(SIGINT, &m_oldAction, nullptr);
        g_wakeFd = -1;
        for (int fd : m_wake) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    bool ready() const { return m_quiet && m_caught; }
    int wakeFd() const { return m_wake[0]; }

private:
    int m_fd;
    termios m_old{};
    struct sigaction m_oldAction
    {};
    bool m_quiet = false;
    bool m_caught = false;
    int m_wake[2] = {-1, -1};
};

enum class Read
{
    Line,
    End,
    Interrupted,
    Failed
};

/// Reads up to a line end, one byte at a time so nothing after the line is consumed;
/// with wakeFd, a byte there ends the reading as interrupted.
Read ReadLine(int fd, int wakeFd, std::string& line)
{
    for (;;) {
        if (wakeFd >= 0) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            const int ready = ::poll(fds, 2, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return Read::Failed;
            if (fds[1].revents != 0)
                return Read::Interrupted;
        }
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EAGAIN) {
            pollfd in{fd, POLLIN, 0}; // an input left non-blocking: wait instead of spinning
            ::poll(&in, 1, -1);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Read::Failed;
        if (n == 0)
            return line.empty() ? Read::End : Read::Line;
        if (c == '\n')
            return Read::Line;
        if (line.size() < kMaxLine)
            line += c;
    }
}

void WriteText(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0 && errno != EINTR)
            return;
        done += n > 0 ? std::size_t(n) : 0;
    }
}

bool Finish(Read got, std::string& line, std::string& password, std::string& error)
{
    if (got == Read::Line) {
        StripLineEnd(line);
        password = line;
        return true;
    }
    error = got == Read::End ? "no password given (the input ended)"
                             : std::string("cannot read the password: ") + std::strerror(errno);
    return false;
}

} // namespace

bool FromFile(const std::string& path, std::string& password, std::string& error)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the password file " + path + ": " +
                (errno ? std::strerror(errno) : "it cannot be opened");
        return false;
    }
    std::string line;
    std::getline(in, line);
    if (in.bad()) {
        error = "cannot read the password file " + path;
        return false;
    }
    StripLineEnd(line);
    password = line;
    return true;
}

bool FromInput(int inFd, int promptFd, const std::string& prompt, std::string& password,
               std::string& error)
{
    std::string line;
    if (inFd < 0) {
        error = "no password given (no input to read it from)";
        return false;
    }
    if (!isatty(inFd))
        return Finish(ReadLine(inFd, -1, line), line, password, error);
    Read got = Read::Failed;
    {
        QuietTerminal quiet(inFd);
        if (!quiet.ready()) {
            error = std::string("cannot switch the terminal's echo off: ") + std::strerror(errno);
            return false;
        }
        WriteText(promptFd, prompt);
        got = ReadLine(inFd, quiet.wakeFd(), line);
        // The typed line end was not echoed; end the prompt's line for the next output.
        WriteText(promptFd, "\n");
    }
    if (got == Read::Interrupted) {
        // The terminal is itself again; let Ctrl+C do what it would have done.
        std::raise(SIGINT);
        error = "interrupted";
        return false;
    }
    return Finish(got, line, password, error);
}

} // namespace PasswordInput
