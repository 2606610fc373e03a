#pragma once
// Writes generated files so that a run changes nothing when the bytes are
// already there (builds in several folders share the content tree), and so
// that a reader never sees half a file: new bytes go to a temporary file
// beside the target, which is then renamed over it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

// False (with the reason on stderr) when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);
// A temporary name beside `target` for tools that write files themselves.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target);
// Moves a finished temporary file into place, or drops it when the target
// already holds the same bytes.
bool CommitTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target);

}  // namespace contentgen
