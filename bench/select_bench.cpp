// The song list's costs on a generated 2,000-song catalogue, headless.
//
// BM_SearchKeystroke: one keystroke of a search that scans the whole
// catalogue (the last search forgotten each time), name pass and singer
// pass; should stay under 1 ms.
// BM_AllSongsLoad: one ALL_SONGS load with the notice scan on ("CUSWPSM" 1)
// and the first locked song near the end (so both scans walk almost the
// whole list), the list view's reload and the jump; under 2 ms.
// BM_GetCellView: the list's fill of one row into a recycled free-play song
// cell (SongCellTemplates); under 20 us. The cell goes back to the list
// view between calls, untimed.
// BM_SongPickerFirstFrame: the song picker's step before its first frame
// over the same catalogue (the copy of the songs plus the default row);
// under 0.5 ms.
// BM_SongPickerRow: one picker row (GetCellView with SongSelectCell::SetInfo
// and UpdateStateCell); under 20 us.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/select/ListSongScene.h"
#include "app/GameConstants.h"
#include "engine/render/Renderer.h"
#include "save/PlayerDataPrefs.h"
#include "select/ListSongSelectController.h"
#include "select/SongCellTemplates.h"
#include "select/SongSelectCell.h"
#include "select/SongSelectCellView.h"

namespace {

constexpr int kSongs = 2000;
constexpr int kUnlocked = 1900;

std::shared_ptr<SongData> GeneratedCatalogue() {
  static const char* const kWords[] = {"Việt", "Night", "Đêm", "Rhythm", "Battle", "Sáng", "Blue", "Mưa"};
  auto data = std::make_shared<SongData>();
  for (int i = 0; i < kSongs; ++i) {
    std::string name = std::string(kWords[i % 8]) + " " + kWords[(i / 8) % 8] + " " + std::to_string(i);
    std::string singer = std::string("Ca sĩ ") + kWords[(i / 3) % 8] + " " + std::to_string(i % 97);
    data->listSong.push_back(list_song_test::MakeSong("g" + std::to_string(i), name, singer, i / 20));
  }
  for (int i = 0; i < 40; ++i) data->listNewSongsID.push_back("g" + std::to_string(i * 50));
  return data;
}

// A built list over the generated catalogue, most songs unlocked.
struct BigList : list_song_test::ListSongScene {
  BigList() {
    GameConstants::NATUSONG = 3;
    GameConstants::CUSWPSM = 1;
    for (int i = 0; i < kUnlocked; ++i) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, "g" + std::to_string(i), 1);
    catalogue = GeneratedCatalogue();
    // The free-play song cell itself, so a fill costs what it does on screen.
    Build([this](ListSongController& l) {
      SongUI* cell = SongCellTemplates::BuildSongCell(view->transform(), GameMode::FreePlay, false);
      cell->gameObject()->SetActive(false);
      l.songPrefab = cell;
    });
  }
};

void BM_SearchKeystroke(benchmark::State& state) {
  BigList big;
  size_t found = 0;
  for (auto _ : state) {
    big.list->onToggleSearchBySongName();
    found = big.list->SearchSongs("viet b").size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_AllSongsLoad(benchmark::State& state) {
  BigList big;
  for (auto _ : state) big.list->loadListSong(ListSongController::ALL_SONGS, true);
  state.counters["rows"] = static_cast<double>(big.list->listSongs.size());
  state.counters["notice"] = big.list->noticeIndex;
}
BENCHMARK(BM_AllSongsLoad)->Unit(benchmark::kMicrosecond);

void BM_GetCellView(benchmark::State& state) {
  BigList big;
  int row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(big.list->GetCellView(big.view, row, 0));
    state.PauseTiming();
    big.view->ScrollToIndex(0);  // the list view takes its cells back
    row = (row + 37) % kSongs;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GetCellView)->Unit(benchmark::kMicrosecond);

void BM_SongPickerFirstFrame(benchmark::State& state) {
  auto catalogue = GeneratedCatalogue();
  size_t rows = 0;
  for (auto _ : state) {
    auto made = ListSongSelectController::MakeRows(catalogue->listSong);
    rows = made.size();
    benchmark::DoNotOptimize(made.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SongPickerFirstFrame)->Unit(benchmark::kMicrosecond);

// The picker over the generated catalogue, on the list view of BigList's
// scene, with a row template of an icon, a caption and the three marks.
struct BigPicker {
  list_song_test::ListSongScene scene;
  ListSongSelectController* picker = nullptr;
  BigPicker() {
    scene.catalogue = GeneratedCatalogue();
    scene.Build();
    scene.level->listSong = scene.catalogue->listSong;
    picker = scene.app.world().BuildWithHooksHeld([&] {
      engine::GameObject* row = engine::NewUIObject("Row", scene.view->transform(), {540, 280});
      auto* rowView = row->AddComponent<SongSelectCellView>();
      auto* cell = engine::NewUIObject("Cell", row->transform(), {540, 280})->AddComponent<SongSelectCell>();
      cell->image = engine::NewUIObject("Icon", cell->transform(), {100, 100})->AddComponent<engine::Image>();
      cell->text = engine::NewLabel("Caption", cell->transform(), {300, 100}, {}, "", 20);
      cell->gLock = engine::NewUIObject("Lock", cell->transform(), {10, 10});
      cell->gSelect = engine::NewUIObject("Select", cell->transform(), {10, 10});
      cell->gInUse = engine::NewUIObject("InUse", cell->transform(), {10, 10});
      rowView->songSelectCell = cell;
      row->SetActive(false);
      auto* list = engine::GameObject::NewUI("Picker", scene.view->transform())->AddComponent<ListSongSelectController>();
      list->selectId = "SONG-";
      list->listSpriteDefault = {"default-song"};
      list->cellView = rowView;
      return list;
    });
    scene.app.RunFrame();
    picker->songList = ListSongSelectController::MakeRows(scene.catalogue->listSong);
  }
};

void BM_SongPickerRow(benchmark::State& state) {
  BigPicker big;
  engine::RecyclingListView* view = big.scene.view;
  int row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(big.picker->GetCellView(view, row, 0));
    state.PauseTiming();
    view->ScrollToIndex(0);  // the list view takes its cells back
    row = (row + 37) % kSongs;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SongPickerRow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
