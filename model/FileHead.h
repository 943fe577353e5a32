#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The start of a file chosen by the user, read without ever waiting on it.
struct FileHead
{
    bool opened = false;        //!< false: missing, unreadable or not a regular file
    std::string error;          //!< why it was not opened, for the user
    std::uint64_t size = 0;     //!< size of the whole file
    std::vector<uint8_t> bytes; //!< up to the requested number of bytes from the start
};

/// Opens path without blocking and judges what was opened, not what the path named a
/// moment before: a FIFO or a device put in a regular file's place is refused at once
/// rather than waited on. Reads no more than limit bytes, so a huge file chosen by
/// mistake costs nothing. bytes is shorter than min(size, limit) only when reading failed.
FileHead ReadFileHead(const std::string& path, std::size_t limit);
