#pragma once
// SongOptionPopup: the song-option popup of the free-play lists. A song
// cell's option button opens it (Show) for the cell's song and mode; the
// player picks the side, the note direction, bot play, the difficulty and a
// start and end time in whole seconds, and starts the song.
//
// Defaults, after every Show and OnResetAll: character 1, note down, bot
// play off, `normal`, both time fields empty. Anything else is a custom
// option (HasCustomOption, which follows the fields' text). While a custom
// option is set and the song's options are not unlocked for `gameMode`
// ("SongOption-" + mode + "-" + id above 0), only "PlayByAds" is shown, with
// kAdsGuide; otherwise "Play" with an empty guide.
//
// Play: the difficulty, side, bot play and times go into the play state
// (isCustomSong = HasCustomOption), StartGame(FreePlayNoteUp with note up,
// else FreePlay; never the popup's own mode), the music stops,
// "confirmMenu" plays, the overlay comes up, the game is entered through
// SongGameEntry (the 1 s wait and the "TPGSCSA" gate) and
// "FreePlay:PlaySong:" + id goes straight to the analytics service.
// PlayWithAds: a watched rewarded ad adds one to "ads_song_" + mode + "_" +
// id, stores the unlock flag 1, plays and sends "FreePlay:WatchAds:" + id;
// no ad ends the overlay with the toast "No ads! Please try again later!";
// a skipped ad changes nothing. OpenStoryMode puts the song's week into the
// play state, remembers "StoryMode" as the mode-select screen's sub-screen
// and loads it with the progress text.
//
// A time field's text counts when it is a whole number from 0 to
// 2147483647 written in digits only; anything else (a sign, an overflow,
// text past the field's filter) is read as 0 with the warning
// kIgnoredTimeWarning + "start time " / "end time " + text.
//
// The difficulty selector's Start takes the play state's difficulty, so
// the scene's builder lets it start before the popup first hides its body
// (the popup's Start); every Show then sets `normal` itself.
//
// `ins` is the popup created last; as a Ref it reads empty once its scene
// is gone. Callbacks handed to the ads hold a Ref to the popup.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine
class SelectMode;
class Song;

class SongOptionPopup : public engine::Component {
  ENGINE_COMPONENT(SongOptionPopup)

 public:
  static inline engine::Ref<SongOptionPopup> ins;

  static constexpr std::string_view kAdsGuide = "Watch an ads to unlock all feature!";
  static constexpr std::string_view kPlayEventPrefix = "FreePlay:PlaySong:";
  static constexpr std::string_view kWatchAdsEventPrefix = "FreePlay:WatchAds:";
  static constexpr std::string_view kStorySubScreen = "StoryMode";
  static constexpr std::string_view kIgnoredTimeWarning = "Song option: ignored ";

  // --- scene settings ---------------------------------------------------------
  engine::Ref<engine::GameObject> container;  // the popup's own object when unset
  engine::Ref<engine::Image> character1Enable, character1Disable;
  engine::Ref<engine::Image> character2Enable, character2Disable;
  engine::Ref<engine::GameObject> noteUpEnable, noteDownEnable;
  engine::Ref<SelectMode> selectMode;
  engine::Ref<engine::InputField> startTime, endTime;
  engine::Ref<engine::GameObject> botPlayEnable;
  engine::Ref<engine::GameObject> buttonPlay;
  engine::Ref<engine::GameObject> buttonPlayByAds;
  engine::Ref<engine::Text> guideText;

  // --- options while open --------------------------------------------------------
  bool isCharacter2 = false;
  bool isNoteUp = false;
  bool isBotPlay = false;
  std::shared_ptr<Song> song;
  GameMode gameMode = GameMode::FreePlay;

  void Awake() override;
  void Start() override;

  void Show(std::shared_ptr<Song> shownSong, GameMode mode);
  void Hide();
  void OnSelectCharacter1();
  void OnSelectCharacter2();
  void OnSelectNoteDown();
  void OnSelectNoteUp();
  void OnSelectBotPlay();
  void OnStartEndTimeValueChanged();
  void OnResetAll();
  void Play();
  void PlayWithAds();
  void OpenStoryMode();

  bool HasCustomOption() const;
  // A time field's seconds: 0 when empty or not a whole number in range.
  static int ReadTime(std::string_view text, std::string_view which);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void UpdatePlayButtons();
  engine::Routine EnterGameCor();
  void LoadGameScene();
  engine::Routine LoadSceneCor(std::string scene);
  void OnAdWatched();
  std::string SongId() const;
};
