#pragma once
// LevelSelectCharTestSimulatorV2Scene: the builder of the second-generation
// character test's song list "LevelSelectCharTestSimulatorV2"
// (SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2), which mode
// select opens in GameMode::CharacterTestV2: SongListScene's list in that
// mode (the songs with a vocal track) with CharacterTestSongUIV2 rows.
class LevelSelectCharTestSimulatorV2Scene {
 public:
  LevelSelectCharTestSimulatorV2Scene() = delete;

  static constexpr const char* kTitle = "Character test V2";

  static void Register();
  static void Build();
};
