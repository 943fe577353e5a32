#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

/// Bytes in an anonymous in-memory file, reachable by path while the object lives, so the
/// file readers can be driven through their real open-and-read path without touching disk
/// or leaving files behind when a fuzzer is stopped.
class FuzzFile
{
public:
    FuzzFile(const uint8_t* data, std::size_t size) : m_fd(memfd_create("kde-fuzz", MFD_CLOEXEC))
    {
        std::size_t done = 0;
        while (m_fd >= 0 && done < size) {
            const ssize_t n = ::write(m_fd, data + done, size - done);
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        m_whole = m_fd >= 0 && done == size;
    }
    ~FuzzFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    /// Whether the file holds every byte; a target skips its file checks otherwise.
    bool ok() const { return m_whole; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
    bool m_whole = false;
};
