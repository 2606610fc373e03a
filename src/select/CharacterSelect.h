#pragma once
// CharacterSelect: the base of every list on which the player picks one
// item of a kind (a character, a stage map, a song for the customisation
// view, a note theme, a health bar, another custom object), previews it,
// unlocks it with coins or a rewarded ad, and puts it in use. The items are
// CharacterSelectCell children of `tParentIcon`, each named by its
// `characterModel`. Everything the list stores begins with `selectId`:
//   selectId + "UnlockCharacter" + name  int, above 0 = unlocked (never set back)
//   selectId + "InUseCharacter"          the in-use name; absent: the first
//                                        cell's name
// so one class serves all kinds, and the game reads the in-use name of each
// kind when it builds a stage.
//
// Life: the first enabling (or Open) runs Init once per list object: the
// names of `listSpriteDefault` are unlocked, the cells refreshed (the in-use
// cell becomes `currentCell`), and the current cell is selected and used.
// Each later enabling re-selects the cell selected before the list was
// disabled (`lastCellSelected`), which reloads its preview.
//
// Selection: OnCellClick empties the preview holder, stops the running
// selection routine and starts SelectCell for the cell, whose first step
// runs at once; only the last clicked item is previewed. The base routine
// releases the previous item's bundle (also when the same cell is clicked
// again) and unused assets, then loads `prefabFolder` + "/" + name as a
// template (asynchronously unless `isLoadAsync` is off) into
// `tCharacterShow` and dresses it by what it carries (ShowPreview). A
// missing template, by either path, or a missing holder, warns with
// MissingTemplateWarning (the folder and the name) and leaves the holder
// empty; a name that is not a safe file id counts as missing.
//
// Decisions:
// - A missing first name of `listSpriteDefault`, or a missing first cell,
//   reads as "", so no cell counts as the default in use and nothing else
//   changes: the cosmetic lists are empty until their collections fill them.
// - The first enabling selects the in-use cell once (through Init); the
//   re-selection of `lastCellSelected` is for the enablings after it.
// - An ad that is watched unlocks the cell that was current when it was
//   asked for, even if the current cell changed meanwhile.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdMessages.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class CharacterSelectCell;
class TabHeader;

class CharacterSelect : public engine::Component {
  ENGINE_COMPONENT(CharacterSelect)

 public:
  static constexpr std::string_view kUnlockSuffix = "UnlockCharacter";
  static constexpr std::string_view kInUseSuffix = "InUseCharacter";
  // "Selection list: no template "<model>" in Resources/<folder> to preview".
  static std::string MissingTemplateWarning(std::string_view folder, std::string_view model);
  static constexpr std::string_view kNotEnoughCoinToast = "Not enough coin to unlock!";
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsOrInternetToast;
  static constexpr std::string_view kNoSceneControllerError = "NOT FOUND SceneController in scene";
  static constexpr std::string_view kFreeText = "FREE";
  static constexpr std::string_view kEventText = "EVENT";
  static constexpr std::string_view kInUseChildName = "InUse";
  static constexpr int kCharacterSortingOrder = 1000;
  static constexpr int kPreviewSortingRaise = 150;
  static constexpr int kPreviewBpm = 100;
  static constexpr float kLoadingFadeSeconds = 0.5f;

  // --- set on the screen ---------------------------------------------------------
  std::string selectId;
  std::string prefabFolder = "chars";
  bool isResetPosition = true;
  bool isLoadAsync = true;
  float customScale = 1;
  std::vector<std::string> listSpriteDefault;
  engine::Ref<engine::Transform> tParentIcon;
  engine::Ref<engine::Transform> tCharacterShow;
  engine::Ref<engine::GameObject> gButtonUse;
  engine::Ref<engine::GameObject> gButtonUnlockAds;
  engine::Ref<engine::GameObject> gButtonUnlockCoin;
  engine::Ref<engine::GameObject> gButtonVoice;
  engine::Ref<engine::Text> tCoinNumber;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::Text> tDescription;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<TabHeader> tabCharacter;
  std::vector<engine::Ref<engine::GameObject>> listDisable;
  engine::Ref<engine::Button> nextButton;

  // --- runtime state ----------------------------------------------------------------
  engine::Ref<CharacterSelectCell> lastCellSelected;
  engine::Ref<CharacterSelectCell> currentCell;
  bool isInitialized = false;
  std::function<void()> onNext;
  engine::Event<> onCharacterChange;
  engine::RoutineHandle selectRoutine;

  // --- the screen's actions -----------------------------------------------------------
  void Open();
  // Keeps `next` when given, shows the next button, then Open.
  void Open(std::function<void()> next);
  void Close();
  void OnPreviewUse();
  void OnUnlockWithCoin();
  void OnPreviewUnlockWithAds();
  void OnSelectLastCell();
  void Reset();

  // --- virtual operations, in slot order -------------------------------------------
  void Start() override;
  void OnDisable() override;
  virtual void UpdateState();

 protected:
  virtual engine::Routine SelectCell(engine::Ref<CharacterSelectCell> cell);

 public:
  void OnEnable() override;
  virtual void UpdateStateCell(CharacterSelectCell* cell);

 protected:
  virtual void UnlockCurrentCell();
  virtual void Init();
  virtual void OnPreviewCreated(engine::GameObject* preview);
  // Yields the preview instance as an engine::Ref<engine::GameObject>, or
  // ends without yielding.
  virtual engine::Routine LoadCharacter(engine::Ref<CharacterSelectCell> cell);

 public:
  virtual void OnCellClick(CharacterSelectCell* cell);

 protected:
  virtual void UseCell(CharacterSelectCell* cell);

 public:
  // --- stored state ---------------------------------------------------------------------
  std::string UnlockKey(std::string_view name) const;
  std::string InUseKey() const;
  bool IsUnlocked(std::string_view name) const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  engine::Routine ShowPreview(engine::Ref<CharacterSelectCell> cell);
  void AddPreviewBeat(engine::GameObject* preview);
  // The dressing every preview gets, the map list's included: a stage
  // Character beats at kPreviewBpm, takes its characterSelectionScale and
  // draws its first sprite at kCharacterSortingOrder; a stage (MapData)
  // hides its three characters, and it and a note theme are raised by
  // kPreviewSortingRaise; then the position, rotation and customScale.
  void DressPreview(engine::GameObject* preview);
  void OnClickNext();
  bool IsHeroList() const;
  bool IsCompanionList() const;
  bool IsOpponentList() const;

  // Shared by the derived lists' selection steps.
  // The unlock-by-ad button: its text "FREE" or "EVENT" and its "InUse"
  // child by whether the cell has an event.
  void ShowUnlockAdsButton(bool shown, const CharacterSelectCell& cell) const;
  // Price, name and description of the cell.
  void ShowCellTexts(const CharacterSelectCell& cell) const;
  // The in-use name, or `fallback` when none is stored.
  std::string StoredInUse(std::string_view fallback) const;
  // The first default name, or "".
  std::string FirstDefaultName() const;
  // The name of the cell on the first child of tParentIcon, or "".
  std::string FirstCellName() const;
  void DesignEvent(std::string_view kind, const std::string& name) const;
  // The unlock every list makes: the current cell's item stored unlocked,
  // put in use, and told to analytics. Answers the cell, or null (nothing
  // done) without a current cell.
  CharacterSelectCell* UnlockAndUseCurrentCell();
  void ClearPreview();
};
