#pragma once
// WeekSelect: the story panel of the mode-select screen. It shows one week
// at a time: the week's item (its own template "weekselect/" + week id, or
// the default item), the week's singer as its label, the stored best week
// score, and the start control (unlocked week) or the lock panel with the
// try control (locked week). Next and previous step through the weeks with
// wrap-around; the numbers after the last local week show the week banners.
// The selected week lives in LevelController::currentWeek; the panel keeps
// no progress of its own. The start and try controls are the mode-select
// screen's; this panel only shows one or the other.
//
// Week kinds, judged when shown (RefreshWeek):
//   song week    GetWeekSong(w) is not empty;
//   banner week  no songs, a bannerAds object, w > GetMaxWeekLocal() and a
//                week banner at index w - GetMaxWeekLocal() - 1: the banner
//                shows with its week text in upper case as the label, and
//                everything else keeps what it showed;
//   gap          any other week without songs (also every song-less week
//                on a panel without a banner object): RefreshWeek gives
//                false and nothing changes.
// Stepping skips gaps; the wrap step (past GetMaxWeek() to 0, below 1 to
// GetMaxWeek()) stops wherever it lands.
//
// Items (LoadWeekSelect, one run per refresh, never stopped): the week's
// template is looked up only for a week id that passes SafeFileId::IsSafe
// (ids come with downloadable catalogue data and become a resource path);
// any other id loads nothing and shows the default item. After the load and
// a 1 s wait the run retires the current item (an item named "...Default..."
// is hidden, any other destroyed) and shows a copy of the template, or the
// default item, filled by FillTracks for the week current then; so with
// fast stepping the item catches up with the label a second after the last
// step. With no template, no default item and no default template the
// current item stays. Without tWeekItemHolder nothing is ever loaded.
//
// Lifecycle: created, `ins` = this (cleared when destroyed; a Ref, so it
// also reads empty once the panel is gone) and the play state's
// playStageMusic plays a preloaded stage's music while `ins` is showing
// (cleared with `ins`); every enable refreshes; before
// the first frame a week below 1 becomes the highest unlocked week (at most
// GetMaxWeek()) and is shown; disabling stops the background music.
#include <vector>

#include "ads/BannerAds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedHook.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "gameplay/BPMTick.h"
#include "modes/story/WeekSelectItem.h"
#include "select/HighScore.h"
#include "select/SelectMode.h"

class WeekSelect : public engine::Component {
  ENGINE_COMPONENT(WeekSelect)

 public:
  static constexpr const char* kTemplatePrefix = "weekselect/";
  static constexpr const char* kDefaultTemplatePath = "weekselect/Default";
  static constexpr const char* kDefaultItemName = "Default";
  static constexpr float kItemDelaySeconds = 1.0f;
  static constexpr float kMapScrollSeconds = 0.5f;

  static inline engine::Ref<WeekSelect> ins;

  engine::Ref<HighScore> highScore;
  std::vector<engine::Ref<engine::Text>> listTracks;
  engine::Ref<engine::Text> currentWeek;
  engine::Ref<engine::GameObject> gNextWeek;
  engine::Ref<engine::GameObject> gPrevWeek;
  engine::Ref<engine::GameObject> gLockWeek;
  engine::Ref<engine::GameObject> gStartGame;
  engine::Ref<BannerAds> bannerAds;
  engine::Ref<engine::Transform> tWeekItemHolder;
  engine::Ref<BPMTick> bPMTick;
  engine::Ref<SelectMode> selectMode;  // the screen's difficulty selector; the panel never reads it
  engine::Ref<WeekSelectItem> currentItem;
  engine::Ref<WeekSelectItem> defaultItem;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void NextWeek();
  void PrevWeek();
  void SelectWeek(int week);
  bool RefreshWeek();
  void FillTracks();
  engine::Routine LoadWeekSelect();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::ScopedHook<void(const engine::GameObject&)> playStageMusic_;
};
