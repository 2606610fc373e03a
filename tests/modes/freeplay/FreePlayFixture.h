#pragma once
// The real free-play list "LevelSelect2" (FreePlayScene) over a small
// catalogue: weeks 0 to 2 with two songs each ("s<week>-<n>", named
// "Song s<week>-<n>", sung by "singer of w<week>"), an ads manager over the
// counting local provider, and empty flow scenes for the games and the
// mode-select screen. Tests change the catalogue, the stored keys and the
// tunables before Open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/PlayStateFixture.h"
#include "app/SceneFlowFixture.h"
#include "main/GameContent.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/freeplay/FreePlayController.h"
#include "modes/freeplay/FreePlayTabHeader.h"
#include "modes/freeplay/FreePlayTabHeaderController.h"
#include "select/ListSongController.h"
#include "select/SongListScene.h"

namespace free_play_test {

using play_state_test::Store;

inline std::vector<std::string> Ids(const ListSongController::SongList& songs) { return play_state_test::Ids(songs); }

inline bool Active(const engine::GameObject* object) { return object && object->activeSelf(); }

// Whether any active label shows `message` now.
inline bool TextShown(const std::string& message) {
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
    if (text->text == message && text->gameObject()->activeInHierarchy()) return true;
  return false;
}

class FreePlayWorld : public scene_flow_test::SceneFlowWorld {
 protected:
  std::shared_ptr<SongData> catalogue;
  LevelController* level = nullptr;

  void SetUp() override {
    SceneFlowWorld::SetUp();
    ads->set_deliverFromWorkerThread(false);
    RegisterGameTemplates();
    SongListScene::Register();
    for (const char* name : {"Game", "GameDownToUp", "ModeSelect2"}) scene_flow_test::RegisterFlowScene(name);
    catalogue = play_state_test::MakeWeeks(3, 2);
    for (const auto& song : catalogue->listSong) song->songName = "Song " + song->id;
  }

  // Makes the play state (and the ads manager) and opens the list; the
  // first frames run, so every start has run.
  void Open() {
    if (!level) level = play_state_test::MakePlayState(catalogue);
    if (!AdsManager::ins) {
      MakeAdsManager();
      // Its ads load once the provider has initialised, and no interstitial
      // shows in the first 5 s of real time.
      app.RunFor(6);
    }
    ASSERT_TRUE(app.LoadScene(std::string(SceneController::SCENE_LEVEL_SELECT)));
    app.RunFrames(3);
    ASSERT_NE(Screen(), nullptr);
  }
  FreePlayController* Screen() const { return engine::FindObjectOfType<FreePlayController>(); }
  ListSongController* List() const {
    FreePlayController* screen = Screen();
    return screen ? screen->listSongController.get() : nullptr;
  }
  FreePlayTabHeaderController* Row() const { return engine::FindObjectOfType<FreePlayTabHeaderController>(); }

  // The row's children in order, by label (the search box as "<search>").
  std::vector<std::string> RowLabels() const {
    std::vector<std::string> labels;
    engine::Transform* row = Row()->transform();
    for (int i = 0; i < row->childCount(); ++i) {
      engine::GameObject* child = row->GetChild(i)->gameObject();
      if (auto* tab = child->GetComponent<FreePlayTabHeader>())
        labels.push_back(tab->text ? tab->text->text : "<no label>");
      else if (child == List()->searchInputField->gameObject())
        labels.push_back("<search>");
      else
        labels.push_back("<" + child->name() + ">");
    }
    return labels;
  }
  // The highlighted tabs, by label.
  std::vector<std::string> Highlighted() const {
    std::vector<std::string> labels;
    for (const auto& ref : Row()->headers)
      if (ref && ref->active) labels.push_back(ref->text->text);
    return labels;
  }
  FreePlayTabHeader* Tab(const std::string& name) const {
    engine::Transform* found = Row()->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<FreePlayTabHeader>() : nullptr;
  }
  // Taps a tab through its button, as a finger would.
  void Press(FreePlayTabHeader* tab) {
    ASSERT_NE(tab, nullptr);
    tab->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  }
};

}  // namespace free_play_test
