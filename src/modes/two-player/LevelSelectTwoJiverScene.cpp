/*
 * Puts together the two-jiver song selection screen from the shared song list and popup builders.
 * What it adds is the cell component for this mode and a popup in which the player picks a side.
 * The popup's buttons call straight into TwoJiverSongUIDetail, which also receives the icon and
 * mark of each side, so the choice itself is handled there and not here.
 */
#include "modes/two-player/LevelSelectTwoJiverScene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/two-player/TwoJiverSongUI.h"
#include "modes/two-player/TwoJiverSongUIDetail.h"
#include "select/SongCellTemplates.h"
#include "select/SongListPopup.h"
#include "select/SongListScene.h"
#include "ui/PanelColours.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr Color kButtonColour = SongListPopup::kButtonColour;
constexpr Vec2 kSideSize{200, 200};

// Passed as a function pointer to the shared cell template, which thereby gets this mode's
// component without knowing its type.
SongUI* AddTwoJiverCell(GameObject& root) { return root.AddComponent<TwoJiverSongUI>(); }

// A side button: its icon, and the mark that shows while the side is chosen.
engine::Button* SideButton(const std::string& name, Transform* parent, Vec2 at, const std::string& caption,
                           engine::Ref<engine::Image>& icon, engine::Ref<GameObject>& mark) {
  engine::Button* button = engine::NewButton(name, parent, kSideSize, at, kButtonColour, "", 24);
  Transform* t = button->transform();
  // The mark is 216 by 216, 16 more than the button each way, so it can show around the edge.
  GameObject* selected = engine::NewUIObject("Selected", t, {kSideSize.x + 16, kSideSize.y + 16});
  selected->AddComponent<engine::Image>()->color = PanelColours::kSelectedMark;
  // Made the first child, ahead of the icon and caption added below, so that it does not lie over
  // them.
  selected->transform()->SetAsFirstSibling();
  mark = selected;
  // `icon` and `mark` are references to the popup's own fields. A side whose fields were not
  // filled here would leave the popup nothing to update.
  icon = engine::NewUIObject("Icon", t, {160, 160})->AddComponent<engine::Image>();
  // The button reaches 100 below its centre, so a 36 high caption centred at -125 starts 7 units
  // under it.
  engine::NewLabel("Caption", t, {200, 36}, {0, -125}, caption, 24);
  return button;
}

// The popup's two side buttons, its random, play and close buttons.
void AddSideControls(TwoJiverSongUIDetail& popup, Transform* t) {
  using Scene = LevelSelectTwoJiverScene;
  // Each side passes its own pair of fields together with its own handler. Keep the numbers
  // matched, or a tap on one side would act on the other's mark.
  SideButton("Side1", t, Scene::kSide1Position, "Side 1", popup.character1, popup.selectCharacter1)
      ->onClick.AddPersistentListener("TwoJiverSongUIDetail.SelectCharacter1", &popup,
                                      &TwoJiverSongUIDetail::SelectCharacter1);
  SideButton("Side2", t, Scene::kSide2Position, "Side 2", popup.character2, popup.selectCharacter2)
      ->onClick.AddPersistentListener("TwoJiverSongUIDetail.SelectCharacter2", &popup,
                                      &TwoJiverSongUIDetail::SelectCharacter2);
  engine::NewButton("Random", t, {200, 70}, Scene::kRandomPosition, kButtonColour, "Random", 26)
      ->onClick.AddPersistentListener("TwoJiverSongUIDetail.SelectRandomCharacter", &popup,
                                      &TwoJiverSongUIDetail::SelectRandomCharacter);
  SongListPopup::NewPlayButton(t, Scene::kPlayPosition)
      ->onClick.AddPersistentListener("TwoJiverSongUIDetail.PlaySong", &popup, &TwoJiverSongUIDetail::PlaySong);
  SongListPopup::NewCloseButton(t, Scene::kClosePosition)
      ->onClick.AddPersistentListener("TwoJiverSongUIDetail.Hide", &popup, &TwoJiverSongUIDetail::Hide);
}

}  // namespace

SongUI* LevelSelectTwoJiverScene::BuildCell(Transform* parent, bool withSongOption) {
  return SongCellTemplates::BuildSongCell(parent, GameMode::TwoJiver, withSongOption, &AddTwoJiverCell);
}

TwoJiverSongUIDetail* LevelSelectTwoJiverScene::BuildSidePopup(Transform* canvas) {
  // The callback adds the side controls to the frame that the shared popup builder makes, so only
  // the title and these controls are particular to this mode.
  return SongListPopup::Build<TwoJiverSongUIDetail>(kPopupName, canvas, "Who plays the song's character?",
                                                    &AddSideControls);
}
// Ties the scene's name to Build; this has to run before the scene is opened by that name.
void LevelSelectTwoJiverScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT_TWO_JIVER), Build);
}

void LevelSelectTwoJiverScene::Build() {
  SongListScene::Build(GameMode::TwoJiver, kTitle,
                       {&LevelSelectTwoJiverScene::BuildCell, &SongCellTemplates::BuildNoticeCell});
  // Added after the list scene has been built, and placed under the toasts so that messages stay
  // readable while the popup is open. The lambda turns the popup component into the transform the
  // helper works with.
  SongListPopup::AddBelowToasts([](Transform* canvas) { return BuildSidePopup(canvas)->transform(); });
}
