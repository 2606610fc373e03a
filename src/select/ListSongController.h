#pragma once
// ListSongController: the scrolling list of songs on the free-play song
// screens, and the data source of its RecyclingListView. It builds one list
// kind at a time from the catalogue and the player's stored progress, fills
// each row's SongUI as the row comes into view, and answers small catalogue
// queries. GameStatic::listSongController names the one of the current
// scene (set by the scene's builder).
//
// List kinds (`currentTab` holds the last one loaded, never SEARCH_SONGS):
//   ALL_SONGS        listSongsAvailable in order, with at most one notice row
//   FAVOURITE_SONGS  the favourites of `gameMode` among listSongsAvailable
//   SEARCH_SONGS     the songs whose folded name or singer holds the search text
//   YOUTUBE_SONGS    a copy of listSongsVideo (always empty), after its toast
//   NEWS_SONGS       the catalogue's new songs in the order of its new-song ids
//   WEEK_SONGS       the songs of `selectedWeek` for `gameMode`
// Any other value gives no rows and leaves `currentTab` as it was.
//
// Rows are kRowHeight long, the notice row (a placeholder Song with id
// kNoticeId, never a catalogue entry) kNoticeRowHeight. Real songs are
// numbered 1, 2, 3 ... in their rows, the notice row not counted.
//
// Remote tunables read at each use (GameConstants): MAXWSIGAME (highest
// week listed), CUSWPSM (at least 1: the notice row may show), NATUSONG
// (ads that unlock a song), NSTUSONG (stars below which the notice row may
// show), CUSTOM_SONG_OPTION_ENABLE ("CSONGOE"; above 0: rows use
// songPrefabNew).
//
// Preference keys: "recent_add_new_songs" (int; 1 marks new songs, deleted
// by the next load), and the song keys of PlayerDataPrefs and GameStatic.
//
// Decisions:
// - Every jump of the list is clamped to its rows (RecyclingListView::
//   JumpToDataIndex), so the scroll-to-first-locked row, an index into the
//   whole catalogue, never points past the last row.
// - The new-songs jump and its toast follow a load of ALL_SONGS itself, not
//   a search made while ALL_SONGS is the current tab.
// - The slider and the scroll position follow each other without echoing:
//   the scroll side sets the slider's value without notifying it.
// - The shared lists (listSongsAvailable, listSongsVideo) are process-wide,
//   as every song-list screen reads them; a new World starts them empty.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IScrollerDataSource.h"

namespace engine {
class GameObject;
class InputField;
class RecyclingListView;
class Slider;
}  // namespace engine
class Song;
class SongData;
class SongUI;

class ListSongController : public engine::Component, public engine::IScrollerDataSource {
  ENGINE_COMPONENT(ListSongController)

 public:
  using SongPtr = std::shared_ptr<Song>;
  using SongList = std::vector<SongPtr>;

  static constexpr int ALL_SONGS = 1;
  static constexpr int FAVOURITE_SONGS = 2;
  static constexpr int SEARCH_SONGS = 3;
  static constexpr int YOUTUBE_SONGS = 4;
  static constexpr int NEWS_SONGS = 5;
  static constexpr int WEEK_SONGS = 6;

  static constexpr std::string_view kNoticeId = "text_notice";
  static constexpr int kNoNotice = 9999;
  static constexpr float kRowHeight = 300;
  static constexpr float kNoticeRowHeight = 120;
  static constexpr float kContainerDepth = 220;
  static constexpr std::string_view kRecentNewSongsKey = "recent_add_new_songs";
  static constexpr std::string_view kNewSongsToast = "New songs update!!!";
  static constexpr std::string_view kVideoSongsToast = "Cần mạng để chơi bài hát trong khu vực này !!!";
  static constexpr std::string_view kNoSongDataError = "Song Data is null";

  // --- scene settings -----------------------------------------------------------
  engine::Ref<engine::RecyclingListView> scroller;
  engine::Ref<SongUI> songPrefab;           // the row's cell template
  engine::Ref<SongUI> songPrefabNew;        // with custom song options; songPrefab when unset
  engine::Ref<SongUI> textNoticeSongPrefab; // the notice row's cell template
  engine::Ref<engine::Slider> verticalSlider;  // optional
  engine::Ref<engine::InputField> searchInputField;
  engine::Ref<engine::GameObject> informText;  // shown when a search finds nothing
  std::shared_ptr<SongData> songData;          // LevelController::ins's when unset
  GameMode gameMode = GameMode::FreePlay;
  int currentTab = ALL_SONGS;

  // --- runtime state -------------------------------------------------------------
  SongList listSongs;          // the rows shown: row i is entry i
  SongList listSongsSearched;  // the result of the last search
  std::string lastSearchText;  // its folded text
  SongList listSongsNew;       // built once before the first frame
  int noticeIndex = kNoNotice;
  int selectedWeek = -1;
  int savedStartIndex = 0;  // the first visible row when the screen was last disabled

  // --- shared state ----------------------------------------------------------------
  static inline SongList listSongsAvailable;  // the listed songs, rebuilt by every screen's start
  static inline SongList listSongsVideo;      // filled by nothing
  static inline const std::vector<std::string> listSongIds{};

  // --- list view data source ---------------------------------------------------------
  int GetNumberOfCells(engine::RecyclingListView* scroller) override;
  float GetCellViewSize(engine::RecyclingListView* scroller, int dataIndex) override;
  engine::ListCellView* GetCellView(engine::RecyclingListView* scroller, int dataIndex, int cellIndex) override;

  // --- lists --------------------------------------------------------------------------
  void loadListSong(int listKind, bool scrollToFirstLocked);
  void LoadListSongWeek(int week);
  // Loads currentTab again and goes back to where the list was left.
  void reloadData();
  // The list view asks again for its rows; the list is not rebuilt.
  void reload();
  void searchSong();
  void searchSongValueChange();
  void onToggleSearchBySongName();
  void onToggleSearchBySinger();
  // The songs of listSongsAvailable (or, when the text narrows the last
  // search, of listSongsSearched) whose folded name holds the folded text,
  // then those whose folded singer does; a new list.
  SongList SearchSongs(std::string_view text);
  void unlockAllSong();

  // --- queries ------------------------------------------------------------------------
  SongPtr getSongByID(std::string_view id) const;
  static int GetSongIndex(std::string_view id);
  SongPtr getNextSong(std::string_view id) const;
  SongPtr getPreviousSong(std::string_view id) const;
  int getStarOfNextSong(std::string_view id) const;
  int getStarOfLastSong(std::string_view id) const;
  int getFirstSongLock() const;

  // --- slider link --------------------------------------------------------------------
  void OnScrollRect(engine::Vec2 position);
  void OnVerticalSlide(float value);

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void BuildAllSongs();
  bool NoticeGoesBefore(size_t index) const;
  void ShowInformText(bool shown) const;
  void Jump(int dataIndex, bool eased) const;
};
