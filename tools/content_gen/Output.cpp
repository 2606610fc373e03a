/*
 * Replaces a target file only when its bytes differ. WriteIfChanged stops early on a match;
 * otherwise it writes a temporary file and hands it to CommitTemporary, which compares again and
 * renames. Callers that produce a file themselves join at that second step.
 */
#include "Output.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace contentgen {
namespace fs = std::filesystem;

namespace {

bool ReadAll(const fs::path& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

// Same folder, so the rename stays on one filesystem; the process id keeps parallel runs apart.
// Audio/blip.wav under process 42 gives Audio/.blip.wav.tmp42.
fs::path TemporaryBeside(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()));
}

bool CommitTemporary(const fs::path& temporary, const fs::path& target) {
  std::vector<uint8_t> fresh, existing;
  std::error_code ec;
  // A missing target makes ReadAll return false, so a first write goes on to the rename.
  if (ReadAll(temporary, fresh) && ReadAll(target, existing) && fresh == existing) {
    fs::remove(temporary, ec);
    return true;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    std::fprintf(stderr, "content_gen: cannot move %s into place: %s\n", target.c_str(), ec.message().c_str());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool WriteIfChanged(const fs::path& target, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  std::vector<uint8_t> existing;
  if (ReadAll(target, existing) && existing == bytes) return true;
  fs::path temporary = TemporaryBeside(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "content_gen: cannot write %s\n", temporary.c_str());
      return false;
    }
  }
  return CommitTemporary(temporary, target);
}

}  // namespace contentgen
