// The song list's costs on a generated 2,000-song catalogue, headless.
//
// BM_SearchKeystroke: one keystroke of a search that scans the whole
// catalogue (the last search forgotten each time), name pass and singer
// pass; should stay under 1 ms.
// BM_AllSongsLoad: one ALL_SONGS load with the notice scan on ("CUSWPSM" 1)
// and the first locked song near the end (so both scans walk almost the
// whole list), the list view's reload and the jump; under 2 ms.
// BM_GetCellView: the list's fill of one row into a recycled cell; under
// 20 us. The cell goes back to the list view between calls, untimed.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/select/ListSongScene.h"
#include "app/GameConstants.h"
#include "engine/render/Renderer.h"
#include "save/PlayerDataPrefs.h"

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
    Build();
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

}  // namespace

BENCHMARK_MAIN();
