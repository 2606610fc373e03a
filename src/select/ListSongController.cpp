/*
 * Filters the play state's songs at start, turns one list kind at a time into rows, and hands
 * those rows to a RecyclingListView on request. Start fills listSongsAvailable and listSongsNew,
 * then calls reloadData. Searches, week choices and reloads go through loadListSong, which
 * rebuilds listSongs and noticeIndex before the view asks for cells. The data source methods read
 * those two fields together, so one must not change without the other. Queries by id read
 * LevelController's unfiltered list, so their indexes are not row indexes.
 */
#include "select/ListSongController.h"

#include <algorithm>
#include <unordered_set>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "save/PlayerDataPrefs.h"
#include "select/SongUI.h"
#include "ui/ToastManager.h"
#include "util/TextUtil.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// The bool exists to run the lambda during static initialisation, so the reset is registered
// before any controller exists. Both lists are static and outlive a World; without the reset, the
// old World's songs would still be in them when the next one begins.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] {
    ListSongController::listSongsAvailable.clear();
    ListSongController::listSongsVideo.clear();
  });
  return true;
}();

// With no LevelController the result is a shared empty list, so callers loop without a null test.
// Otherwise it refers to the controller's own list, not a copy, and must not be held after that
// controller is gone.
const LevelController::SongList& PlayStateSongs() {
  static const LevelController::SongList none;
  return LevelController::ins ? LevelController::ins->listSong : none;
}

// An empty needle is found at position 0, so it matches every haystack.
bool Contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// TextUtil::ToLower into a reused buffer; folded names are mostly ASCII,
// which lowers byte by byte alike (the casing table maps A-Z alone below
// U+00C0), so a keystroke over the whole catalogue allocates next to nothing.
const std::string& Lowered(std::string_view text, std::string& buffer) {
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, pass
  // as below 0x80, and skip ToLower.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return buffer = TextUtil::ToLower(text);
  buffer.assign(text);
  for (char& c : buffer)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  // The reference is to the caller's buffer, and the next call with that buffer overwrites it.
  // SearchSongs finishes each comparison before it lowers the next text.
  return buffer;
}

}  // namespace

// --- lifecycle ------------------------------------------------------------------------

void ListSongController::Awake() {
  // Filled in here so that GetCellView can take songPrefabNew without testing whether the scene
  // set it.
  if (!songPrefabNew) songPrefabNew = songPrefab;
}

void ListSongController::Start() {
  if (!songData && LevelController::ins) songData = LevelController::ins->songData;

  // The listeners capture a Ref and test it at each call rather than capturing `this`, so an event
  // that comes after the controller is gone does nothing.
  engine::Ref<ListSongController> self(this);
  if (engine::RecyclingListView* list = scroller.get())
    if (engine::ScrollRect* rect = list->scrollRect.get())
      rect->onValueChanged.AddListener([self](engine::Vec2 position) {
        if (ListSongController* me = self.get()) me->OnScrollRect(position);
      });
  if (engine::Slider* slider = verticalSlider.get())
    slider->onValueChanged.AddListener([self](float value) {
      if (ListSongController* me = self.get()) me->OnVerticalSlide(value);
    });

  for (const auto& song : PlayStateSongs())
    if (song) song->UpdateSearchNames();

  // The list is static and may still hold the songs of an earlier screen; without the clear each
  // song would be listed twice.
  listSongsAvailable.clear();
  for (const auto& song : PlayStateSongs()) {
    // The limit itself is still listed: with MAXWSIGAME at 10, a week 10 song stays and a week 11
    // song is left out. Null entries stop here too, which lets NoticeGoesBefore dereference
    // entries untested.
    if (!song || song->week > GameConstants::MAXWSIGAME) continue;
    if (gameMode == GameMode::CharacterTestV2 && !song->hasVocal) continue;
    listSongsAvailable.push_back(song);
  }

  listSongsNew.clear();
  if (songData) {
    for (const auto& id : songData->listNewSongsID) {
      // Ids without a matching song are skipped, and the first match wins.
      auto it = std::find_if(songData->listSong.begin(), songData->listSong.end(),
                             [&](const SongPtr& song) { return song && song->id == id; });
      if (it != songData->listSong.end()) listSongsNew.push_back(*it);
    }
  }

  // Comes last because the tabs read the lists filled above.
  reloadData();
}

void ListSongController::OnDisable() {
  if (engine::RecyclingListView* list = scroller.get()) savedStartIndex = list->firstVisibleIndex();
}

// Covers each Ref field of the class. A new Ref field needs its own line, as nothing here finds
// fields by itself.
void ListSongController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(scroller);
  map.Remap(songPrefab);
  map.Remap(songPrefabNew);
  map.Remap(textNoticeSongPrefab);
  map.Remap(verticalSlider);
  map.Remap(searchInputField);
  map.Remap(informText);
}

// --- data source ------------------------------------------------------------------------

int ListSongController::GetNumberOfCells(engine::RecyclingListView*) { return static_cast<int>(listSongs.size()); }

// Without a notice row noticeIndex is kNoNotice (9999). That value has to lie beyond the last row
// for the rows to keep kRowHeight and for GetCellView to number them from 1.
float ListSongController::GetCellViewSize(engine::RecyclingListView*, int dataIndex) {
  return dataIndex == noticeIndex ? kNoticeRowHeight : kRowHeight;
}

engine::ListCellView* ListSongController::GetCellView(engine::RecyclingListView* list, int dataIndex, int) {
  if (!list || dataIndex < 0 || dataIndex >= static_cast<int>(listSongs.size()) || !listSongs[dataIndex])
    return nullptr;
  const SongPtr& song = listSongs[dataIndex];
  if (song->id == kNoticeId) return list->GetCellView(textNoticeSongPrefab.get());

  SongUI* source = GameConstants::CUSTOM_SONG_OPTION_ENABLE > 0 ? songPrefabNew.get() : songPrefab.get();
  auto* cell = dynamic_cast<SongUI*>(list->GetCellView(source));
  if (!cell) return nullptr;
  const SongUI::LockState lock = SongUI::SongLockState(gameMode, *song);
  const int stars = GameStatic::getHighScoreStar(song->id);
  const bool favourite = PlayerDataPrefs::IsFavoriteSong(gameMode, song->id);
  // Rows after the notice drop the + 1 to make up for it. With noticeIndex 4, rows 0 to 3 show 1
  // to 4, row 4 is the notice, and row 5 shows 5.
  const int number = dataIndex < noticeIndex ? dataIndex + 1 : dataIndex;
  cell->SetInfo(std::to_string(number), song, stars, lock.adsLeft, favourite, lock.unlocked, lock.adsNeeded);
  return cell;
}

// --- lists ---------------------------------------------------------------------------------

bool ListSongController::NoticeGoesBefore(size_t i) const {
  // The test for 0 also guards the read of entry i - 1 at the end.
  if (i == 0 || GameConstants::CUSWPSM < 1) return false;
  const Song& song = *listSongsAvailable[i];
  if (PlayerDataPrefs::IsSongUnlocked(gameMode, song)) return false;
  // At least one ad must be left to watch: with NATUSONG at 3, two watched leaves 1 and goes on,
  // three watched leaves 0 and gives no notice.
  if (GameConstants::NATUSONG - PlayerDataPrefs::GetSongAdsWatched(gameMode, song.id) < 1) return false;
  const int starLimit = GameConstants::NSTUSONG;
  // Both this song and the one before it must be under the limit. With NSTUSONG at 3, stars of 0
  // here and 2 before give a notice; 0 here and 3 before do not.
  return GameStatic::getHighScoreStar(song.id) < starLimit &&
         GameStatic::getHighScoreStar(listSongsAvailable[i - 1]->id) < starLimit;
}

// Appends to listSongs and expects the caller to have emptied it and set noticeIndex to kNoNotice,
// as loadListSong does.
void ListSongController::BuildAllSongs() {
  listSongs.reserve(listSongsAvailable.size() + 1);
  for (size_t i = 0; i < listSongsAvailable.size(); ++i) {
    if (!listSongsAvailable[i]) continue;
    // Testing noticeIndex first keeps the notice to one row and spares the later songs the
    // preference lookups.
    if (noticeIndex == kNoNotice && NoticeGoesBefore(i)) {
      // Taken before the push, when the size equals the index the notice is about to get.
      noticeIndex = static_cast<int>(listSongs.size());
      listSongs.push_back(std::make_shared<Song>(std::string(kNoticeId), "", "", "", false, false, true, true));
    }
    listSongs.push_back(listSongsAvailable[i]);
  }
}

void ListSongController::loadListSong(int listKind, bool scrollToFirstLocked) {
  int kind = listKind;
  // An empty search shows the last tab again. This works because the search case leaves currentTab
  // alone: clearing a search made from the favourites brings the favourites back.
  if (kind == SEARCH_SONGS && (!searchInputField || searchInputField->text().empty())) kind = currentTab;

  ShowInformText(false);
  listSongs.clear();
  // Left at its old value, it would give a song row of the new list the notice height and shift
  // the numbers after it.
  noticeIndex = kNoNotice;
  // Set by ALL_SONGS alone; the other kinds keep 0 and so open at the top whatever
  // scrollToFirstLocked says.
  int firstLocked = 0;
  switch (kind) {
    case ALL_SONGS:
      currentTab = kind;
      BuildAllSongs();
      firstLocked = GameStatic::getFirstSongLock(gameMode);
      break;
    case FAVOURITE_SONGS: {
      currentTab = kind;
      // Holds addresses, not ids: a Song object listed twice gives one row, at its first position.
      std::unordered_set<const Song*> taken;
      for (const auto& song : listSongsAvailable)
        if (song && PlayerDataPrefs::IsFavoriteSong(gameMode, song->id) && taken.insert(song.get()).second)
          listSongs.push_back(song);
      break;
    }
    case SEARCH_SONGS:
      listSongs = SearchSongs(searchInputField ? searchInputField->text() : std::string());
      if (listSongs.empty()) ShowInformText(true);
      break;
    case YOUTUBE_SONGS:
      currentTab = kind;
      ShowToast(kVideoSongsToast);
      listSongs = listSongsVideo;
      break;
    case NEWS_SONGS:
      currentTab = kind;
      listSongs = listSongsNew;
      break;
    case WEEK_SONGS:
      currentTab = kind;
      if (LevelController::ins) listSongs = LevelController::ins->GetWeekSong(selectedWeek, gameMode);
      break;
    default:
      break;
  }

  if (engine::RecyclingListView* list = scroller.get()) {
    // Must come before ReloadData, which needs this object for the row count, heights and cells.
    list->SetDataSource(this);
    list->ReloadData();
    list->SetContainerLocalZ(kContainerDepth);
  }

  // The mark is used up by a load of any kind, but the jump and toast are for ALL_SONGS. The
  // return there lets the top of the list win over the first locked song.
  if (Store().GetInt(kRecentNewSongsKey, 0) == 1) {
    Store().DeleteKey(kRecentNewSongsKey);
    if (kind == ALL_SONGS) {
      Jump(0, false);
      ShowToast(kNewSongsToast);
      return;
    }
  }
  // Stops two rows short so that some rows above stay in view: 12 scrolls to row 10, while 1 gives
  // -1 and is raised to 0.
  if (firstLocked >= 1 && scrollToFirstLocked) Jump(std::max(firstLocked - 2, 0), true);
  else Jump(0, false);
}

void ListSongController::LoadListSongWeek(int week) {
  // Stored before the load, which reads it to pick the week's songs.
  selectedWeek = week;
  loadListSong(WEEK_SONGS, true);
}

void ListSongController::reloadData() {
  // Read before loadListSong, which deletes the key. Read afterwards it would give 0, and the jump
  // below could undo the one to the new songs.
  const int recent = Store().GetInt(kRecentNewSongsKey, 0);
  loadListSong(currentTab, false);
  engine::RecyclingListView* list = scroller.get();
  if (recent != 1 && list && list->lastVisibleIndex() >= savedStartIndex + 1) Jump(savedStartIndex + 1, false);
}

void ListSongController::reload() {
  if (engine::RecyclingListView* list = scroller.get()) list->ReloadData();
}

void ListSongController::searchSong() { loadListSong(SEARCH_SONGS, false); }

void ListSongController::searchSongValueChange() { loadListSong(SEARCH_SONGS, false); }

// Forgetting the text makes the next search start from listSongsAvailable again instead of the
// last result. The rows on screen stay until then.
void ListSongController::onToggleSearchBySongName() { lastSearchText.clear(); }

void ListSongController::onToggleSearchBySinger() { lastSearchText.clear(); }

ListSongController::SongList ListSongController::SearchSongs(std::string_view text) {
  const std::string folded = TextUtil::FoldVietnamese(text);
  // A text that contains the last one can match only songs already found. After "lo", typing
  // "love" searches the last result; going back to "l" searches the whole list.
  const bool narrows = !lastSearchText.empty() && Contains(folded, lastSearchText);
  // A copy: the result replaces listSongsSearched, which may be the source.
  const SongList source = narrows ? listSongsSearched : listSongsAvailable;
  // The needle is folded and lowered, while the songs' names are only lowered in the loops, so
  // they have to be folded already.
  const std::string needle = TextUtil::ToLower(folded);

  SongList result;
  // Marks the songs found by name, so one that matches by singer as well is not added again by the
  // second pass.
  std::vector<bool> byName(source.size(), false);
  std::string buffer;
  for (size_t i = 0; i < source.size(); ++i)
    if (source[i] && Contains(Lowered(source[i]->songNameUnicode, buffer), needle)) {
      result.push_back(source[i]);
      byName[i] = true;
    }
  for (size_t i = 0; i < source.size(); ++i)
    if (source[i] && !byName[i] && Contains(Lowered(source[i]->singerUnicode, buffer), needle))
      result.push_back(source[i]);

  // Result and text are stored as a pair; the next narrowing test is valid only if they belong to
  // the same search.
  listSongsSearched = result;
  lastSearchText = folded;
  return result;
}

void ListSongController::unlockAllSong() {
  if (!songData) {
    engine::Log::Error(std::string(kNoSongDataError));
    return;
  }
  // Goes over the unfiltered list, so songs above the week limit are unlocked too. The load
  // afterwards rebuilds the rows from the new state.
  for (const auto& song : PlayStateSongs())
    if (song) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, song->id, 1);
  loadListSong(ALL_SONGS, true);
}

// --- queries ---------------------------------------------------------------------------------

ListSongController::SongPtr ListSongController::getSongByID(std::string_view id) const {
  // The play state's songs come first, so they win over a video song with the same id.
  for (const auto& song : PlayStateSongs())
    if (song && song->id == id) return song;
  for (const auto& song : listSongsVideo)
    if (song && song->id == id) return song;
  return nullptr;
}

int ListSongController::GetSongIndex(std::string_view id) {
  const auto& songs = PlayStateSongs();
  for (size_t i = 0; i < songs.size(); ++i)
    if (songs[i] && songs[i]->id == id) return static_cast<int>(i);
  return -1;
}

ListSongController::SongPtr ListSongController::getNextSong(std::string_view id) const {
  const auto& songs = PlayStateSongs();
  const int i = GetSongIndex(id);
  // Null for an unknown id (-1) and for the last song: with three songs, index 2 gives 3 < 3,
  // which fails.
  return i >= 0 && i + 1 < static_cast<int>(songs.size()) ? songs[i + 1] : nullptr;
}

ListSongController::SongPtr ListSongController::getPreviousSong(std::string_view id) const {
  const auto& songs = PlayStateSongs();
  // Starts at 1 because the first song has none before it, which also keeps i - 1 in range.
  for (size_t i = 1; i < songs.size(); ++i)
    if (songs[i] && songs[i]->id == id) return songs[i - 1];
  return nullptr;
}

int ListSongController::getStarOfNextSong(std::string_view id) const {
  SongPtr next = getNextSong(id);
  // A result of 0 means either no stars or no next song; callers cannot tell the two apart.
  return next ? GameStatic::getHighScoreStar(next->id) : 0;
}

int ListSongController::getStarOfLastSong(std::string_view id) const {
  SongPtr previous = getPreviousSong(id);
  return previous ? GameStatic::getHighScoreStar(previous->id) : 0;
}

int ListSongController::getFirstSongLock() const { return GameStatic::getFirstSongLock(gameMode); }

// --- slider link ---------------------------------------------------------------------------------

void ListSongController::OnScrollRect(engine::Vec2) {
  engine::RecyclingListView* list = scroller.get();
  engine::ScrollRect* rect = list ? list->scrollRect.get() : nullptr;
  engine::Slider* slider = verticalSlider.get();
  if (rect && slider && rect->vertical) slider->SetValueWithoutNotify(rect->verticalNormalizedPosition());
}

void ListSongController::OnVerticalSlide(float value) {
  engine::RecyclingListView* list = scroller.get();
  if (engine::ScrollRect* rect = list ? list->scrollRect.get() : nullptr) rect->set_verticalNormalizedPosition(value);
}

// --- helpers ---------------------------------------------------------------------------------------

void ListSongController::ShowInformText(bool shown) const {
  if (engine::GameObject* label = informText.get()) label->SetActive(shown);
}

void ListSongController::Jump(int dataIndex, bool eased) const {
  if (engine::RecyclingListView* list = scroller.get())
    list->JumpToDataIndex(dataIndex, 0, 0, true,
                          eased ? engine::RecyclingListView::TweenType::easeInOutQuad
                                : engine::RecyclingListView::TweenType::immediate,
                          0);
}

