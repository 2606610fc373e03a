/*
 * Turns an optional name into a path in the data folder and moves whole lists between memory and
 * that file. Load and Save both start at PathOf, so a refused name stops them before any file is
 * touched. BinaryObjectFormat converts between list and bytes, while this code handles the file
 * system and the logging. The instance holds no state, so calls need no particular order.
 */
#include "save/BinaryFileStore.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"
#include "engine/store/KeptDataFiles.h"
#include "save/BinaryObjectFormat.h"

namespace fs = std::filesystem;

namespace {

// The variable exists so that Declare runs during this file's static initialisation.
const bool kKept = engine::KeptDataFiles::Declare({"*.dat"});  // every object file, "gamedata.dat" among them

bool IsSafeName(const std::string& name) {
  // Two dots are refused anywhere, so "a..b" fails too; the empty name passes.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return false;
  // As unsigned char, the bytes of non-ASCII UTF-8 text are 0x80 and above; as signed char they
  // would be negative and count as control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// The name as it can go into a log line: control characters shown as "?".
std::string Printable(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

template <class T>
std::optional<T> Decode(std::span<const uint8_t> file, std::string* whyNot) {
  // The caller's T picks the decoder, not the file; the decoder then rejects a file whose tag says
  // otherwise.
  if constexpr (std::same_as<T, std::vector<std::string>>)
    return BinaryObjectFormat::DecodeStringList(file, whyNot);
  else
    return BinaryObjectFormat::DecodeFloatList(file, whyNot);
}

}  // namespace

BinaryFileStore& BinaryFileStore::Instance() {
  static BinaryFileStore instance;  // no state: one for the whole process
  return instance;
}

std::optional<fs::path> BinaryFileStore::PathOf(const std::optional<std::string>& name) {
  if (!name) return engine::AppPaths::persistentDataPath() / "gamedata.dat";
  if (!IsSafeName(*name)) {
    engine::Log::Error("BinaryFileStore: refused the name \"" + Printable(*name) +
                       "\": it could reach outside the data folder");
    return std::nullopt;
  }
  return engine::AppPaths::persistentDataPath() / (*name + ".dat");
}

size_t BinaryFileStore::RemoveStaleTemporaries() const {
  constexpr std::string_view kExtension = ".dat";
  return engine::RemoveStaleTemporaries(engine::AppPaths::persistentDataPath(), [&](std::string_view target) {
    if (!target.ends_with(kExtension)) return false;
    // The extension comes off first because the rule is for bare names: the name "." is allowed
    // and saved as "..dat", which would fail if checked whole.
    return IsSafeName(std::string(target.substr(0, target.size() - kExtension.size())));
  });
}

template <BinaryObject T>
std::optional<T> BinaryFileStore::Load(const std::optional<std::string>& name) const {
  const auto path = PathOf(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) return std::nullopt;  // never saved: the default, quietly
  // The size first, so a damaged header cannot make us read a huge file.
  const auto size = fs::file_size(*path, ec);
  std::string whyNot;
  // On an error file_size returns the largest possible value, so ec is looked at first to report
  // the real reason.
  if (ec || size > BinaryObjectFormat::kHeaderSize + BinaryObjectFormat::kMaxPayloadSize) {
    whyNot = ec ? ec.message() : "larger than any object file";
  } else if (auto bytes = engine::ReadFileBytes(*path)) {
    // A failed decode leaves its reason in whyNot and goes on to the shared warning below.
    if (auto object = Decode<T>(*bytes, &whyNot)) return object;
  } else {
    whyNot = "could not be read";
  }
  engine::Log::Warning("BinaryFileStore: ignoring " + path->string() + ": " + whyNot);
  return std::nullopt;
}

template <BinaryObject T>
bool BinaryFileStore::Save(const T& object, const std::optional<std::string>& name) const {
  const auto path = PathOf(name);
  if (!path) return false;
  const auto bytes = BinaryObjectFormat::Encode(object);
  // Encoding comes before any writing, so a list that is too large leaves the old file as it was.
  if (!bytes) {
    engine::Log::Error("BinaryFileStore: cannot save " + path->string() + ": the list is larger than 64 MiB");
    return false;
  }
  std::string error;
  if (!engine::WriteFileAtomic(*path, *bytes, &error)) {
    engine::Log::Error("BinaryFileStore: cannot save " + path->string() + ": " + error);
    return false;
  }
  return true;
}

// The template bodies live in this file, so other files can link only to the instances listed
// here. A further object type needs its lines here, a place in the BinaryObject concept and a
// branch in Decode.
template std::optional<std::vector<std::string>> BinaryFileStore::Load(const std::optional<std::string>&) const;
template std::optional<std::vector<float>> BinaryFileStore::Load(const std::optional<std::string>&) const;
template bool BinaryFileStore::Save(const std::vector<std::string>&, const std::optional<std::string>&) const;
template bool BinaryFileStore::Save(const std::vector<float>&, const std::optional<std::string>&) const;
