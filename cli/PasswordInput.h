#pragma once

#include <string>

/// Where lock and unlock get their password: never from the command line, where process
/// lists and shell history would show it.
namespace PasswordInput {

/// The first line of the file at path, its line end (LF, CR LF or CR) taken off. False
/// with the reason in error when the file cannot be read.
bool FromFile(const std::string& path, std::string& password, std::string& error);

/// Reads one line from inFd. When inFd is a terminal, prompt is written to promptFd first
/// and the terminal's echo is off while the line is typed; the terminal's settings come
/// back on every way out, and Ctrl+C ends the read with them restored before the signal
/// takes its usual course. Otherwise the first line of inFd is taken as it is. False with
/// the reason in error when no line can be read.
bool FromInput(int inFd, int promptFd, const std::string& prompt, std::string& password,
               std::string& error);

} // namespace PasswordInput
