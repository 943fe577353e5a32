#include "sim/SimPty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

SimPty::~SimPty()
{
    close();
}

void SimPty::close()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
    m_slavePath.clear();
}

bool SimPty::Open(std::string* error)
{
    close();
    auto fail = [&](const char* what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        close();
        return false;
    };
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return fail("cannot open a pseudo-terminal");
    char name[128];
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        ptsname_r(m_master, name, sizeof name) != 0)
        return fail("cannot prepare the pseudo-terminal");
    m_slavePath = name;
    // The unit keeps the slave side open itself: with no slave open the master reports a
    // hang-up, and would between two connections of the editor.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return fail("cannot open the pseudo-terminal's device");
    // Raw at once: a terminal in its default mode would echo the unit's replies back to
    // it and translate line ends before the editor sets the line up.
    termios tio{};
    if (tcgetattr(m_slave, &tio) != 0)
        return fail("cannot read the terminal settings");
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    tio.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return fail("cannot make the terminal raw");
    const int flags = fcntl(m_master, F_GETFL);
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail("cannot make the pseudo-terminal non-blocking");
    return true;
}
