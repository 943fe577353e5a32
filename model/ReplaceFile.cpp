#include "model/Presetfiles.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace PresetFiles {

namespace {

// Temporary files are named kTempPrefix + process id + "-" + count + kTempSuffix.
constexpr char kTempPrefix[] = ".kde-";
constexpr char kTempSuffix[] = ".tmp";
constexpr std::size_t kPrefixLength = sizeof(kTempPrefix) - 1;
constexpr std::size_t kSuffixLength = sizeof(kTempSuffix) - 1;
/// A save writes 3200 bytes at most; one whose file is this old has stopped, whoever runs it.
constexpr std::time_t kStaleSeconds = 60;

bool allDigits(const std::string& text)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

/// The process id in the name of a temporary file made here, or -1 for any other name.
long writerOf(const std::string& name)
{
    if (name.size() <= kPrefixLength + kSuffixLength ||
        name.compare(0, kPrefixLength, kTempPrefix) != 0 ||
        name.compare(name.size() - kSuffixLength, kSuffixLength, kTempSuffix) != 0)
        return -1;
    const std::string middle =
        name.substr(kPrefixLength, name.size() - kPrefixLength - kSuffixLength);
    const std::size_t dash = middle.find('-');
    if (dash == std::string::npos || !allDigits(middle.substr(0, dash)) ||
        !allDigits(middle.substr(dash + 1)))
        return -1;
    return std::stol(middle.substr(0, dash));
}

bool processGone(long pid)
{
    return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

/// Removes what saves killed midway left in folder. A file whose writer still runs and
/// that is recent may belong to a save happening right now, and is kept.
void removeStaleTemps(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = writerOf(entry->d_name);
        struct stat st;
        if (pid < 0 || ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        if (now - st.st_mtime > kStaleSeconds || processGone(pid))
            (void)::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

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
        tmpPath = folder + "/" + kTempPrefix + std::to_string(::getpid()) + "-" +
                  std::to_string(counter++) + kTempSuffix;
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
    removeStaleTemps(folder);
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
