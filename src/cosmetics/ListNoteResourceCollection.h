#pragma once
// ListNoteResourceCollection: every note theme of the game, in list order,
// a built-in data asset found by its name (kName) under content/cosmetics/.
// The themes stand inline:
//
//   {"listNotesThemeData": [{"id": "neon", "icon": "cosmetics/icons/neon",
//                            "canUnlockByAds": true}, ...]}
//
// An entry without an id is left out with a warning; a missing or malformed
// file loads as none. Each Load reads the file again, so a reader always
// sees the shipped list.
#include <memory>
#include <string>
#include <vector>

#include "cosmetics/NoteThemeDataResource.h"
#include "engine/scene/Resources.h"

class ListNoteResourceCollection {
 public:
  static constexpr const char* kName = "ListNoteResourceCollection";
  static constexpr const char* kFolder = "cosmetics/";

  std::vector<NoteThemeDataResource> listNotesThemeData;

  // The built-in collection by its name, or none.
  static std::shared_ptr<ListNoteResourceCollection> Load();
};

namespace engine {
template <>
struct ResourceLoader<ListNoteResourceCollection> {
  static std::shared_ptr<ListNoteResourceCollection> Load(const std::string& path);
};
}  // namespace engine
