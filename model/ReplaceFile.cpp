#include "model/Presetfiles.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace PresetFiles {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/// Creates a new, empty file in folder. Its name is short so that a long target name
/// cannot push it past the name limit, and it starts with a dot to stay out of listings.
int createBeside(const std::string& folder, std::string& tmpPath)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpPath = folder + "/.kde-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                  ".tmp";
        const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// A replaced file keeps the permissions the user gave it.
void keepMode(int fd, const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        (void)::fchmod(fd, st.st_mode & 07777);
}

/// Makes the rename itself durable; a failure here loses nothing already written.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

Result ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (path.empty())
        return Result::WriteFailed;
    const std::string folder = folderOf(path);
    std::string tmpPath;
    const int fd = createBeside(folder, tmpPath);
    if (fd < 0)
        return Result::WriteFailed;
    keepMode(fd, path);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmpPath.c_str(), path.c_str()) == 0) {
        syncFolder(folder);
        return Result::Ok;
    }
    ::unlink(tmpPath.c_str());
    return Result::WriteFailed;
}

} // namespace PresetFiles
