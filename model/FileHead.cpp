#include "model/FileHead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Reads until want bytes are in or the file ends; false on a read error.
bool readUpTo(int fd, std::vector<uint8_t>& bytes, std::size_t want)
{
    bytes.resize(want);
    std::size_t done = 0;
    while (done < want) {
        const ssize_t n = ::read(fd, bytes.data() + done, want - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            bytes.resize(done);
            return n == 0;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FileHead ReadFileHead(const std::string& path, std::size_t limit)
{
    FileHead head;
    if (path.empty()) {
        head.error = "no file name";
        return head;
    }
    // O_NONBLOCK: opening a FIFO without a writer, or a serial device, returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        head.error = std::strerror(errno);
        return head;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        head.error = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        ::close(fd);
        return head;
    }
    head.opened = true;
    head.size = static_cast<std::uint64_t>(st.st_size);
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(head.size, limit));
    if (!readUpTo(fd, head.bytes, want))
        head.error = std::strerror(errno);
    ::close(fd);
    return head;
}
