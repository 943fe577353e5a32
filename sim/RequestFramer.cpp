/*
 * Keeps bytes from a 0x10 0x02 start until the size equals the length byte at index 4 plus 8, so a
 * length of 3 completes at 11 bytes.
 */
#include "sim/RequestFramer.h"

bool RequestFramer::Feed(uint8_t byte)
{
    if (m_buffer.empty()) {
        if (byte == 0x10)
            m_buffer.push_back(byte);
        return false;
    }
    if (m_buffer.size() == 1 && byte != 0x02)
        return false; // the 0x10 stays and waits for its 0x02
    m_buffer.push_back(byte);
    if (m_buffer.size() < 5 || m_buffer.size() != std::size_t(m_buffer[4]) + 8)
        return false;
    m_frame.swap(m_buffer);
    m_buffer.clear();
    return true;
}
