#pragma once
// A song list over a catalogue (the six songs of SixSongs unless replaced
// before Build), as a scene builder would set it up: the play state, a
// 540 x 700 list view (rows of 300, so about three in view) with recording
// cell templates, a search box, the "nothing found" label and a toast
// holder. Tests set tunables and stored keys before Build, and list
// settings in its `configure`, which runs before the list's hooks.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "select/ListSongController.h"
#include "select/SongUI.h"
#include "ui/Toast.h"
#include "ui/ToastHolder.h"
#include "ui/UiTemplates.h"

namespace list_song_test {

inline const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

inline engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// A song cell that keeps what the list filled it with.
class RecordingCell : public SongUI {
  ENGINE_COMPONENT(RecordingCell)

 public:
  char kind = '?';  // which template it was copied from
  std::string index;
  int stars = -1, adsLeft = -1, totalAds = -1;
  bool favourite = false, unlocked = false;
  int fills = 0;
  void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int starCount, int numAdsRemain,
               bool isFavorite, bool isUnlocked, int totalAdsCount) override {
    index = indexText;
    songID = song ? song->id : "";
    stars = starCount;
    adsLeft = numAdsRemain;
    favourite = isFavorite;
    unlocked = isUnlocked;
    totalAds = totalAdsCount;
    ++fills;
  }
};

inline std::shared_ptr<Song> MakeSong(std::string id, std::string name, std::string singer, int week) {
  auto song = std::make_shared<Song>();
  song->id = std::move(id);
  song->songName = std::move(name);
  song->singer = std::move(singer);
  song->week = week;
  song->weekId = "w" + std::to_string(week);
  return song;
}

// s1 .. s6 over weeks 0 to 2; accents, cases and singers chosen for the searches.
inline std::shared_ptr<SongData> SixSongs() {
  auto data = std::make_shared<SongData>();
  data->listSong = {MakeSong("s1", "Việt Nam", "Alpha", 0), MakeSong("s2", "Viet Ballad", "Viet Duo", 0),
                    MakeSong("s3", "Abc", "Viet Band", 1),   MakeSong("s4", "Night", "Ab Crew", 1),
                    MakeSong("s5", "Bob", "Carol", 2),       MakeSong("s6", "Cab Ride", "Việt", 2)};
  return data;
}

class ListSongScene {
 public:
  engine::testing::HeadlessEngine app{1.0 / 60};
  std::shared_ptr<SongData> catalogue = SixSongs();
  LevelController* level = nullptr;
  ListSongController* list = nullptr;
  engine::RecyclingListView* view = nullptr;
  engine::InputField* search = nullptr;
  engine::GameObject* inform = nullptr;
  ToastHolder* toasts = nullptr;

  ListSongScene() { UiTemplates::Register(); }

  // Builds the list (with `configure` run on it before its hooks) and runs
  // its first frame.
  void Build(const std::function<void(ListSongController&)>& configure = {}) {
    level = app.world().BuildWithHooksHeld([&] {
      auto* play = engine::GameObject::New("Play state")->AddComponent<LevelController>();
      play->songData = catalogue;
      return play;
    });
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::Transform* root = canvas->transform();
    app.world().BuildWithHooksHeld([&] {
      engine::GameObject* box = engine::NewUIObject("List", root, {540, 700});
      box->AddComponent<engine::Image>();
      box->AddComponent<engine::RectMask2D>();
      auto* scroll = box->AddComponent<engine::ScrollRect>();
      scroll->movementType = engine::ScrollRect::MovementType::Clamped;
      scroll->inertia = false;
      scroll->content = engine::NewUIObject("Content", box->transform(), {0, 0})->rectTransform();
      view = box->AddComponent<engine::RecyclingListView>();
      search = engine::NewUIObject("Search", root, {300, 50}, {0, 400})->AddComponent<engine::InputField>();
      inform = engine::NewLabel("InformText", root, {300, 50}, {0, 0}, "No song found", 20)->gameObject();
      toasts = engine::NewUIObject("Toasts", root, {540, 200})->AddComponent<ToastHolder>();
      list = engine::GameObject::NewUI("ListSongController", root)->AddComponent<ListSongController>();
      list->scroller = view;
      list->searchInputField = search;
      list->informText = inform;
      list->songPrefab = Template('R', box->transform());
      list->textNoticeSongPrefab = Template('N', box->transform());
      if (configure) configure(*list);
      return list;
    });
    app.RunFrame();
  }
  RecordingCell* Template(char kind, engine::Transform* parent) {
    engine::GameObject* go = engine::NewUIObject(std::string("Cell") + kind, parent, {540, 10});
    go->AddComponent<engine::Image>();
    auto* cell = go->AddComponent<RecordingCell>();
    cell->kind = kind;
    go->SetActive(false);
    return cell;
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> ids;
    for (const auto& song : list->listSongs) ids.push_back(song ? song->id : "<none>");
    return ids;
  }
  static std::vector<std::string> Ids(const ListSongController::SongList& songs) {
    std::vector<std::string> ids;
    for (const auto& song : songs) ids.push_back(song ? song->id : "<none>");
    return ids;
  }
  // The cell the list gives for a row, filled as the list view would ask.
  RecordingCell* Cell(int row) { return static_cast<RecordingCell*>(list->GetCellView(view, row, 0)); }
  std::vector<std::string> ToastTexts() const {
    std::vector<std::string> texts;
    engine::Transform* holder = toasts->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
      engine::GameObject* toast = holder->GetChild(i)->gameObject();
      if (toast->activeSelf()) texts.push_back(toast->GetComponent<Toast>()->label->text);
    }
    return texts;
  }
  void Search(const std::string& text) {
    search->SetTextWithoutNotify(text);
    list->searchSongValueChange();
  }
};

}  // namespace list_song_test
