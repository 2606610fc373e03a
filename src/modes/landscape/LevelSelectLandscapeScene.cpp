/*
 * Builds the landscape song list in code. Register ties Build to the scene's name; Build sets up
 * the list with landscape cells and then puts the layout chooser on the same canvas. While the
 * chooser's pictures are made, the popup's image references are filled in, so that it can recolour
 * them later, and its buttons are bound to its methods. Cells and chooser are not linked here: a
 * cell finds the popup through its static instance when a song is started.
 */
#include "modes/landscape/LevelSelectLandscapeScene.h"

#include <array>
#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/landscape/GameLandscapeSongUI.h"
#include "modes/landscape/SelectTapAreaControlMode.h"
#include "select/SongCellTemplates.h"
#include "select/SongListPopup.h"
#include "select/SongListScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr Color kScreenColour{0.12f, 0.1f, 0.2f, 1};
constexpr Color kOpponentStripColour{0.32f, 0.31f, 0.31f, 0.6f};
constexpr Color kArrowGlyphColour{0.1f, 0.1f, 0.15f, 1};
constexpr Vec2 kArrowSize{22, 22};
// Arrows 22 wide on a step of 25 leave gaps of 3, and four steps make a set 100 wide.
constexpr float kArrowStep = 25;
constexpr float kArrowRowY = -20;
// Half the pictured screen is 105 wide; a set centred at 54 covers 4 to 104, so it stays inside
// and clear of the middle.
constexpr float kSideX = 54;  // the centre of a lane set on the pictured screen

// Passed to the shared cell template as a function, so that the cell gets the class whose
// StartSong opens the chooser.
SongUI* AddLandscapeCell(GameObject& root) { return root.AddComponent<GameLandscapeSongUI>(); }

// A layout button: a little landscape screen with the player's arrows on
// `playerSide` (-1 left, 1 right) and the opponent's set as a dim strip.
engine::Button* LayoutButton(const std::string& name, Transform* parent, Vec2 at, float playerSide,
                             const std::string& caption, std::array<engine::Ref<engine::Image>*, 4> arrows,
                             engine::Ref<engine::Image>& buttonImage) {
  engine::Button* button = engine::NewButton(name, parent, LevelSelectLandscapeScene::kLayoutSize, at, Color::White(),
                                             "", 22);
  // Gives the popup the button's own image, which it tints to mark the chosen layout.
  buttonImage = button->gameObject()->GetComponent<engine::Image>();
  Transform* t = button->transform();
  engine::GameObject* screen = engine::NewUIObject("Screen", t, {210, 118}, {0, 20});
  screen->AddComponent<engine::Image>()->color = kScreenColour;
  // The negated side puts the strip opposite the player: a playerSide of -1 places it at x 54, and
  // 1 at x -54.
  engine::NewUIObject("Opponent", screen->transform(), {4 * kArrowStep, kArrowSize.y}, {-playerSide * kSideX, kArrowRowY})
      ->AddComponent<engine::Image>()
      ->color = kOpponentStripColour;
  // Names, glyphs and the caller's slots are matched by index, so all three must keep the same
  // order.
  static constexpr std::array<const char*, 4> kNames{"Left", "Down", "Up", "Right"};
  static constexpr std::array<const char*, 4> kGlyphs{"\xE2\x86\x90", "\xE2\x86\x93", "\xE2\x86\x91", "\xE2\x86\x92"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The offsets from the set's centre are -37.5, -12.5, 12.5 and 37.5; for a playerSide of -1
    // the arrows stand at x -91.5, -66.5, -41.5 and -16.5.
    const float x = playerSide * kSideX + (static_cast<float>(i) - 1.5f) * kArrowStep;
    engine::GameObject* arrow = engine::NewUIObject(kNames[i], screen->transform(), kArrowSize, {x, kArrowRowY});
    *arrows[i] = arrow->AddComponent<engine::Image>();
    // The glyph is a label of its own, so dimming the arrow's image leaves the glyph's colour
    // alone.
    engine::NewLabel("Glyph", arrow->transform(), kArrowSize, {}, kGlyphs[i], 16)->color = kArrowGlyphColour;
  }
  engine::NewLabel("Caption", t, {210, 36}, {0, -72}, caption, 22)->color = kArrowGlyphColour;
  return button;
}

// The chooser's two layout buttons, its play and close buttons.
void AddChooserControls(SelectTapAreaControlMode& popup, Transform* t) {
  using Scene = LevelSelectLandscapeScene;
  // The slots are addresses of the popup's fields, which LayoutButton fills directly. Swapping two
  // would make the highlight paint the wrong picture.
  LayoutButton("Layout1", t, Scene::kLayout1Position, -1, "You: left",
               {&popup.left1, &popup.down1, &popup.up1, &popup.right1}, popup.imageButtonControl1)
      ->onClick.AddPersistentListener("SelectTapAreaControlMode.OnSelectControlMode1", &popup,
                                      &SelectTapAreaControlMode::OnSelectControlMode1);
  LayoutButton("Layout2", t, Scene::kLayout2Position, 1, "You: right",
               {&popup.left2, &popup.down2, &popup.up2, &popup.right2}, popup.imageButtonControl2)
      ->onClick.AddPersistentListener("SelectTapAreaControlMode.OnSelectControlMode2", &popup,
                                      &SelectTapAreaControlMode::OnSelectControlMode2);
  SongListPopup::NewPlayButton(t, Scene::kPlayPosition)
      ->onClick.AddPersistentListener("SelectTapAreaControlMode.OnPlaySong", &popup,
                                      &SelectTapAreaControlMode::OnPlaySong);
  SongListPopup::NewCloseButton(t, Scene::kClosePosition)
      ->onClick.AddPersistentListener("SelectTapAreaControlMode.Hide", &popup, &SelectTapAreaControlMode::Hide);
}

}  // namespace

SongUI* LevelSelectLandscapeScene::BuildCell(Transform* parent, bool withSongOption) {
  // Cells are built for the falling mode; the rising one is chosen only in StartPlaySong.
  return SongCellTemplates::BuildSongCell(parent, GameMode::FreePlayLandscape, withSongOption, &AddLandscapeCell);
}

SelectTapAreaControlMode* LevelSelectLandscapeScene::BuildChooser(Transform* canvas) {
  return SongListPopup::Build<SelectTapAreaControlMode>(kPopupName, canvas, "Which lanes are yours?",
                                                        &AddChooserControls);
}

void LevelSelectLandscapeScene::Build() {
  SongListScene::Build(GameMode::FreePlayLandscape, kTitle,
                       {&LevelSelectLandscapeScene::BuildCell, &SongCellTemplates::BuildNoticeCell});
  // Follows the list's Build because the chooser needs its canvas; the returned transform is the
  // object to be ordered below the toasts.
  SongListPopup::AddBelowToasts([](Transform* canvas) { return BuildChooser(canvas)->transform(); });
}

void LevelSelectLandscapeScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT_LANDSCAPE), Build);
}
