#include "select/CustomisationView.h"

#include <string>

#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/CharacterVoiceButton.h"
#include "cosmetics/ColorPicker.h"
#include "cosmetics/CustomObjectCollectionManager.h"
#include "cosmetics/CustomObjectListController.h"
#include "cosmetics/HealthBarSelectCell.h"
#include "cosmetics/ListNoteSelect.h"
#include "cosmetics/WeaponSelect.h"
#include "cosmetics/WeaponSelectPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "rewards/coins/CoinView.h"
#include "select/MapSelect.h"
#include "select/MapSelectCell.h"
#include "select/MapSelectListLoad.h"
#include "select/ListSongSelectController.h"
#include "select/SelectCharacterViewUI.h"
#include "select/SongSelectCell.h"
#include "select/SongSelectCellView.h"
#include "ui/PanelColours.h"
#include "ui/PanelLayout.h"
#include "ui/PanelParts.h"
#include "ui/ObjectDisplayController.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

// Where a character preview's feet stand, from the map preview's holder:
// world y 1.2, so the figure stands whole between the title and the list.
constexpr float kCharacterPreviewY = -1.0f;

// A little lighter than the gear pages, so the world preview shows through.
constexpr Color kPanelColour{0.1f, 0.08f, 0.2f, 0.95f};
// The panels take the lower half of the screen; the upper half shows the
// world preview behind the canvas.
constexpr Vec2 kPanelSize{540, 480};
constexpr Vec2 kPanelPosition{0, -240};
constexpr Vec2 kCellSize{150, 170};

// A list panel: "Title", the cell strip "Cells" and "Close"; the list hides
// `buttons` while it is open.
template <class List>
List* BuildListPanel(const std::string& name, const std::string& title, Transform* lists, GameObject* buttons) {
  GameObject* panel = PanelParts::NewPanel(name, lists, kPanelSize, kPanelPosition, kPanelColour);
  auto* list = panel->AddComponent<List>();
  engine::NewLabel("Title", panel->transform(), {400, 50}, {0, 210}, title, 30);
  GameObject* cells = engine::NewUIObject("Cells", panel->transform(), {520, kCellSize.y}, {0, 100});
  PanelLayout::MakeCellStrip(*cells, 10);
  list->tParentIcon = cells->transform();
  list->listDisable.emplace_back(buttons);
  engine::NewButton("Close", panel->transform(), {140, 56}, {190, -200}, PanelColours::kButton, "Close", 24)
      ->onClick.AddPersistentListener("CharacterSelect.Close", static_cast<CharacterSelect*>(list),
                                      &CharacterSelect::Close);
  panel->SetActive(false);
  return list;
}

engine::Button* ListButton(const std::string& name, Transform* parent, Vec2 at, const std::string& caption,
                           const char* action, CharacterSelect* list, void (CharacterSelect::*handler)()) {
  engine::Button* button = engine::NewButton(name, parent, {150, 56}, at, PanelColours::kButton, caption, 22);
  button->onClick.AddPersistentListener(action, list, handler);
  return button;
}

GameObject* Mark(const std::string& name, Transform* cell, Vec2 size, Color colour) {
  return PanelParts::NewPanel(name, cell, size, {}, colour);
}

// The three buttons every list shows under its preview, at height `y` of
// its panel: "Use", "UnlockAds" ("FREE", its "InUse" mark) and, in the same
// place, "UnlockCoin" (its "Price"); all hidden until a cell is selected.
void AddPreviewButtons(CharacterSelect& list, Transform* panel, float y) {
  list.gButtonUse =
      ListButton("Use", panel, {-190, y}, "Use", "CharacterSelect.OnPreviewUse", &list, &CharacterSelect::OnPreviewUse)
          ->gameObject();
  engine::Button* ads = ListButton("UnlockAds", panel, {0, y}, "FREE", "CharacterSelect.OnPreviewUnlockWithAds",
                                   &list, &CharacterSelect::OnPreviewUnlockWithAds);
  Mark("InUse", ads->transform(), {24, 24}, PanelColours::kInUseMark)->transform()->set_localPosition({60, 16, 0});
  list.gButtonUnlockAds = ads->gameObject();
  engine::Button* coins = ListButton("UnlockCoin", panel, {0, y}, "Unlock", "CharacterSelect.OnUnlockWithCoin",
                                     &list, &CharacterSelect::OnUnlockWithCoin);
  list.tCoinNumber = engine::NewLabel("Price", coins->transform(), {60, 30}, {50, 0}, "", 18);
  list.gButtonUnlockCoin = coins->gameObject();
  for (const auto& button : {list.gButtonUse, list.gButtonUnlockAds, list.gButtonUnlockCoin}) button->SetActive(false);
}

// A cell's lock cover and in-use dot, the dot at its corner.
void CoverCell(CharacterSelectCell& cell, Vec2 size, Vec2 inUseSize, Vec2 inUseAt) {
  const PanelParts::CellCovers covers = PanelParts::AddCellCovers(*cell.gameObject(), size, inUseSize, inUseAt);
  cell.gLock = covers.lock;
  cell.gInUse = covers.inUse;
}

// The map cell template: kept inactive beside the strip, never under it, so
// the strip's first child is always the default map's cell.
GameObject* BuildMapCell(Transform* parent) {
  GameObject* root = engine::NewUIObject("MapCellTemplate", parent, kCellSize);
  auto* cell = root->AddComponent<MapSelectCell>();
  cell->gSelect = PanelParts::AddSelectFrame(*root, kCellSize, PanelColours::kCell);
  cell->image = engine::NewUIObject("Icon", root->transform(), {100, 100}, {0, 25})->AddComponent<engine::Image>();
  engine::NewLabel("Label", root->transform(), {140, 70}, {0, -45}, "", 16);
  CoverCell(*cell, kCellSize, {30, 30}, {55, 65});
  auto* button = root->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener("CharacterSelectCell.OnClick", static_cast<CharacterSelectCell*>(cell),
                                        &CharacterSelectCell::OnClick);
  cell->coin = CustomisationView::kMapPrice;
  cell->canUnlockByAds = true;
  cell->characterName = "Stage";
  cell->characterDescription = "Play your next songs on this stage!";
  root->SetActive(false);
  return root;
}

MapSelect* BuildMapList(Transform* lists, GameObject* buttons, Transform* previewHolder) {
  auto* maps = BuildListPanel<MapSelect>("MapList", "Maps", lists, buttons);
  Transform* panel = maps->transform();
  maps->selectId = std::string(MapSelect::kSelectId);
  maps->prefabFolder = "maps";
  maps->listSpriteDefault = {std::string(MapSelect::kDefaultMapId)};
  maps->customScale = 0.4f;
  // Its own holder: a new selection empties the holder, which must not take
  // the other lists' previews with it.
  maps->tCharacterShow = GameObject::New("MapListPreview", previewHolder)->transform();
  maps->tCharacterShow->gameObject()->SetActive(false);

  auto* load = maps->tParentIcon->gameObject()->AddComponent<MapSelectListLoad>();
  load->BGSelect = engine::Ref<CharacterSelect>(maps);
  load->prefab = BuildMapCell(panel);

  maps->tName = engine::NewLabel("Name", panel, {500, 36}, {0, -10}, "", 24);
  maps->tDescription = engine::NewLabel("Description", panel, {500, 36}, {0, -45}, "", 18);
  maps->guideText = engine::NewLabel("Guide", panel, {500, 30}, {0, -75}, "", 18);

  AddPreviewButtons(*maps, panel, -130);
  engine::Button* preview =
      engine::NewButton("Preview", panel, {150, 56}, {190, -130}, PanelColours::kButton, "Preview", 22);
  preview->onClick.AddPersistentListener("MapSelect.PreviewMap", maps, &MapSelect::PreviewMap);
  maps->buttonPreview = preview->gameObject();
  preview->gameObject()->SetActive(false);

  // Over the upper half, where the stage appears once it is loaded.
  GameObject* container = PanelParts::NewPanel("PreviewPanel", panel, {300, 220}, {0, 480}, kPanelColour);
  maps->iconChar = engine::NewUIObject("Icon", container->transform(), {120, 120}, {0, 40})->AddComponent<engine::Image>();
  maps->textInfo = engine::NewLabel("Info", container->transform(), {280, 80}, {0, -60}, "", 18);
  container->SetActive(false);
  maps->previewContainer = container;
  return maps;
}

// A song row: the cell's caption and icon, its three marks, its button.
SongSelectCellView* BuildSongRow(Transform* parent) {
  GameObject* row = engine::NewUIObject("SongRow", parent, {540, ListSongSelectController::kRowHeight});
  auto* rowView = row->AddComponent<SongSelectCellView>();
  const Vec2 cellSize{520, ListSongSelectController::kRowHeight - 20};
  GameObject* go = engine::NewUIObject("Cell", row->transform(), cellSize);
  auto* cell = go->AddComponent<SongSelectCell>();
  cell->gSelect = PanelParts::AddSelectFrame(*go, cellSize, PanelColours::kCell);
  cell->image = engine::NewUIObject("Icon", go->transform(), {120, 120}, {-180, 0})->AddComponent<engine::Image>();
  cell->text = engine::NewLabel("Caption", go->transform(), {320, 160}, {60, 0}, "", 24);
  CoverCell(*cell, cellSize, {36, 36}, {230, 100});
  go->AddComponent<engine::Button>()->onClick.AddPersistentListener(
      "CharacterSelectCell.OnClick", static_cast<CharacterSelectCell*>(cell), &CharacterSelectCell::OnClick);
  cell->coin = 0;
  cell->canUnlockByAds = true;
  cell->characterName = "Music";
  rowView->songSelectCell = cell;
  row->SetActive(false);
  return rowView;
}

// The song picker over the whole screen: its rows in the upper part, its
// texts and buttons below them.
ListSongSelectController* BuildSongList(Transform* lists, GameObject* buttons) {
  GameObject* panel = PanelParts::NewPanel("SongList", lists, {540, 960}, {}, kPanelColour);
  Transform* t = panel->transform();
  GameObject* box = engine::NewUIObject("ListSong", t, CustomisationView::kSongListSize, CustomisationView::kSongListPosition);
  engine::RecyclingListView* view = PanelParts::MakeRecyclingList(*box);

  auto* songs = panel->AddComponent<ListSongSelectController>();
  songs->selectId = "SONG-";
  songs->listSpriteDefault = {std::string(ListSongSelectController::kDefaultSongId)};
  songs->scroller = view;
  songs->cellView = BuildSongRow(t);
  songs->listDisable.emplace_back(buttons);
  songs->tName = engine::NewLabel("Name", t, {500, 36}, {0, -340}, "", 24);
  songs->tDescription = engine::NewLabel("Description", t, {500, 60}, {0, -380}, "", 18);
  AddPreviewButtons(*songs, t, -440);
  engine::NewButton("Close", t, {140, 56}, {190, -440}, PanelColours::kButton, "Close", 24)
      ->onClick.AddPersistentListener("CharacterSelect.Close", static_cast<CharacterSelect*>(songs),
                                      &CharacterSelect::Close);
  panel->SetActive(false);
  return songs;
}

// --- the character lists (heroes, companions, opponents) ---------------------

// One skin cell: icon, lock, selection and in-use marks, its button. Kept
// inactive beside the strip, so only built cells sit under it.
CharacterSelectCell* BuildCharacterCell(Transform* parent) {
  GameObject* root = engine::NewUIObject("CharacterCellTemplate", parent, kCellSize);
  auto* cell = root->AddComponent<CharacterSelectCell>();
  cell->gSelect = PanelParts::AddSelectFrame(*root, kCellSize, PanelColours::kCell);
  cell->image = engine::NewUIObject("Icon", root->transform(), {120, 120}, {0, 15})->AddComponent<engine::Image>();
  CoverCell(*cell, kCellSize, {30, 30}, {55, 65});
  root->AddComponent<engine::Button>()->onClick.AddPersistentListener(
      "CharacterSelectCell.OnClick", cell, &CharacterSelectCell::OnClick);
  cell->coin = 0;
  root->SetActive(false);
  return cell;
}

// A character list panel named after its role ("ListIconCharacter",
// "ListIconGF", "ListIconOP"), its cell template, the avatar image and the
// voice button over the preview, the guide line and the three buttons.
CharacterResourceCollectionController* BuildCharacterList(const std::string& name, const std::string& title,
                                                          const std::string& selectId, const std::string& collection,
                                                          const std::string& defaultId, Transform* lists,
                                                          GameObject* buttons, Transform* previewHolder) {
  auto* list = BuildListPanel<CharacterResourceCollectionController>(name, title, lists, buttons);
  Transform* panel = list->transform();
  list->selectId = selectId;
  list->collectionResourcePath = "characters/collections/" + collection;
  list->listSpriteDefault = {defaultId};
  list->characterResourcePrefab = BuildCharacterCell(panel);
  list->tCharacterShow = GameObject::New(name + "Preview", previewHolder)->transform();
  list->tCharacterShow->set_localPosition({0, kCharacterPreviewY, 0});
  list->tCharacterShow->gameObject()->SetActive(false);
  GameObject* avatar = engine::NewUIObject("Avatar", panel, {220, 220}, {0, 400});
  list->imgCharacterAvatar = avatar->AddComponent<engine::Image>();
  avatar->SetActive(false);
  list->tName = engine::NewLabel("Name", panel, {500, 36}, {0, -10}, "", 24);
  list->guideText = engine::NewLabel("Guide", panel, {500, 30}, {0, -75}, "", 18);
  AddPreviewButtons(*list, panel, -130);
  engine::Button* voice = engine::NewButton("Voice", panel, {120, 56}, {190, -130}, PanelColours::kButton, "Voice", 22);
  auto* toggle = voice->gameObject()->AddComponent<CharacterVoiceButton>();
  toggle->gEnable = Mark("On", voice->transform(), {20, 20}, PanelColours::kInUseMark);
  toggle->gDisable = Mark("Off", voice->transform(), {20, 20}, PanelColours::kCellLock);
  voice->onClick.AddPersistentListener("CharacterVoiceButton.OnTogged", toggle, &CharacterVoiceButton::OnTogged);
  list->gButtonVoice = voice->gameObject();
  voice->gameObject()->SetActive(false);
  return list;
}

// The three lists; the hero list is the view's `listHeroes`, the two
// others open from the view's "Companions" and "Opponents".
struct CharacterLists {
  CharacterSelect* companions;
  CharacterSelect* opponents;
};
CharacterLists BuildCharacterLists(SelectCharacterViewUI& view, Transform* lists, GameObject* buttons,
                                   Transform* previewHolder) {
  view.listHeroes = BuildCharacterList("ListIconCharacter", "Heroes", "", "heroes", "default-bf", lists, buttons,
                                       previewHolder);
  return {BuildCharacterList("ListIconGF", "Companions", "GF-", "companions", "default-gf", lists, buttons,
                             previewHolder),
          BuildCharacterList("ListIconOP", "Opponents", "OP-", "opponents", "default-op", lists, buttons,
                             previewHolder)};
}

// --- the looks lists (note themes, health bars) -------------------------------

// A looks cell of `Cell`: icon, the three marks, its button; kept inactive
// beside the strip.
template <class Cell>
Cell* BuildLooksCell(const std::string& name, Transform* parent) {
  GameObject* root = engine::NewUIObject(name, parent, kCellSize);
  auto* cell = root->AddComponent<Cell>();
  cell->gSelect = PanelParts::AddSelectFrame(*root, kCellSize, PanelColours::kCell);
  cell->image = engine::NewUIObject("Icon", root->transform(), {100, 100}, {0, 15})->AddComponent<engine::Image>();
  CoverCell(*cell, kCellSize, {30, 30}, {55, 65});
  root->AddComponent<engine::Button>()->onClick.AddPersistentListener(
      "CharacterSelectCell.OnClick", static_cast<CharacterSelectCell*>(cell), &CharacterSelectCell::OnClick);
  cell->coin = 0;
  root->SetActive(false);
  return cell;
}

// "ColorPicker": the sliders "R", "G" and "B", 0 to 1 each.
ColorPicker* BuildColorPicker(Transform* panel) {
  GameObject* root = engine::NewUIObject("ColorPicker", panel, {500, 120}, {0, -45});
  auto* picker = root->AddComponent<ColorPicker>();
  const std::pair<const char*, Color> channels[] = {
      {"R", {1, 0.3f, 0.3f, 1}}, {"G", {0.3f, 1, 0.3f, 1}}, {"B", {0.3f, 0.5f, 1, 1}}};
  float y = 40;
  for (const auto& [name, colour] : channels) {
    GameObject* track = engine::NewUIObject(name, root->transform(), {400, 24}, {20, y});
    track->AddComponent<engine::Image>()->color = {0.25f, 0.25f, 0.3f, 1};
    auto* slider = track->AddComponent<engine::Slider>();
    GameObject* fill = engine::NewUIObject("Fill", track->transform(), {0, 0});
    fill->AddComponent<engine::Image>()->color = colour;
    slider->fillRect = fill->rectTransform();
    GameObject* handle = engine::NewUIObject("Handle", track->transform(), {20, 32});
    handle->AddComponent<engine::Image>()->color = {1, 1, 1, 1};
    slider->handleRect = handle->rectTransform();
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->set_value(1);
    engine::NewLabel("Label", root->transform(), {40, 24}, {-220, y}, name, 20);
    (std::string(name) == "R" ? picker->rSlider : std::string(name) == "G" ? picker->gSlider : picker->bSlider) =
        engine::Ref<engine::Slider>(slider);
    y -= 40;
  }
  picker->WireSliders();
  root->SetActive(false);
  return picker;
}

// "ListNotes": the note themes, their preview in the world holder, the
// colour picker and the event hint.
ListNoteSelect* BuildNoteList(Transform* lists, GameObject* buttons, Transform* previewHolder) {
  auto* notes = BuildListPanel<ListNoteSelect>("ListNotes", "Notes", lists, buttons);
  Transform* panel = notes->transform();
  notes->selectId = "NOTE-";
  notes->prefabFolder = "notes";
  notes->listSpriteDefault = {std::string(ListNoteSelect::kDefaultNoteId)};
  notes->noteResourcePrefab = BuildLooksCell<CharacterSelectCell>("NoteCellTemplate", panel);
  notes->tCharacterShow = GameObject::New("ListNotesPreview", previewHolder)->transform();
  notes->tCharacterShow->gameObject()->SetActive(false);
  notes->colorPicker = BuildColorPicker(panel);
  notes->guideText = engine::NewLabel("Guide", panel, {500, 30}, {0, -100}, "", 18);
  AddPreviewButtons(*notes, panel, -130);
  return notes;
}

// "ListHealthBars": the health-bar skins, each cell a live copy of its bar;
// the preview and the locked icon stand over the upper half.
CustomObjectListController* BuildHealthBarList(Transform* lists, GameObject* buttons) {
  auto* bars = BuildListPanel<CustomObjectListController>("ListHealthBars", "Health bars", lists, buttons);
  Transform* panel = bars->transform();
  bars->selectId = "healthbar-";
  bars->collectionResourcePath = std::string(CustomObjectCollectionManager::kHealthBarsCollectionPath);
  bars->listSpriteDefault = {"default-health-bar"};
  bars->characterResourcePrefab = BuildLooksCell<HealthBarSelectCell>("HealthBarCellTemplate", panel);
  GameObject* preview = engine::NewUIObject("ListHealthBarsPreview", panel, {500, 120}, {0, 420});
  bars->tCharacterShow = preview->transform();
  preview->SetActive(false);
  GameObject* avatar = engine::NewUIObject("Avatar", panel, {160, 160}, {0, 420});
  bars->imgCharacterAvatar = avatar->AddComponent<engine::Image>();
  avatar->SetActive(false);
  bars->guideText = engine::NewLabel("Guide", panel, {500, 30}, {0, -75}, "", 18);
  AddPreviewButtons(*bars, panel, -130);
  return bars;
}

// The view's own buttons: a column under its title, Close at the bottom.
class ButtonColumn {
 public:
  explicit ButtonColumn(Transform* panel) : panel_(panel) {}
  engine::Button* Add(const std::string& name, const std::string& caption) {
    engine::Button* button = engine::NewButton(name, panel_, {280, 60}, {0, y_}, PanelColours::kButton, caption, 26);
    y_ -= kStep;
    return button;
  }

 private:
  static constexpr float kStep = 72;
  Transform* panel_;
  float y_ = 300;
};

}  // namespace

SelectCharacterViewUI* CustomisationView::Build(Transform* canvas) {
  // The view takes every touch over the screen: what lies under it waits
  // until its Close, also where the view itself draws nothing (the world
  // previews show through above a list).
  GameObject* root = engine::NewUIObject("CustomisationView", canvas, {540, 960});
  root->AddComponent<engine::Image>()->color = Color::Clear();
  auto* view = root->AddComponent<SelectCharacterViewUI>();

  GameObject* previewHolder = GameObject::New("MapPreview");
  previewHolder->transform()->set_localPosition({0, 2.2f, 0});

  GameObject* buttons = PanelParts::NewPanel("Buttons", root->transform(), {540, 960}, {}, kPanelColour);
  engine::NewLabel("Title", buttons->transform(), {400, 60}, {0, 400}, "Customise", 38);
  GameObject* lists = engine::NewUIObject("Lists", root->transform(), {540, 960});
  auto* display = lists->AddComponent<ObjectDisplayController>();
  view->objectDisplayController = display;
  view->listSongs = BuildSongList(lists->transform(), buttons);
  view->listMaps = BuildMapList(lists->transform(), buttons, previewHolder->transform());
  view->listNotes = BuildNoteList(lists->transform(), buttons, previewHolder->transform());
  const CharacterLists characters = BuildCharacterLists(*view, lists->transform(), buttons, previewHolder->transform());
  view->listHealthBars = BuildHealthBarList(lists->transform(), buttons);
  WeaponSelect* weapons = WeaponSelectPanel::Build(root->transform());

  struct Entry {
    const char* name;
    const char* caption;
    const char* action;
    void (SelectCharacterViewUI::*open)();
  };
  using V = SelectCharacterViewUI;
  const Entry entries[] = {
      {"Songs", "Songs", "SelectCharacterViewUI.OpenListSongs", &V::OpenListSongs},
      {"Maps", "Maps", "SelectCharacterViewUI.OpenListMaps", &V::OpenListMaps},
      {"Notes", "Notes", "SelectCharacterViewUI.OpenListNotes", &V::OpenListNotes},
      {"HealthBars", "Health bars", "SelectCharacterViewUI.OpenListHealthBars", &V::OpenListHealthBars},
      {"Heroes", "Heroes", "SelectCharacterViewUI.OpenListHeroes", &V::OpenListHeroes},
  };
  ButtonColumn column(buttons->transform());
  for (const Entry& entry : entries)
    column.Add(entry.name, entry.caption)->onClick.AddPersistentListener(entry.action, view, entry.open);
  const auto open = static_cast<void (CharacterSelect::*)()>(&CharacterSelect::Open);
  column.Add("Companions", "Companions")
      ->onClick.AddPersistentListener("CharacterSelect.Open", characters.companions, open);
  column.Add("Opponents", "Opponents")
      ->onClick.AddPersistentListener("CharacterSelect.Open", characters.opponents, open);
  column.Add("Weapons", "Weapons")->onClick.AddPersistentListener("WeaponSelect.Open", weapons, &WeaponSelect::Open);
  engine::Button* close =
      engine::NewButton("Close", buttons->transform(), {160, 56}, {0, -330}, PanelColours::kButton, "Close", 24);
  close->onClick.AddPersistentListener("ObjectDisplayController.Hide", display, &ObjectDisplayController::Hide);
  close->onClick.AddPersistentListener("GameObject.SetActive", root, &GameObject::SetActive, false);
  CoinView::Build(root->transform(), kCoinViewPosition);

  root->SetActive(false);
  return view;
}
