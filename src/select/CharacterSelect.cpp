/*
 * Turns a click on a cell into a previewed, priced and usable item, and keeps the unlocked and
 * in-use names in the preference store. OnCellClick starts SelectCell, which sets the buttons and
 * texts at once and then awaits ShowPreview; that pulls an instance out of LoadCharacter, dresses
 * it and passes it to OnPreviewCreated. The coin, ad and use actions work on `currentCell` and end
 * in UseCell, which writes the in-use name and refreshes the marks. Much of the order matters:
 * `currentCell` and the store must be updated before UpdateState, because the marks are computed
 * from them.
 */
#include "select/CharacterSelect.h"

#include <any>
#include <utility>

#include "ads/AdsManager.h"
#include "app/SceneController.h"
#include "cosmetics/CharacterResource.h"
#include "cosmetics/CharacterVoiceButton.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/BPMTick.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"
#include "rewards/coins/PlayerInfoController.h"
#include "save/PlayerDataPrefs.h"
#include "select/CharacterSelectCell.h"
#include "ui/AlphaLoading.h"
#include "ui/TabHeader.h"
#include "ui/ToastManager.h"
#include "util/SafeFileId.h"
#include "util/SceneObjectUtil.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

void HideCharacter(const engine::Ref<Character>& character) {
  if (Character* c = character.get()) c->gameObject()->SetActive(false);
}

// Raises every active sprite renderer under `root` (the root included).
void RaiseSprites(engine::GameObject& root, int by) {
  for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(false))
    renderer->sortingOrder += by;
}

void EndAlphaLoading(float seconds) {
  if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(seconds);
}

}  // namespace

// --- stored state ------------------------------------------------------------------------

std::string CharacterSelect::UnlockKey(std::string_view name) const {
  // The parts are joined without a separator: selectId "Map" and name "City" give
  // "MapUnlockCharacterCity". Changing either part orphans values already saved.
  return selectId + std::string(kUnlockSuffix) + std::string(name);
}

std::string CharacterSelect::InUseKey() const { return selectId + std::string(kInUseSuffix); }

bool CharacterSelect::IsUnlocked(std::string_view name) const {
  return PlayerDataPrefs::IsCharacterUnlocked(selectId, name);
}

// The fallback is only answered, not written, so two callers with different fallbacks can get
// different names until UseCell stores one.
std::string CharacterSelect::StoredInUse(std::string_view fallback) const {
  return Store().GetString(InUseKey(), fallback);
}

std::string CharacterSelect::FirstDefaultName() const {
  return listSpriteDefault.empty() ? std::string() : listSpriteDefault.front();
}

// Takes the first child even when it is inactive, although UpdateState skips inactive cells.
std::string CharacterSelect::FirstCellName() const {
  engine::Transform* parent = tParentIcon.get();
  if (!parent || parent->childCount() == 0) return {};
  const auto* cell = parent->GetChild(0)->gameObject()->GetComponent<CharacterSelectCell>();
  return cell ? cell->characterModel : std::string();
}

// --- small helpers ---------------------------------------------------------------------------

void CharacterSelect::DesignEvent(std::string_view kind, const std::string& name) const {
  // With selectId "Map", kind "CharacterUnlock:" and name "City" the event is
  // "Game:MapCharacterUnlock:City"; the kind brings its own closing colon.
  engine::Analytics::Get().AddDesignEvent("Game:" + selectId + std::string(kind) + name, 1.0);
}

void CharacterSelect::ShowUnlockAdsButton(bool shown, const CharacterSelectCell& cell) const {
  engine::GameObject* button = gButtonUnlockAds.get();
  if (!button) return;
  button->SetActive(shown);
  const bool fromEvent = !cell.eventId.empty();
  // The search includes inactive objects, so the label is found even when the button has just been
  // hidden.
  if (auto* label = button->GetComponentInChildren<engine::Text>(true))
    label->text = std::string(fromEvent ? kEventText : kFreeText);
  if (engine::Transform* inUse = button->transform()->Find(std::string(kInUseChildName)))
    inUse->gameObject()->SetActive(!fromEvent);
}

void CharacterSelect::ShowCellTexts(const CharacterSelectCell& cell) const {
  SetText(tCoinNumber, std::to_string(cell.coin));
  SetText(tName, cell.characterName);
  SetText(tDescription, cell.characterDescription);
}

// Counts down so that the remaining indices stay valid whether or not Destroy detaches a child at
// once.
void CharacterSelect::ClearPreview() {
  engine::Transform* holder = tCharacterShow.get();
  if (!holder) return;
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
}

// --- opening and closing ----------------------------------------------------------------------

void CharacterSelect::Open() {
  if (TabHeader* tab = tabCharacter.get()) tab->setActive(true);
  gameObject()->SetActive(true);
  // Activating the object may already have run Init through OnEnable; the flag keeps it from
  // running twice, and this call covers a list that was active before.
  if (!isInitialized) Init();
  for (const auto& object : listDisable) SetShown(object, false);
}

void CharacterSelect::Open(std::function<void()> next) {
  // An empty `next` leaves an earlier callback in place.
  if (next) onNext = std::move(next);
  if (engine::Button* button = nextButton.get()) button->gameObject()->SetActive(true);
  Open();
}

void CharacterSelect::Close() {
  gameObject()->SetActive(false);
  if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
  // Shows every listed object, whatever its state was before Open.
  for (const auto& object : listDisable) SetShown(object, true);
}

void CharacterSelect::OnClickNext() {
  if (onNext) onNext();
}

// These three tests depend on the scene object's exact name, so renaming the object changes the
// answer.
bool CharacterSelect::IsHeroList() const { return gameObject()->name() == "ListIconCharacter"; }
bool CharacterSelect::IsCompanionList() const { return gameObject()->name() == "ListIconGF"; }
bool CharacterSelect::IsOpponentList() const { return gameObject()->name() == "ListIconOP"; }

// --- lifecycle -----------------------------------------------------------------------------------

void CharacterSelect::Start() {
  engine::Button* button = nextButton.get();
  if (!button) return;
  // The listener holds a Ref instead of `this`, so a click after the list is destroyed does
  // nothing.
  engine::Ref<CharacterSelect> self(this);
  button->onClick.AddListener([self] {
    if (CharacterSelect* list = self.get()) list->OnClickNext();
  });
}

void CharacterSelect::OnEnable() {
  // Copied before Init, because Init selects a cell and SelectCell sets `lastCellSelected` in its
  // first step. Read afterwards, it would make the first enabling select the same cell twice.
  engine::Ref<CharacterSelectCell> last = lastCellSelected;
  if (!isInitialized) Init();
  if (engine::Transform* holder = tCharacterShow.get()) holder->gameObject()->SetActive(true);
  if (CharacterSelectCell* cell = last.get()) {
    lastCellSelected = {};
    OnCellClick(cell);
  }
}

void CharacterSelect::OnDisable() {
  if (engine::Transform* holder = tCharacterShow.get()) holder->gameObject()->SetActive(false);
}

void CharacterSelect::Init() {
  // Set before the work, so that an Open or OnEnable reached from within Init does not start it
  // again.
  isInitialized = true;
  for (const auto& name : listSpriteDefault) PlayerDataPrefs::SetCharacterUnlocked(selectId, name, 1);
  // With nothing selected yet, this makes the in-use cell current. The default names are unlocked
  // first so that their cells are not marked locked here.
  UpdateState();
  if (CharacterSelectCell* cell = currentCell.get()) {
    OnCellClick(cell);
    // Reads `currentCell` again because the selection step has just run and may have replaced it.
    // UseCell also stores the name, so a default that was only a fallback becomes a saved choice.
    UseCell(currentCell.get());
  }
  if (engine::ScrollRect* view = scrollRect.get()) engine::DoHorizontalNormalizedPos(view, 0, 1);
}

// --- cell states ------------------------------------------------------------------------------------

void CharacterSelect::UpdateState() {
  engine::Transform* parent = tParentIcon.get();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    if (auto* cell = child->GetComponent<CharacterSelectCell>()) UpdateStateCell(cell);
  }
}

// Compares names, not cells, so two cells with the same `characterModel` get the same marks. With
// cells A, B, C and nothing stored, the fallback is "A" and A is marked in use.
void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const bool unlocked = IsUnlocked(cell->characterModel);
  const std::string inUseName = StoredInUse(FirstCellName());
  const bool inUse = !inUseName.empty() && inUseName == cell->characterModel;
  const CharacterSelectCell* current = currentCell.get();
  const bool selected = current && current->characterModel == cell->characterModel;
  cell->UpdateStatus(!unlocked, selected, inUse);
  // `selected` was computed before this assignment, so the cell adopted here gets its selected
  // mark only at the next UpdateState, which SelectCell runs.
  if (inUse && !current) currentCell = engine::Ref<CharacterSelectCell>(cell);
}

// --- selection ------------------------------------------------------------------------------------------

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
  if (!cell) return;
  ClearPreview();
  // Without the stop, an earlier click's load could finish later and add a second preview to the
  // holder.
  if (IsCoroutineRunning(selectRoutine)) StopCoroutine(selectRoutine);
  selectRoutine = StartCoroutine(SelectCell(engine::Ref<CharacterSelectCell>(cell)));
}

engine::Routine CharacterSelect::SelectCell(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  // The old cell must be released before `currentCell` is overwritten, since nothing else here
  // remembers it. CharacterResource() falls back to an empty resource, so a cell without one needs
  // no test.
  if (CharacterSelectCell* previous = currentCell.get()) previous->CharacterResource()->UnloadBundle();
  currentCell = cell;
  UpdateState();
  // Stays hidden until ShowPreview finds voice data on the loaded character.
  SetShown(gButtonVoice, false);
  const bool locked = !IsUnlocked(cell->characterModel);
  // For a locked cell, coin 0 with ads allowed shows the ad button, and coin 500 without an event
  // shows the coin button. Coin 500 with an event shows neither.
  ShowUnlockAdsButton(locked && cell->coin <= 0 && cell->canUnlockByAds, *cell);
  SetShown(gButtonUnlockCoin, locked && cell->coin > 0 && cell->eventId.empty());
  ShowCellTexts(*cell);
  SetShown(gButtonUse, !locked && !cell->isInUse);
  lastCellSelected = cell;
  co_await ShowPreview(cell);
}

engine::Routine CharacterSelect::ShowPreview(engine::Ref<CharacterSelectCell> cell) {
  co_await engine::Resources::UnloadUnusedAssets();
  co_await engine::WaitForFixedUpdate{};
  // The cell may have been destroyed during the two waits; the Ref then tests false.
  if (!cell) co_return;

  engine::Routine load = LoadCharacter(cell);
  engine::Ref<engine::GameObject> made;
  // A yield of another type makes the cast answer null and is skipped; if several objects are
  // yielded, the last one is kept.
  while (auto item = co_await load.NextYield())
    if (const auto* object = std::any_cast<engine::Ref<engine::GameObject>>(&*item)) made = *object;
  engine::GameObject* preview = made.get();
  if (!preview) co_return;

  DressPreview(preview);
  // The voice button needs the cell's resource, and the cell is tested again because the load may
  // have taken several frames.
  if (auto* character = preview->GetComponent<Character>(); character && character->HasVoiceData()) {
    SetShown(gButtonVoice, true);
    if (engine::GameObject* voice = gButtonVoice.get())
      if (auto* button = voice->GetComponent<CharacterVoiceButton>())
        if (cell) button->Enable(cell->CharacterResource());
  }
  if (auto* bar = preview->GetComponent<HealthBar>()) bar->Init();
  OnPreviewCreated(preview);
}

// Call once per instance: the beat component, the sorting raise and the custom scale are all
// applied on top of what is there.
void CharacterSelect::DressPreview(engine::GameObject* preview) {
  if (!preview) return;
  if (auto* character = preview->GetComponent<Character>()) {
    AddPreviewBeat(preview);
    // Replaces the template's own scale; `customScale` multiplies it below, so 1.5 with a custom
    // scale of 2 ends at 3.
    const float scale = character->characterSelectionScale;
    preview->transform()->set_localScale({scale, scale, scale});
    if (auto* renderer = preview->GetComponentInChildren<engine::SpriteRenderer>(true))
      renderer->sortingOrder = kCharacterSortingOrder;
  }
  if (auto* stage = preview->GetComponent<MapData>()) {
    // Hidden before the raise, because RaiseSprites skips inactive objects; the stage's characters
    // therefore keep their sorting orders.
    HideCharacter(stage->myPlayer);
    HideCharacter(stage->companionPlayer);
    HideCharacter(stage->opPlayer);
    // The raise is relative: sprites at 0 and 5 become 150 and 155, so their order among
    // themselves is kept.
    RaiseSprites(*preview, kPreviewSortingRaise);
  }
  if (preview->GetComponent<NoteThemeData>()) RaiseSprites(*preview, kPreviewSortingRaise);
  engine::Transform* place = preview->transform();
  // LoadCharacter already places its instance, but it is virtual; repeating this gives an
  // override's instance the same placing.
  if (isResetPosition) place->set_localPosition({0, 0, 0});
  place->set_localEulerAngles({0, 0, 0});
  const engine::Vec3 s = place->localScale();
  place->set_localScale({s.x * customScale, s.y * customScale, s.z * customScale});
}

std::string CharacterSelect::MissingTemplateWarning(std::string_view folder, std::string_view model) {
  return "Selection list: no template \"" + std::string(model) + "\" in Resources/" + std::string(folder) +
         " to preview";
}

void CharacterSelect::AddPreviewBeat(engine::GameObject* preview) {
  if (!preview) return;
  auto* beat = preview->AddComponent<BPMTick>();
  // At 100 beats a minute a beat lasts 60 / 100 = 0.6 seconds.
  beat->bpm = kPreviewBpm;
  beat->Add(engine::Ref<engine::GameObject>(preview));
}

// Hook for derived lists. It runs after dressing, so an override sees the final scale and sorting
// and has the last word.
void CharacterSelect::OnPreviewCreated(engine::GameObject*) {}

engine::Routine CharacterSelect::LoadCharacter(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  // Copied before any wait, so the warning can still name the item if the cell is destroyed during
  // the load.
  const std::string model = cell->characterModel;
  // An unsafe name gives an empty path, which loads nothing and so ends in the warning below.
  const std::string path = SafeFileId::IsSafe(model) ? prefabFolder + "/" + model : std::string();
  std::shared_ptr<engine::Template> found;
  if (path.empty()) {
  } else if (isLoadAsync) {
    auto request = engine::Resources::LoadAsync<engine::Template>(path);
    co_await request;
    found = request->asset();
  } else {
    found = engine::Resources::Load<engine::Template>(path);
  }
  // Looked up after the load, since the holder may have disappeared while the request was pending.
  engine::Transform* holder = tCharacterShow.get();
  if (!found || !holder) {
    engine::Log::Warning(MissingTemplateWarning(prefabFolder, model));
    co_return;
  }
  engine::GameObject* instance = engine::Instantiate(*found, holder);
  if (isResetPosition) instance->transform()->set_localPosition({0, 0, 0});
  instance->transform()->set_localEulerAngles({0, 0, 0});
  co_yield engine::Ref<engine::GameObject>(instance);
}

// --- use and unlock ---------------------------------------------------------------------------------------

void CharacterSelect::UseCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const std::string name = cell->characterModel;
  // Must run before the store is written, as it compares with the old name; listeners that read
  // the store still see that old name. Using "B" while "A" is stored notifies, using "B" again
  // does not.
  if (onCharacterChange.size() > 0 && StoredInUse(FirstDefaultName()) != name) onCharacterChange.Invoke();
  Store().SetString(InUseKey(), name);
  UpdateState();
  const bool locked = !IsUnlocked(name);
  ShowUnlockAdsButton(locked && cell->coin <= 0 && !cell->canUnlockByAds, *cell);
  SetShown(gButtonUnlockCoin, locked && cell->coin > 0);
  SetShown(gButtonUse, false);  // the cell is in use now
}

CharacterSelectCell* CharacterSelect::UnlockAndUseCurrentCell() {
  CharacterSelectCell* cell = currentCell.get();
  if (!cell) return nullptr;
  const std::string name = cell->characterModel;
  // Stored before UseCell, which reads the unlocked state to mark the cell and hide the unlock
  // buttons.
  PlayerDataPrefs::SetCharacterUnlocked(selectId, name, 1);
  UseCell(cell);
  DesignEvent("CharacterUnlock:", name);
  return cell;
}

void CharacterSelect::UnlockCurrentCell() {
  if (UnlockAndUseCurrentCell()) EndAlphaLoading(kLoadingFadeSeconds);
}

void CharacterSelect::OnUnlockWithCoin() {
  CharacterSelectCell* cell = currentCell.get();
  if (!cell) return;
  const int price = cell->coin;
  // Having exactly the price is enough: 100 coins buy an item of 100 and leave 0.
  if (PlayerDataPrefs::GetCoin() < price) {
    ShowToast(kNotEnoughCoinToast);
    return;
  }
  // Name and price are taken before UnlockCurrentCell, which is virtual and may change the current
  // cell, so the event reports the item paid for.
  const std::string name = cell->characterModel;
  PlayerDataPrefs::SpendCoin(price);
  PlayerInfoController::Refresh();
  UnlockCurrentCell();
  engine::Analytics::Get().AddResourceEvent(engine::ResourceFlowType::Sink, "Coin", static_cast<float>(price),
                                            "BonusCoin", "UnlockCharacter" + name);
}

void CharacterSelect::OnPreviewUnlockWithAds() {
  CharacterSelectCell* cell = currentCell.get();
  if (!cell) return;
  // An event cell leads to its scene and never reaches the ad request.
  if (!cell->eventId.empty()) {
    if (auto* scenes = engine::FindObjectOfType<SceneController>()) scenes->LoadScene(cell->eventId);
    else engine::Log::Error(kNoSceneControllerError);
    return;
  }
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    ShowToast(kNoAdsToast);
    return;
  }
  engine::Ref<CharacterSelect> self(this);
  engine::Ref<CharacterSelectCell> askedFor(cell);
  ads->ShowRewardedAd(
      [self, askedFor] {
        CharacterSelect* list = self.get();
        if (!list || !askedFor) return;
        // The player may have selected another cell during the ad. UnlockCurrentCell works on
        // `currentCell`, so it is pointed back at the cell the ad was watched for.
        list->currentCell = askedFor;
        list->UnlockCurrentCell();
      },
      [self] {
        if (self.get()) ShowToast(kNoAdsToast);
      },
      nullptr, true);
}

void CharacterSelect::OnPreviewUse() {
  CharacterSelectCell* cell = currentCell.get();
  if (!cell) return;
  UseCell(cell);
  DesignEvent("CharacterSelect:", cell->characterModel);
}

// Works on `currentCell`, not `lastCellSelected`. It is read again for UseCell because the click
// has already run the first selection step.
void CharacterSelect::OnSelectLastCell() {
  if (!currentCell) return;
  OnCellClick(currentCell.get());
  UseCell(currentCell.get());
}

void CharacterSelect::Reset() {
  // Only the in-use choice is dropped; unlocked items stay unlocked, and the mark falls back to
  // the first cell's name.
  Store().DeleteKey(InUseKey());
  UpdateState();
}

// Covers every Ref field of the class, runtime ones included. A new Ref field needs a line here,
// or a cloned list would keep pointing at the original's object.
void CharacterSelect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(tParentIcon);
  map.Remap(tCharacterShow);
  map.Remap(gButtonUse);
  map.Remap(gButtonUnlockAds);
  map.Remap(gButtonUnlockCoin);
  map.Remap(gButtonVoice);
  map.Remap(tCoinNumber);
  map.Remap(tName);
  map.Remap(tDescription);
  map.Remap(scrollRect);
  map.Remap(tabCharacter);
  for (auto& object : listDisable) map.Remap(object);
  map.Remap(nextButton);
  map.Remap(lastCellSelected);
  map.Remap(currentCell);
}
