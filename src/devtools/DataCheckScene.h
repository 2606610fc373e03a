#pragma once
// DataCheckScene: the developer scene "DataCheck", which checks the
// built-in content headless and only logs what it finds:
//   game --headless --scene DataCheck --seconds 2
// It builds, inactive and named after their templates, the song stages of
// kStagePaths and every character-test template registered under
// kCharacterTestFolder (as many as the character-test content registers),
// then lists the stages' characters and the character-test objects in a
// CharacterDataUnitTest, the stages in a MapDataUnitTest, and the main
// catalogue in a SongDataUnitTest. A stage path without a template logs the
// error "DataCheck: no template <path>".
#include <string_view>

class DataCheckScene {
 public:
  DataCheckScene() = delete;

  static constexpr const char* kName = "DataCheck";
  static constexpr std::string_view kStagePaths[] = {"maps/tutorial", "maps/song1", "maps/song1-easy",
                                                     "maps/song1-hard"};
  static constexpr std::string_view kCharacterTestFolder = "chars_test_sim/";
  static void Register();
};
