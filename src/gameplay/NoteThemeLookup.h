#pragma once
// NoteThemeLookup: the player's note theme as a game's tap-area set-up finds
// it, one way for every mode: the stored id ("NOTE-InUseCharacter", default
// "default-note"), the theme object "notes/" + id through the loader chain,
// the error line of a theme that is not there, and the colour the player
// stored for the theme's notes.
//
// The id comes from the preference store, so only a safe id names a path
// (CosmeticPath); any other counts as a missing theme and is never looked
// up. A theme without its tap area is incomplete and counts as missing too.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Component;
}
class NoteThemeData;

class NoteThemeLookup {
 public:
  NoteThemeLookup() = delete;

  static constexpr std::string_view kThemeKey = "NOTE-InUseCharacter";
  static constexpr std::string_view kDefaultTheme = "default-note";
  static constexpr std::string_view kThemeFolder = "notes/";
  // The end of the warning `Note theme "<id>": no template ...`.
  static constexpr std::string_view kMissingThemeWarning =
      "\": no template in Resources/notes; the stage's own notes play";

  // What a lookup found: the theme, or empty for a missing one.
  struct Found {
    engine::Ref<NoteThemeData> theme;
  };

  // The stored theme id.
  static std::string StoredId();
  // The stage's own notes play: no id, or the default theme's.
  static bool IsDefault(std::string_view id);
  // A routine on `host`'s loader chain that fills `found` with the theme of
  // the non-default `id`; a theme not found warns with kMissingThemeWarning.
  static engine::Routine Load(engine::Component* host, std::string id, std::shared_ptr<Found> found);
  // The theme's stored colour ("NOTE-Color-R/G/B-" + id) on the notes of
  // each template that has one.
  static void TintNotes(const std::string& id, const engine::Ref<engine::GameObject>& shortNote,
                        const engine::Ref<engine::GameObject>& longNote);
};
