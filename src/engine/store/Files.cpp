#include "engine/store/Files.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
template <class Container>
std::optional<Container> ReadWhole(const fs::path& path) {
  if (!FileExists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Container out;
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (!ec) out.reserve(static_cast<size_t>(size));
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    out.insert(out.end(), buffer, buffer + in.gcount());
  }
  if (in.bad()) return std::nullopt;
  return out;
}
}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path) { return ReadWhole<std::vector<uint8_t>>(path); }

std::optional<std::string> ReadFileText(const fs::path& path) { return ReadWhole<std::string>(path); }

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace engine
