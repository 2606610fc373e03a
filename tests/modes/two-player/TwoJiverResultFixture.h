#pragma once
// The two-player result scene as the game registers it, over a play state
// in the two-player mode with a one-song catalogue ("s1") and a finished
// match in the hand-over; every other scene name is registered
// (placeholders), so a scene change shows in the active scene's name. The
// engine steps 1/32 s a frame, exact in binary.
#include <memory>
#include <string>
#include <vector>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "devtools/TestMap.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "hud/DataTransaction.h"
#include "modes/two-player/BattlePlayer.h"
#include "modes/two-player/TwoJiverGameResult.h"
#include "modes/two-player/TwoJiverGameResultController.h"
#include "modes/two-player/TwoPlayerMatch.h"

namespace two_jiver_test {

constexpr double kFrame = 1.0 / 32;

// A side with its final counts.
struct SideCounts {
  int score = 0;
  int perfect = 0;
  int good = 0;
  int cool = 0;
  int bad = 0;
  int miss = 0;
};

inline std::shared_ptr<engine::Sprite> Avatar(int width, int height) {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(width, height));
}

inline std::shared_ptr<BattlePlayer> Side(const std::string& digit, const SideCounts& counts,
                                          std::shared_ptr<engine::Sprite> avatar) {
  auto side = std::make_shared<BattlePlayer>("Player " + digit, "P" + digit, 10, 10, std::move(avatar), 1.0f);
  side->SetScore(counts.score);
  side->SetPerfectCount(counts.perfect);
  side->SetGoodCount(counts.good);
  side->SetCoolCount(counts.cool);
  side->SetBadCount(counts.bad);
  side->SetMissCount(counts.miss);
  return side;
}

struct TwoJiverResultFixture {
  TwoJiverResultFixture() {
    RegisterGameScenes();
    auto catalogue = std::make_shared<SongData>();
    song = std::make_shared<Song>();
    song->id = "s1";
    song->songName = "Tune s1";
    catalogue->listSong.push_back(song);
    level = engine::World::Current()->BuildWithHooksHeld([&] {
      auto* state = engine::GameObject::New("Play state")->AddComponent<LevelController>();
      state->songData = catalogue;
      return state;
    });
    level->listSong = catalogue->listSong;
    level->gameMode = GameMode::TwoJiver;
    level->currentSongId = 0;
    handOver = DataTransaction::Instance();
    KeepStageForReplay();
  }

  // A replay loads the real battle scene, which turns back to the list when
  // the song has no stage; this one stays for the run.
  void KeepStageForReplay() {
    MapData* stage = TestMap::HoldNewStage("BattleStage");
    stage->noteDatas = {gameplay_test::Text("battle", gameplay_test::Chart(120, {}))};
    stage->musicInst = gameplay_test::SilentClip(30);
  }

  // A finished match between "Player 1" and "Player 2", decided by score.
  std::shared_ptr<TwoPlayerMatch> Finish(const SideCounts& first, const SideCounts& second) {
    auto match = std::make_shared<TwoPlayerMatch>(Side("1", first, firstAvatar), Side("2", second, secondAvatar));
    match->CalculateResult();
    handOver->twoJiverGamePlay = match;
    return match;
  }

  // Loads the scene and runs its first frame, in which the panel is shown.
  void Load() {
    app.LoadScene(std::string(SceneController::SCENE_TWO_JIVER_GAME_RESULT));
    app.RunFrame();
    controller = dynamic_cast<TwoJiverGameResultController*>(GameResultSceneController::ins.get());
    panel = controller ? controller->twoJiverGameResult.get() : nullptr;
  }

  engine::GameObject* Find(const std::string& path) const {
    TwoJiverGameResultController* live =
        dynamic_cast<TwoJiverGameResultController*>(GameResultSceneController::ins.get());
    if (!live || !live->twoJiverGameResult) return nullptr;
    engine::Transform* found = live->twoJiverGameResult->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }

  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    TwoJiverGameResultController* live =
        dynamic_cast<TwoJiverGameResultController*>(GameResultSceneController::ins.get());
    if (!live) return texts;
    engine::Transform* holder = live->twoJiverGameResult->transform()->parent()->Find("Toasts");
    if (holder)
      for (engine::Text* text : holder->gameObject()->GetComponentsInChildren<engine::Text>(true))
        texts.push_back(text->text);
    return texts;
  }

  int Sounds(const std::string& clip) {
    int count = 0;
    for (const auto& shot : app.oneShots()) count += shot.clipName == clip;
    return count;
  }

  std::string Scene() const { return engine::SceneManager::activeSceneName(); }

  engine::testing::HeadlessEngine app{kFrame};
  std::shared_ptr<Song> song;
  std::shared_ptr<engine::Sprite> firstAvatar = Avatar(40, 80);
  std::shared_ptr<engine::Sprite> secondAvatar = Avatar(80, 40);
  LevelController* level = nullptr;
  DataTransaction* handOver = nullptr;
  TwoJiverGameResultController* controller = nullptr;
  TwoJiverGameResult* panel = nullptr;
};

}  // namespace two_jiver_test
