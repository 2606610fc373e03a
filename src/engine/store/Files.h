#pragma once
// Whole-file reads. A missing or unreadable file gives nothing, never a throw.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);
// The bytes as they are (UTF-8 text is not re-encoded or checked).
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
// True for an existing regular file (or a link to one); false for folders.
bool FileExists(const std::filesystem::path& path);

}  // namespace engine
