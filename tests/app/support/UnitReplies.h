#pragma once

#include "app/shell/Fmain.h"
#include "link/Commands.h"
#include "link/Lcmd.h"

#include <cstdint>
#include <pty.h>
#include <string>
#include <unistd.h>
#include <vector>

/// A pseudo-terminal the window's link can open by path. Nothing answers on it: the test
/// hands the window the unit's replies itself, so no reply arrives on its own.
class SilentPty
{
public:
    SilentPty()
    {
        char name[256] = {};
        int slave = -1;
        if (openpty(&m_master, &slave, name, nullptr, nullptr) == 0) {
            m_path = name;
            ::close(slave);
        }
    }
    ~SilentPty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    SilentPty(const SilentPty&) = delete;
    SilentPty& operator=(const SilentPty&) = delete;

    QString path() const { return QString::fromStdString(m_path); }

private:
    int m_master = -1;
    std::string m_path;
};

/// Hands the window a reply of the unit at address 1, as the link would.
inline void UnitReplies(TfmMain& window, uint8_t code, std::vector<uint8_t> payload = {})
{
    LCmd reply(0, code);
    reply.data = std::move(payload);
    std::vector<uint8_t> frame = reply.Encode();
    frame[2] = 1; // from the unit
    window.OnLinkFrame(frame);
}

/// The unit's replies from the scan up to the accepted version: the window is on-line.
inline void UnitAnswersUpToVersion(TfmMain& window)
{
    UnitReplies(window, REPLY_ID_TYPE);
    const std::string version = "4RE VARIZIRO K470";
    UnitReplies(window, REPLY_VERSION, std::vector<uint8_t>(version.begin(), version.end()));
}
