// Typing a password on a terminal: no echo while it is typed, the terminal restored after.
#include "cli/PasswordInput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> g_interrupts{0};

extern "C" void CountInterrupt(int)
{
    ++g_interrupts;
}

bool Echoes(int fd)
{
    termios t{};
    EXPECT_EQ(tcgetattr(fd, &t), 0);
    return (t.c_lflag & ECHO) != 0;
}

/// A pseudo-terminal standing in for the user's, and a pipe for the prompt.
class TypedPassword : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&m_master, &m_slave, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(pipe(m_prompt), 0);
        ASSERT_TRUE(Echoes(m_slave));
    }
    void TearDown() override
    {
        for (int fd : {m_master, m_slave, m_prompt[0], m_prompt[1]})
            close(fd);
    }
    /// Starts reading the password from the pty and returns once the prompt is out.
    void startReading()
    {
        m_reader = std::thread([this] {
            m_ok =
                PasswordInput::FromInput(m_slave, m_prompt[1], "Password: ", m_password, m_error);
        });
        std::string prompt;
        char c = 0;
        while (prompt != "Password: " && read(m_prompt[0], &c, 1) == 1)
            prompt += c;
        ASSERT_EQ(prompt, "Password: ");
    }
    /// What the terminal showed the user since it was opened.
    std::string shown()
    {
        fcntl(m_master, F_SETFL, O_NONBLOCK);
        std::string text;
        char buffer[64];
        ssize_t n = 0;
        while ((n = read(m_master, buffer, sizeof buffer)) > 0)
            text.append(buffer, std::size_t(n));
        return text;
    }

    int m_master = -1;
    int m_slave = -1;
    int m_prompt[2] = {-1, -1};
    std::thread m_reader;
    bool m_ok = false;
    std::string m_password;
    std::string m_error;
};

TEST_F(TypedPassword, IsNotEchoedAndTheTerminalEchoesAgainAfter)
{
    startReading();
    EXPECT_FALSE(Echoes(m_slave));
    ASSERT_EQ(write(m_master, "ab12\n", 5), 5);
    m_reader.join();
    EXPECT_TRUE(m_ok) << m_error;
    EXPECT_EQ(m_password, "ab12");
    EXPECT_TRUE(Echoes(m_slave));
    EXPECT_EQ(shown().find("ab12"), std::string::npos);
}

TEST_F(TypedPassword, CtrlCRestoresTheTerminalBeforeTheSignalGoesOn)
{
    struct sigaction count
    {};
    count.sa_handler = CountInterrupt;
    sigemptyset(&count.sa_mask);
    struct sigaction old
    {};
    ASSERT_EQ(sigaction(SIGINT, &count, &old), 0);
    startReading();
    ASSERT_EQ(write(m_master, "ab", 2), 2); // typed half-way
    pthread_kill(m_reader.native_handle(), SIGINT);
    m_reader.join();
    EXPECT_FALSE(m_ok);
    EXPECT_EQ(m_error, "interrupted");
    EXPECT_TRUE(Echoes(m_slave));
    // The reading's own handler is gone again: the signal reached the one before it.
    EXPECT_EQ(g_interrupts, 1);
    sigaction(SIGINT, &old, nullptr);
}

} // namespace
