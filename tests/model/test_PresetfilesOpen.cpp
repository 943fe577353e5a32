// A file chosen in the dialog can be replaced by a FIFO between any check of its path and
// its opening; a reader that then opens it the usual way waits for a writer for ever. To
// hit that moment every time, this program wraps the C library's open calls: while a path
// is watched, the call that opens it first puts the FIFO in the file's place, and an open
// of the FIFO that would wait is recorded and failed instead of hanging the test.
#undef _FORTIFY_SOURCE

#include "model/Presetfiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The one path being watched and what has happened to it.
struct Watch
{
    std::atomic<bool> active{false};
    std::mutex lock;
    std::string path; //!< guarded by lock
    std::string fifo; //!< guarded by lock
    std::atomic<bool> swapped{false};
    std::atomic<bool> waitingOpen{false};
};

Watch& watch()
{
    static Watch w;
    return w;
}

/// Whether this open concerns the watched path; on the first such open the FIFO takes the
/// file's place. Returns false at once while nothing is watched.
bool watched(const char* path)
{
    Watch& w = watch();
    if (!w.active.load() || !path)
        return false;
    const std::lock_guard<std::mutex> guard(w.lock);
    if (w.path != path)
        return false;
    if (!w.swapped.exchange(true))
        (void)std::rename(w.fifo.c_str(), w.path.c_str());
    return true;
}

bool isFifo(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0 && S_ISFIFO(st.st_mode);
}

/// A blocking open of the FIFO: recorded and failed as if a signal had interrupted it.
bool refuseWaitingOpen(const char* path, bool blocking)
{
    if (!blocking || !isFifo(path))
        return false;
    watch().waitingOpen = true;
    errno = EINTR;
    return true;
}

template <class F> F nextDefinition(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

using OpenFn = int (*)(const char*, int, ...);
using FopenFn = FILE* (*)(const char*, const char*);

int openWith(OpenFn real, const char* path, int flags, mode_t mode)
{
    if (watched(path) && refuseWaitingOpen(path, !(flags & O_NONBLOCK)))
        return -1;
    return real(path, flags, mode);
}

FILE* fopenWith(FopenFn real, const char* path, const char* mode)
{
    if (watched(path) && refuseWaitingOpen(path, true))
        return nullptr;
    return real(path, mode);
}

mode_t modeArgument(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    static const OpenFn real = nextDefinition<OpenFn>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openWith(real, path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...)
{
    static const OpenFn real = nextDefinition<OpenFn>("open64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openWith(real, path, flags, mode);
}

extern "C" FILE* fopen(const char* path, const char* mode)
{
    static const FopenFn real = nextDefinition<FopenFn>("fopen");
    return fopenWith(real, path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode)
{
    static const FopenFn real = nextDefinition<FopenFn>("fopen64");
    return fopenWith(real, path, mode);
}

namespace {

namespace fs = std::filesystem;
using namespace PresetFiles;

class FileSwappedForAFifo : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string templ = (fs::temp_directory_path() / "kde-swap-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(templ.data()));
        m_dir = templ;
    }
    void TearDown() override
    {
        stopWatching();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    /// A regular file of size bytes at name; the next open of it finds a FIFO instead.
    std::string prepare(const std::string& name, std::size_t size)
    {
        const std::string file = (m_dir / name).string();
        const std::string fifo = (m_dir / "fifo").string();
        std::ofstream(file, std::ios::binary) << std::string(size, ' ');
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        Watch& w = watch();
        {
            const std::lock_guard<std::mutex> guard(w.lock);
            w.path = file;
            w.fifo = fifo;
        }
        w.swapped = false;
        w.waitingOpen = false;
        w.active = true;
        return file;
    }
    static void stopWatching()
    {
        Watch& w = watch();
        w.active = false;
        const std::lock_guard<std::mutex> guard(w.lock);
        w.path.clear();
    }

    fs::path m_dir;
};

} // namespace

TEST_F(FileSwappedForAFifo, IsRefusedWithoutWaitingForAWriter)
{
    struct Case
    {
        const char* name;
        std::size_t size;
        std::function<Result(const std::string&, std::string&)> read;
        Result refusal;
    };
    const Case cases[] = {
        {"p.prs", kPresetFileSize,
         [](const std::string& p, std::string& why) {
             PresetFileImage image{};
             return ReadPresetFile(p, image, &why);
         },
         Result::UnitTypeUnmatched},
        {"u.unt", kUnitFileSize,
         [](const std::string& p, std::string& why) {
             PresetBank bank{};
             return ReadUnitFile(p, bank, &why);
         },
         Result::NotAllPresets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = prepare(c.name, c.size);
        std::string why;
        const Result result = c.read(file, why);
        stopWatching();
        ASSERT_TRUE(watch().swapped) << "the reader never opened the file by its path";
        EXPECT_FALSE(watch().waitingOpen) << "the FIFO was opened in a way that waits";
        EXPECT_EQ(result, c.refusal);
        EXPECT_EQ(why, "not a regular file");
        fs::remove(file);
    }
}
