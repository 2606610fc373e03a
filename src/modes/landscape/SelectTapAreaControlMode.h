#pragma once
// SelectTapAreaControlMode: the tap-area layout chooser of the landscape
// song list. A landscape cell opens it (Show) instead of starting its song;
// the player picks layout 1 (the first lane set is the player's) or layout
// 2 (the second) and starts the song with Play, which hands back to the
// cell (GameLandscapeSongUI::StartPlaySong).
//
// The choice is LevelController::isSelectTapArea1 (true = layout 1), not a
// field here: it lasts for the process (every start of the app begins with
// layout 1) and only this popup writes it. The highlight is painted from it
// once before the first frame and repainted only when a layout button
// changes it: the chosen layout's four arrows white and its button green,
// the other layout's arrows dimmed and its button white. Pressing the
// layout already chosen repaints nothing.
//
// The popup registers itself in `ins` when it is created; `container`, the
// visible part, stays hidden until Show. Play does not hide it: the game's
// start covers the screen with the loading overlay and leaves the scene.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SongUI;

class SelectTapAreaControlMode : public engine::Component {
  ENGINE_COMPONENT(SelectTapAreaControlMode)

 public:
  static constexpr engine::Color kDimColor{0.32156864f, 0.3137255f, 0.3137255f, 1};
  static constexpr engine::Color kSelectedButtonColor{0, 1, 0.10980392f, 1};

  static inline engine::Ref<SelectTapAreaControlMode> ins;

  engine::Ref<engine::GameObject> container;
  // left, down, up, right of each layout.
  engine::Ref<engine::Image> left1, down1, up1, right1;
  engine::Ref<engine::Image> left2, down2, up2, right2;
  engine::Ref<engine::Image> imageButtonControl1, imageButtonControl2;
  engine::Ref<SongUI> currentSongUI;

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Show(SongUI& cell);
  void Hide();
  void OnSelectControlMode1();
  void OnSelectControlMode2();
  void OnPlaySong();
  void UpdateHighlight(bool isLayout1);
};
