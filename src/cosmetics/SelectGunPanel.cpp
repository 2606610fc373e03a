/*
 * Builds the gun panel in code and binds its buttons to a SelectGunController. Build makes the
 * opener first, then the panel, and hands the controller its config, container, guide text and
 * select button. No gun model is made here: the panel is left inactive, and the opener's first
 * click reaches Show, which loads them.
 */
#include "cosmetics/SelectGunPanel.h"

#include "cosmetics/GunsConfig.h"
#include "cosmetics/SelectGunController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr float kModelScale = 1.5f;

}  // namespace

SelectGunController* SelectGunPanel::Build(Transform* root) {
  // Made first, so the open panel draws over it.
  engine::Button* open =
      engine::NewButton("Guns", root, {90, 60}, kGunsButtonPosition, PanelColours::kButton, "Guns", 22);
  GameObject* panel = PanelParts::NewPanel("GunSelect", root, {540, 960}, {}, PanelColours::kGearPage);
  auto* guns = panel->AddComponent<SelectGunController>();
  Transform* t = panel->transform();
  guns->gunsConfig = GunsConfig::Load();
  engine::NewLabel("Title", t, {400, 50}, {0, 400}, "Guns", 32);
  GameObject* holder = engine::NewUIObject("Stage", t, {400, 300}, {0, 120});
  // The enlargement sits on the stage because LoadGuns resets every copy's own scale to 1. Through
  // its parent the 260 by 160 container covers 390 by 240 in the panel's units.
  holder->transform()->set_localScale({kModelScale, kModelScale, 1});
  guns->container = engine::NewUIObject("Container", holder->transform(), {260, 160})->transform();
  // The label starts empty; ShowChoice writes its text once a gun is displayed.
  guns->guideText = engine::NewLabel("Guide", t, {500, 40}, {0, -120}, "", 24);
  engine::NewButton("Previous", t, {120, 60}, {-190, -200}, PanelColours::kButton, "<", 30)
      ->onClick.AddPersistentListener("SelectGunController.PrevGun", guns, &SelectGunController::PrevGun);
  engine::NewButton("Next", t, {120, 60}, {190, -200}, PanelColours::kButton, ">", 30)
      ->onClick.AddPersistentListener("SelectGunController.NextGun", guns, &SelectGunController::NextGun);
  engine::Button* select = engine::NewButton("Select", t, {180, 60}, {0, -200}, PanelColours::kButton, "Watch ad", 24);
  select->onClick.AddPersistentListener("SelectGunController.SelectGun", guns, &SelectGunController::SelectGun);
  guns->btnSelectGun = select->gameObject();
  engine::NewButton("Close", t, {160, 60}, {0, -320}, PanelColours::kButton, "Close", 24)
      ->onClick.AddPersistentListener("SelectGunController.Hide", guns, &SelectGunController::Hide);
  // Hidden only after everything is wired. The opener is a child of root, not of the panel, so it
  // stays active to call Show.
  panel->SetActive(false);

  open->onClick.AddPersistentListener("SelectGunController.Show", guns, &SelectGunController::Show);
  return guns;
}
