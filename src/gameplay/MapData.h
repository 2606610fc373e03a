#pragma once
// MapData: the stage description on the root of every stage template
// ("maps/" + song id): its characters by role, note visuals and areas,
// animations, audio, charts, video, health and damage settings, and a few
// operations of its own.
//
// Tag lookups (GetMyPlayer and its twins) never return an empty list: a
// non-empty tag collects, in list order, the role's listed characters that
// are alive, active in the scene and carry the tag (in `tags` or as `tag`);
// when none does, or the tag is empty, the list holds only the role's main
// character, which may be null. Callers skip a null entry.
//
// Character replacement (ChangeMyPlayerInMap and its twins) does nothing
// without an object, a GameStatic or its game controller; an object without
// a Character gives the engine warning kNoCharacterWarning. With the play
// state's side swap on, the player and opponent slots trade places in the
// rule (the opponent slot holds the player's character). The replaced
// character stays on the beat clock and on screen.
//
// Before the stage's first frame the note mapping's runtime items are
// emptied and the video object's world position is recorded.
//
// What charts read and write of the stage (its built-in charts, voice
// windows, note mapping and opponent damage) is declared on its base,
// ChartStage.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartStage.h"
#include "chart/MapDataConfig.h"
#include "chart/MapDataConfigV2.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/CharacterRole.h"
#include "media/StageMedia.h"

class AllModLoader;
class BoxBaseData;
class Character;
class Food;
class TextScoreBonusEffect;

class MapData : public ChartStage {
  ENGINE_COMPONENT(MapData)

 public:
  static constexpr std::string_view kNoCharacterWarning = "Doi nhan vat khong thanh cong - kiem tra lai - null";

  // Characters.
  engine::Ref<Character> myPlayer;  // the player-side character
  engine::Ref<Character> opPlayer;  // the opponent
  engine::Ref<Character> companionPlayer;  // optional
  std::vector<engine::Ref<Character>> myPlayers;
  std::vector<engine::Ref<Character>> opPlayers;
  std::vector<engine::Ref<Character>> companionPlayers;
  // Note visuals and areas.
  engine::Ref<TextScoreBonusEffect> textScoreBonusEffect;  // the rating anchor
  std::vector<engine::Ref<engine::GameObject>> listStartAnimation;
  std::vector<engine::Ref<engine::GameObject>> listEndAnimation;
  std::vector<engine::Ref<engine::GameObject>> listLoseAnimation;
  std::vector<engine::Ref<engine::GameObject>> listTick;  // further beat listeners
  engine::Ref<engine::GameObject> tapArea;
  engine::Ref<engine::GameObject> perfectArea;
  engine::Ref<engine::GameObject> shortNote;
  engine::Ref<engine::GameObject> longNote;
  engine::Ref<engine::GameObject> tapEffect;
  // Audio.
  std::shared_ptr<engine::AudioClip> backgroundMusicStart;
  std::shared_ptr<engine::AudioClip> backgroundMusicEnd;
  // The stage's instrumental music; may be none. With it the song player
  // takes the stage's clips instead of the song's files.
  std::shared_ptr<engine::AudioClip> musicInst;
  // The vocal track, played with musicInst for a song with a vocal; may be none.
  std::shared_ptr<engine::AudioClip> musicVoice;
  // The voice chart (the notes the characters sing); none: no voices.
  std::shared_ptr<engine::TextAsset> voiceData;
  // The longest a voice note is sung, in beats.
  float voiceBpmMaxTime = 2;
  // The stage's song video; may be empty. Its object carries the streamed
  // video player (YoutubeVideoPlayer) when the video is streamed.
  engine::Ref<engine::VideoPlayer> videoPlayer;
  // The video gives only the picture: the song's own audio plays.
  bool isYoutubeVideoOnly = false;
  // Wrong-press damage when the difficulty sets none; -1: GameConstants::HDCSAM.
  int32_t hpReduceWhenPressWrong = 1;
  // The stage's maximum health when the difficulty sets none; below 1: MAXHEL.
  int32_t maxHealth = 0;
  // The player's chosen characters and custom stage may replace this stage's.
  bool isAllowChangeCharacter = true;
  // The food the food mode serves after this stage's song; none: one of the
  // mode's default foods.
  std::shared_ptr<Food> food;
  engine::Ref<engine::Animator> animCustomGameOver;
  engine::Ref<AllModLoader> allModLoader;
  engine::Ref<engine::GameObject> healthBarCustom;
  engine::Ref<engine::GameObject> timeBarCustom;
  // Per-difficulty settings: damage ratio, note gaps, maximum health, miss
  // and wrong-press damage; and opponent damage, its floor, least speed.
  MapDataConfig mapDataConfig;
  MapDataConfigV2 mapDataConfigV2;
  bool isShowOpNote = true;     // false: the opponent's notes spawn hidden
  bool isUseGfSection = false;  // companion sections are sung by the companion
  engine::Vec3 defaultVideoPosition{};
  float cameraWidth = -1;  // world units; 0 or less: GameConstants::CAMDEFWITH

  void Start() override;

  // Tag lookups (see above) and their concatenation.
  std::vector<Character*> GetMyPlayer(std::string_view tag) const;
  std::vector<Character*> GetOpPlayer(std::string_view tag) const;
  std::vector<Character*> GetCompanionPlayer(std::string_view tag) const;
  std::vector<Character*> GetPlayer(std::string_view tag) const;
  // The same appended to `found`, so a caller can reuse one list.
  void GetMyPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const;
  void GetOpPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const;
  void GetCompanionPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const;
  void GetPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const;
  // The singers of a chart note: the companion lookup for a companion
  // section on a stage that uses them and has a companion, else the
  // player's or the opponent's lookup by the note's side; with its tag.
  std::vector<Character*> GetPlayers(const BoxBaseData& note) const;
  // The same appended to `found`, so a caller can reuse one list.
  void GetPlayers(const BoxBaseData& note, std::vector<engine::Ref<Character>>& found) const;
  // The stage's tracks and video as the song players take them.
  StageMedia Media() const;
  // Milliseconds by which the note mapping shifts spawning; 0 without one.
  float DataOffsetTime() const;

  void ChangeMyPlayerInMap(engine::GameObject* object);
  void ChangeOpPlayerInMap(engine::GameObject* object);
  void ChangeCompanionInMap(engine::GameObject* object);
  // Player and opponent exchange sides (slots and role lists); the swap
  // directions are set from the slots held before.
  void SwapCharacter();
  // The stage slot `target` takes the looks, animations and settings of the
  // freshly made `source`, in `target`'s place; the caller destroys source.
  void ChangeCharacterInfo(Character& target, Character& source, CharacterRole role);
  // Two characters exchange places, sorting orders and (by selection scale,
  // or by mirroring) scales.
  void SwapCharacter(Character& a, Character& b, bool useSelectionScale);
  // True when the character's first sprite renderer sits on a direct child.
  static bool IsValidCharacterFormat(const Character& character);

  // A voice chart and the player or the opponent with its voice on.
  bool HasVoicePlayer() const;
  // A voice chart and both characters with their voices on.
  bool HasBothVoicePlayer() const;
  bool HasHellDifficulty() const { return noteDatas.size() > 3; }
  float CameraWidth() const;
  void DisableAllInGameTextAnimation();
  void ResetVideoPlayerPositionToDefault();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  enum class Slot { Player, Opponent, Companion };
  void ChangeInMap(engine::GameObject* object, Slot slot, std::string_view message);
};
