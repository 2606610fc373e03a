/*
 * Holds the options chosen for one song, decides which of two play buttons fits them and carries
 * them into the play state when the song starts. Show stores the song and mode and resets the
 * options; the OnSelect methods then change a flag and its marks and end in UpdatePlayButtons, so
 * the buttons follow the current choice. Play is reached from its button or, after a rewarded ad,
 * from OnAdWatched, and hands over to coroutines that load the game scene. The shared `song` may
 * be null, and the paths that start something test it before reading it.
 */
#include "modes/freeplay/SongOptionPopup.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "select/SelectMode.h"
#include "select/SongGameEntry.h"
#include "util/SceneObjectUtil.h"
#include "util/UiHelper.h"

namespace {

// A null sprite is written too, so the picture of the song shown before does not stay up.
void SetIcon(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image* i = image.get();
  if (!i) return;
  i->sprite = sprite;
  UiHelper::FitHeightToSprite(*i);
}

// An unset field reads like an empty one, so it counts as a default in HasCustomOption and as 0 in
// ReadTime.
std::string FieldText(const engine::Ref<engine::InputField>& field) {
  const engine::InputField* f = field.get();
  return f ? f->text() : std::string();
}

void DesignEvent(std::string_view prefix, const std::string& id) {
  engine::Analytics::Get().AddDesignEvent(std::string(prefix) + id);
}

}  // namespace

void SongOptionPopup::Awake() { ins = engine::Ref<SongOptionPopup>(this); }

// A song already set means Show ran before Start, and hiding the body now would close a popup the
// player has just opened.
void SongOptionPopup::Start() {
  // Hidden until a cell opens it; the body was left up so that the
  // difficulty selector inside it has started (see the header).
  if (song) return;
  if (engine::GameObject* body = container.get(); body && body != gameObject()) body->SetActive(false);
}

std::string SongOptionPopup::SongId() const { return song ? song->id : std::string(); }

// The song and mode are stored before OnResetAll because UpdatePlayButtons, which it calls, reads
// both. The body is activated last, so it comes up with the options already reset.
void SongOptionPopup::Show(std::shared_ptr<Song> shownSong, GameMode mode) {
  song = std::move(shownSong);
  gameMode = mode;
  const std::shared_ptr<engine::Sprite> mine = song ? song->myCharacterIcon : nullptr;
  const std::shared_ptr<engine::Sprite> theirs = song ? song->opCharacterIcon : nullptr;
  SetIcon(character1Enable, mine);
  SetIcon(character1Disable, mine);
  SetIcon(character2Enable, theirs);
  SetIcon(character2Disable, theirs);
  if (SelectMode* selector = selectMode.get()) {
    engine::Ref<SongOptionPopup> self(this);
    // Assigned, not added, so repeated openings leave a single callback on the selector.
    selector->onValueChanged = [self] {
      if (SongOptionPopup* popup = self.get()) popup->UpdatePlayButtons();
    };
  }
  OnResetAll();
  engine::GameObject* shown = container ? container.get() : gameObject();
  if (shown && !shown->activeSelf()) shown->SetActive(true);
}

// Keeps the song and the options as they are; the next Show overwrites them.
void SongOptionPopup::Hide() {
  engine::GameObject* shown = container ? container.get() : gameObject();
  if (shown) shown->SetActive(false);
}

// Just the two Enable pictures are switched. The Disable pictures stay active and come into view
// when the Enable picture over them is hidden.
void SongOptionPopup::OnSelectCharacter1() {
  isCharacter2 = false;
  SetShown(character1Enable, true);
  SetShown(character2Enable, false);
  UpdatePlayButtons();
}

void SongOptionPopup::OnSelectCharacter2() {
  isCharacter2 = true;
  SetShown(character1Enable, false);
  SetShown(character2Enable, true);
  UpdatePlayButtons();
}

void SongOptionPopup::OnSelectNoteDown() {
  isNoteUp = false;
  SetShown(noteUpEnable, false);
  SetShown(noteDownEnable, true);
  UpdatePlayButtons();
}

void SongOptionPopup::OnSelectNoteUp() {
  isNoteUp = true;
  SetShown(noteUpEnable, true);
  SetShown(noteDownEnable, false);
  UpdatePlayButtons();
}

// A toggle, unlike the paired choices above: a second tap takes the option back.
void SongOptionPopup::OnSelectBotPlay() {
  isBotPlay = !isBotPlay;
  SetShown(botPlayEnable, isBotPlay);
  UpdatePlayButtons();
}

void SongOptionPopup::OnStartEndTimeValueChanged() { UpdatePlayButtons(); }

void SongOptionPopup::OnResetAll() {
  // Set to true so that the toggle on the next line flips it to false and hides the mark as well,
  // whatever the value was before.
  isBotPlay = true;
  OnSelectBotPlay();
  OnSelectCharacter1();
  OnSelectNoteDown();
  if (SelectMode* selector = selectMode.get()) {
    selector->currentDifficultMode = Difficulty::normal;
    // The difficulty was written straight into the field, so the selector's text has to be
    // refreshed by hand.
    selector->UpdateTextDifficultMode();
  }
  if (engine::InputField* field = startTime.get()) field->SetTextWithoutNotify("");
  if (engine::InputField* field = endTime.get()) field->SetTextWithoutNotify("");
  // Needed although the calls above already updated the buttons: they ran while the old difficulty
  // and times were still in place, and SetTextWithoutNotify raises no change event.
  UpdatePlayButtons();
}

// Difficulties other than `normal` count as custom. For the times the text decides, not its value:
// "0" is a custom option, though ReadTime gives 0 for it just as for an empty field.
bool SongOptionPopup::HasCustomOption() const {
  const SelectMode* selector = selectMode.get();
  const bool hard = selector && selector->currentDifficultMode != Difficulty::normal;
  return isCharacter2 || isNoteUp || isBotPlay || hard || !FieldText(startTime).empty() ||
         !FieldText(endTime).empty();
}

// The unlock flag is looked up by `gameMode` and song id, the same pair OnAdWatched stores it
// under. Without a song the play button stays open for the default options alone. One of the two
// buttons is shown, never both.
void SongOptionPopup::UpdatePlayButtons() {
  const bool open = (song && PlayerDataPrefs::IsSongOptionUnlocked(gameMode, song->id)) || !HasCustomOption();
  SetShown(buttonPlay, open);
  SetShown(buttonPlayByAds, !open);
  if (engine::Text* guide = guideText.get()) guide->text = open ? std::string() : std::string(kAdsGuide);
}

int SongOptionPopup::ReadTime(std::string_view text, std::string_view which) {
  if (text.empty()) return 0;
  int32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts a leading minus, so "-0" would parse to 0 and pass the range test; the
  // digit check rejects it. "90" gives 90, while "2147483648" is all digits but overflows int32_t,
  // so it sets `error` and ends as 0 with a warning.
  const bool digitsOnly = text.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (digitsOnly && error == std::errc() && stop == end && value >= 0) return value;
  engine::Log::Warning(std::string(kIgnoredTimeWarning) + std::string(which) + " " + std::string(text));
  return 0;
}

// Stops before anything is changed when the play state or the song is missing. The options are
// written before StartGame, so they are in place when it runs.
void SongOptionPopup::Play() {
  LevelController* level = LevelController::ins.get();
  if (!level || !song) {
    engine::Log::Error("SongOptionPopup: no play state or song to start");
    return;
  }
  if (const SelectMode* selector = selectMode.get()) level->gameDifficultMode = selector->currentDifficultMode;
  level->isSwapCharacter = isCharacter2;
  level->isBotPlay = isBotPlay;
  level->startTimeCustom = ReadTime(FieldText(startTime), "start time");
  level->endTimeCustom = ReadTime(FieldText(endTime), "end time");
  level->isCustomSong = HasCustomOption();
  level->StartGame(isNoteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay, song->id, false);
  if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->StopBGM();
    audio->PlaySFX(std::string(SceneController::kConfirmSound), "", -1);
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  StartCoroutine(EnterGameCor());
  DesignEvent(kPlayEventPrefix, song->id);
}

engine::Routine SongOptionPopup::EnterGameCor() {
  // The callback runs later, when the popup may be gone; the Ref then reads empty and no scene is
  // loaded.
  engine::Ref<SongOptionPopup> self(this);
  return SongGameEntry::EnterGameCor([self] {
    if (SongOptionPopup* popup = self.get()) popup->LoadGameScene();
  });
}

// The scene name is asked for here, after Play has called StartGame, and not when the button is
// tapped.
void SongOptionPopup::LoadGameScene() { StartCoroutine(LoadSceneCor(LevelController::GetSceneGameName())); }

engine::Routine SongOptionPopup::LoadSceneCor(std::string scene) {
  return SongGameEntry::LoadSceneWithProgress(std::move(scene));
}

void SongOptionPopup::PlayWithAds() {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    SongGameEntry::NoAdsAvailable();
    return;
  }
  // Guards against the popup being destroyed while the ad is on screen.
  engine::Ref<SongOptionPopup> self(this);
  ads->ShowRewardedAd(
      [self] {
        if (SongOptionPopup* popup = self.get()) popup->OnAdWatched();
      },
      [] { SongGameEntry::NoAdsAvailable(); }, {}, true);
}

// Stores the unlock before playing, so the song's options stay open for this mode afterwards. The
// counter grows with each ad, say from 2 to 3, while the flag is simply set to 1.
void SongOptionPopup::OnAdWatched() {
  if (!song) return;
  const std::string id = song->id;
  PlayerDataPrefs::SetSongAdsWatched(gameMode, id, PlayerDataPrefs::GetSongAdsWatched(gameMode, id) + 1);
  PlayerDataPrefs::SetSongOptionUnlocked(gameMode, id, 1);
  Play();
  DesignEvent(kWatchAdsEventPrefix, id);
}

// The week and the sub-screen are written before the load starts, so the mode-select screen finds
// them. Without a song the current week is left alone.
void SongOptionPopup::OpenStoryMode() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  if (LevelController* level = LevelController::ins.get(); level && song) level->currentWeek = song->week;
  engine::PreferenceStore::Default().SetString(
      std::string(SceneController::SCENE_MODE_SELECT) + std::string(SceneController::kSubScreenKeySuffix),
      kStorySubScreen);
  StartCoroutine(LoadSceneCor(std::string(SceneController::SCENE_MODE_SELECT)));
}

// Covers the references to scene objects. The song, the mode and the option flags are plain state
// and need no mapping.
void SongOptionPopup::RemapReferences(const engine::CloneMap& map) {
  map.Remap(container);
  map.Remap(character1Enable);
  map.Remap(character1Disable);
  map.Remap(character2Enable);
  map.Remap(character2Disable);
  map.Remap(noteUpEnable);
  map.Remap(noteDownEnable);
  map.Remap(selectMode);
  map.Remap(startTime);
  map.Remap(endTime);
  map.Remap(botPlayEnable);
  map.Remap(buttonPlay);
  map.Remap(buttonPlayByAds);
  map.Remap(guideText);
}
