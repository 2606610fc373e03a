/*
 * Builds the weapon panel as a tree of UI objects and wires it to one WeaponSelect component. A
 * constant table supplies the weapons; BuildCell turns a row into a cell with its model, marks,
 * price and click listener, and BuildStrip puts the cells in a scrolling strip. Build creates the
 * WeaponSelect before anything else on the panel, because the cells and button listeners need its
 * pointer, and then fills its fields as the parts come into being. The panel is switched off last
 * and returned ready to be opened.
 */
#include "cosmetics/WeaponSelectPanel.h"

#include <string>

#include "cosmetics/PlayerProperty.h"
#include "cosmetics/WeaponProperty.h"
#include "cosmetics/WeaponSelect.h"
#include "cosmetics/WeaponSelectCell.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"
#include "ui/PanelLayout.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

const Color kSteel{0.75f, 0.78f, 0.82f, 1};
const Color kWood{0.5f, 0.32f, 0.18f, 1};
const Color kDark{0.2f, 0.2f, 0.24f, 1};
// The strip takes its height from this too: the content is 170 high and the masked box around it
// 170 + 20 = 190.
constexpr Vec2 kCellSize{150, 170};

GameObject* Rect(const std::string& name, Transform* parent, Vec2 size, Vec2 at, Color colour) {
  return PanelParts::NewPicture(name, parent, size, at, colour)->gameObject();
}

// One weapon's model, drawn at cell size; how it sits in a hand is its
// WeaponProperty.
struct Weapon {
  // Becomes the name of the model object, from which WeaponSelectCell.GetId reads it back, and is
  // also the key for the display name.
  const char* id;
  // Copied to the cell's coin, so 0 here means the weapon is unlocked by an ad and a positive
  // number is its price.
  int coin;
  const char* description;
  float scale;
  // Stored in WeaponProperty only; the model in the cell is placed by BuildCell and does not use
  // them.
  Vec3 position, rotation;
  void (*draw)(Transform*);
};

void DrawGun(Transform* model) {
  Rect("Body", model, {70, 30}, {0, 8}, kDark);
  Rect("Barrel", model, {40, 12}, {55, 14}, kSteel);
  Rect("Grip", model, {20, 40}, {-18, -20}, kWood);
}
void DrawSword(Transform* model) {
  Rect("Blade", model, {14, 100}, {0, 20}, kSteel);
  Rect("Guard", model, {50, 10}, {0, -35}, kDark);
  Rect("Hilt", model, {12, 30}, {0, -55}, kWood);
}
void DrawAxe(Transform* model) {
  Rect("Handle", model, {12, 110}, {0, -5}, kWood);
  Rect("Head", model, {50, 40}, {22, 35}, kSteel);
}

// Row order is cell order in the strip, and a new row is enough to add a cell. The id of one row
// has to stay equal to kDefaultWeapon, which Build puts in listDefault.
const Weapon kWeapons[] = {
    {"gun-a", 0, "A light gun for quick hands.", 1.0f, {60, -20, 0}, {0, 0, 0}, DrawGun},
    {"long-sword", 0, "A long blade with a long reach.", 1.2f, {55, 10, 0}, {0, 0, -30}, DrawSword},
    {"axe", WeaponSelectPanel::kAxePrice, "A heavy axe for heavy songs.", 1.1f, {55, 0, 0}, {0, 0, -15}, DrawAxe},
};

void BuildCell(const Weapon& weapon, Transform* content, WeaponSelect* panel) {
  GameObject* root = engine::NewUIObject(std::string("Cell-") + weapon.id, content, kCellSize);
  auto* cell = root->AddComponent<WeaponSelectCell>();
  cell->gSelect = PanelParts::AddSelectFrame(*root, kCellSize, PanelColours::kCell);
  // The model carries the bare id, while the cell's root has the "Cell-" prefix: for the axe,
  // "Cell-axe" holds "axe", and GetId returns "axe". A prefix or suffix here would change the
  // weapon's id.
  GameObject* model = engine::NewUIObject(weapon.id, root->transform(), {120, 120}, {0, 10});
  auto* property = model->AddComponent<WeaponProperty>();
  property->scale = weapon.scale;
  property->offsetPosition = weapon.position;
  property->offsetRotation = weapon.rotation;
  property->description = weapon.description;
  weapon.draw(model->transform());
  engine::NewLabel("Label", root->transform(), {140, 30}, {0, -65}, WeaponProperty::DisplayName(weapon.id), 16);
  const PanelParts::CellCovers covers = PanelParts::AddCellCovers(*root, kCellSize, {30, 30}, {55, 65});
  cell->gLock = covers.lock;
  cell->gInUse = covers.inUse;
  cell->coin = weapon.coin;
  // Gives the cell its panel and model; until then OnClick does nothing and GetId has no model to
  // read.
  cell->Init(panel, model);
  root->AddComponent<engine::Button>()->onClick.AddPersistentListener("WeaponSelectCell.OnClick", cell,
                                                                        &WeaponSelectCell::OnClick);
}

// The character that holds the shown weapon.
void BuildHero(Transform* show) {
  GameObject* hero = engine::NewUIObject("Hero", show, {120, 220});
  auto* player = hero->AddComponent<PlayerProperty>();
  player->scale = 1.0f;
  player->offsetPosition = {-30, 0, 0};
  Rect("Body", hero->transform(), {90, 130}, {0, -20}, Color{0.3f, 0.55f, 0.95f, 1});
  Rect("Head", hero->transform(), {70, 70}, {0, 80}, Color{0.98f, 0.84f, 0.7f, 1});
  Rect("Arm", hero->transform(), {70, 20}, {45, -10}, Color{0.98f, 0.84f, 0.7f, 1});
}

// Returns the scroll view and, on the way, sets tParentIcon to the object that holds the cells.
engine::ScrollRect* BuildStrip(Transform* panel, WeaponSelect* weapons) {
  GameObject* box = engine::NewUIObject("Cells", panel, {520, kCellSize.y + 20}, {0, -60});
  // Clips the cells to the box, so those scrolled past its edge are not drawn over the rest of the
  // panel.
  box->AddComponent<engine::RectMask2D>();
  auto* scroll = box->AddComponent<engine::ScrollRect>();
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  scroll->vertical = false;
  GameObject* content = engine::NewUIObject("Content", box->transform(), {520, kCellSize.y});
  PanelLayout::MakeCellStrip(*content, 10);
  scroll->content = content->rectTransform();
  weapons->tParentIcon = content->transform();
  for (const Weapon& weapon : kWeapons) BuildCell(weapon, content->transform(), weapons);
  return scroll;
}

// The buttons are 150 wide and stand at x -180, 0 and 180, which leaves gaps of 30 between
// neighbours.
engine::Button* PanelButton(const std::string& name, Transform* panel, Vec2 at, const std::string& caption) {
  return engine::NewButton(name, panel, {150, 56}, at, PanelColours::kButton, caption, 22);
}

}  // namespace

WeaponSelect* WeaponSelectPanel::Build(Transform* root) {
  GameObject* panel = PanelParts::NewPanel("WeaponSelect", root, {540, 960}, {}, PanelColours::kGearPage);
  auto* weapons = panel->AddComponent<WeaponSelect>();
  Transform* t = panel->transform();
  weapons->listDefault = {std::string(kDefaultWeapon)};
  engine::NewLabel("Title", t, {400, 50}, {0, 420}, "Weapons", 32);
  GameObject* show = engine::NewUIObject("WeaponShow", t, {300, 300}, {0, 200});
  BuildHero(show->transform());
  weapons->tWeaponShow = show->transform();
  weapons->scrollRect = BuildStrip(t, weapons);
  weapons->tName = engine::NewLabel("Name", t, {500, 36}, {0, 50}, "", 24);

  weapons->gButtonUse = PanelButton("Use", t, {-180, -220}, "Use")->gameObject();
  weapons->gButtonUse->GetComponent<engine::Button>()->onClick.AddPersistentListener(
      "WeaponSelect.OnPreviewUse", weapons, &WeaponSelect::OnPreviewUse);
  // Shares its position with the coin button below, so the two would overlap if both were active
  // at once.
  engine::Button* ads = PanelButton("UnlockAds", t, {0, -220}, "FREE");
  ads->onClick.AddPersistentListener("WeaponSelect.OnPreviewUnlockWithAds", weapons,
                                     &WeaponSelect::OnPreviewUnlockWithAds);
  weapons->gButtonUnlockAds = ads->gameObject();
  engine::Button* coins = PanelButton("UnlockCoin", t, {0, -220}, "Unlock");
  coins->onClick.AddPersistentListener("WeaponSelect.OnUnlockWithCoin", weapons, &WeaponSelect::OnUnlockWithCoin);
  // A child of the coin button, so the price is shown and hidden together with it.
  weapons->tCoinNumber = engine::NewLabel("Price", coins->transform(), {60, 30}, {50, 0}, "", 18);
  weapons->gButtonUnlockCoin = coins->gameObject();
  // The action buttons start hidden because no weapon has been chosen yet; Close is not in this
  // list and stays on.
  for (const auto& button : {weapons->gButtonUse, weapons->gButtonUnlockAds, weapons->gButtonUnlockCoin})
    button->SetActive(false);
  PanelButton("Close", t, {180, -220}, "Close")
      ->onClick.AddPersistentListener("WeaponSelect.Close", weapons, &WeaponSelect::Close);
  panel->SetActive(false);
  return weapons;
}
