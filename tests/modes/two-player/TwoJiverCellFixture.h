#pragma once
// The song-cell world with a two-player list: "LevelSelectTwoJiver" holds a
// scene controller, GameStatic, a toast holder, one two-player cell built
// from the two-player template and the side popup; "GameTwoJiver" is an
// empty flow scene. The built-in song "song1" has both character icons.
#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "modes/two-player/LevelSelectTwoJiverScene.h"
#include "modes/two-player/TwoJiverSongUI.h"
#include "modes/two-player/TwoJiverSongUIDetail.h"
#include "select/SongCellFixture.h"

namespace two_jiver_test {

class TwoJiverCellWorld : public select_test::SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    scene_flow_test::RegisterFlowScene(std::string(SceneController::SCENE_GAME_TWO_JIVER));
    engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT_TWO_JIVER), [] {
      engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
      engine::GameObject::New("GameStatic")->AddComponent<GameStatic>();
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      LevelSelectTwoJiverScene::BuildCell(canvas->transform(), false);
      engine::NewUIObject("Toasts", canvas->transform(), {540, 200})->AddComponent<ToastHolder>();
      LevelSelectTwoJiverScene::BuildSidePopup(canvas->transform());
    });
    built->myCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(20, 40));
    built->opCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(40, 20));
  }

  void OpenTwoPlayer() {
    screen = Enter(std::string(SceneController::SCENE_LEVEL_SELECT_TWO_JIVER));
    app.RunFrame();
    twoJiverCell = engine::FindObjectOfType<TwoJiverSongUI>();
    cell = twoJiverCell;
    popup = TwoJiverSongUIDetail::ins.get();
    ASSERT_NE(twoJiverCell, nullptr);
    ASSERT_NE(popup, nullptr);
  }
  // Fills the cell the way the list does; the cell works out its lock state.
  void List(const std::shared_ptr<Song>& song) { twoJiverCell->SetInfo("1", song, 2, 99, false, false, 99); }
  bool PopupShown() const { return popup && popup->container && popup->container->activeSelf(); }
  bool HighScoreShown() const {
    engine::Transform* label = twoJiverCell->transform()->Find(std::string(SongUI::kHighScorePath));
    return label && label->gameObject()->activeSelf();
  }

  TwoJiverSongUI* twoJiverCell = nullptr;
  TwoJiverSongUIDetail* popup = nullptr;
};

}  // namespace two_jiver_test
