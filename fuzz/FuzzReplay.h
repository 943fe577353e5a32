#pragma once

#include "fuzz/FuzzInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

/// Replays the seed corpus and the kept crash inputs of one fuzz target through its entry,
/// so the inputs that once failed, and the checks the entry makes, run in every test pass.
namespace FuzzReplay {

/// The fuzz folder of the source tree: as the build names it, else from this header's own
/// path (which a compiler cache may have made relative).
inline std::filesystem::path fuzzFolder()
{
#ifdef KDE_FUZZ_FOLDER
    return std::filesystem::path(KDE_FUZZ_FOLDER);
#else
    return std::filesystem::path(__FILE__).parent_path();
#endif
}

/// Every file under fuzz/corpus/<target> and fuzz/regressions/<target>, in name order.
inline std::vector<std::filesystem::path> inputsOf(const char* target)
{
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = fuzzFolder() / kind / target;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::vector<uint8_t> contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

/// Runs entry on every input of target; each problem it reports fails the test with the
/// file's name. A target without inputs fails too, so a moved folder cannot pass silently.
template <class Entry> void replay(const char* target, Entry entry)
{
    const std::vector<std::filesystem::path> files = inputsOf(target);
    ASSERT_FALSE(files.empty()) << "no inputs for " << target << " under " << fuzzFolder();
    for (const std::filesystem::path& file : files) {
        const std::vector<uint8_t> bytes = contentOf(file);
        EXPECT_EQ(entry(bytes.data(), bytes.size()), FuzzProblem()) << file;
    }
}

} // namespace FuzzReplay
