#pragma once
// BinaryFileStore: whole objects in files of their own, one object per file,
// in the app data folder: name + ".dat" (no name: "gamedata.dat"; the empty
// name: ".dat"). The objects are lists of song ids and lists of note times,
// in BinaryObjectFormat.
//
// Load gives nothing for a missing file (and creates none), for a damaged
// file or one holding the other kind of list; a file that is there but
// cannot be used logs one warning.
// Save replaces the file atomically (engine::WriteFileAtomic): a crash or a
// full disk leaves the old file whole. It returns false, with one error line,
// when the write fails or the list is too large.
//
// Names come partly from downloaded data (song ids), so a name holding "/",
// "\", "..", a NUL or another control character is refused with one error
// line (Load nothing, Save false): no file outside the data folder is ever
// touched.
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

template <class T>
concept BinaryObject = std::same_as<T, std::vector<std::string>> || std::same_as<T, std::vector<float>>;

class BinaryFileStore {
 public:
  static BinaryFileStore& Instance();

  template <BinaryObject T>
  std::optional<T> Load(const std::optional<std::string>& name) const;
  template <BinaryObject T>
  bool Save(const T& object, const std::optional<std::string>& name) const;

  // The file of `name` in the current data folder; nothing (and one error
  // line) for a refused name.
  static std::optional<std::filesystem::path> PathOf(const std::optional<std::string>& name);

  // Removes what saves killed mid-way left in the data folder: the atomic
  // writer's temporaries of names this store could have written
  // (".<name>.dat.tmp-XXXXXX"), and nothing else. Returns the number removed.
  // Meant for start-up in the process that is the data folder's writer
  // (StoreRegistry::RemoveStaleTemporaries decides that).
  size_t RemoveStaleTemporaries() const;

 private:
  BinaryFileStore() = default;
};
