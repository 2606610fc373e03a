#pragma once
// CharacterTestInput: the touch input both character-test controllers
// share. A press anywhere takes the player's next pending note, whatever
// its lane; the controller then rates it (TryTouchBox), holds it and may
// move the song on to it (JumpAhead). Each controller owns one, which keeps
// the candidate lists between frames so a touch frame allocates nothing
// once they have grown.
//
// HandleTouch(game), one frame (nothing in bot play, where the notes play
// themselves and play never waits, nor without a camera):
// - fingers (a mobile platform): none down empties the held list
//   (touchList). Each touch i of the platform's list is finger i; its
//   position is (world x, |local y of the notes container - world y|, 0).
//   Began: the first of getBoxTouched(position, false, false, i) is pressed
//   (the controller's PressPitch first, where it has one), joins the held
//   list, takes the finger's index and may jump ahead. Moved or stationary:
//   every note of getBoxTouched(position, true, false, i) is held
//   (HandleLongTouch). Ended or cancelled: every note of getBoxTouched(
//   position, false, true, i) is released (HandleTouchEnd).
// - the mouse (anywhere else) is finger 0, measured against the container's
//   world y: a press as a began touch without the finger's index, a held
//   button as a moved touch, a release lets go of the first held note only.
// - last, the controller's PauseOnPassedNote.
//
// Collect: the candidates of one finger, in the pools' walk order
// (ForEachBoxCandidate): a press or release looks at the short pool, every
// tagged pool and the long pool, a hold at the pools `held` names. A note
// counts when it is the player's, no other finger owns it (touchIndex -1 or
// this finger's), and, in the long pool, its touch has not ended and it is
// touched for a release; in the other pools, it is touched exactly for a
// release. The list is ordered by `order`: the note's local height in the
// container (lowest first) or its spawn count (boxID, smallest first);
// equal keys keep the walk order. (std::sort over the key and the walk
// position: the stable order without the buffer std::stable_sort takes.)
//
// PauseOnPassedNote(game, margin): outside PREPARING, PAUSE and
// PAUSE_TUTORIAL, the first untouched player note of the short or the long
// pool (tagged notes never wait) with IsBoxOverLine(note, margin) pauses
// play (PauseTutorial, which acts only from PLAYING).
#include <cmath>
#include <vector>

#include "app/LevelController.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"

class CharacterTestInput {
 public:
  enum class Order { ByHeight, BySpawn };
  enum class HeldPools { LongPools, DefaultLongPool };

  const std::vector<engine::Ref<BoxBase>>& Collect(const GameController& game, bool isHold, bool isRelease,
                                                   int touchIndex, Order order, HeldPools held);
  static void PauseOnPassedNote(GameController& game, float margin);

  template <class Controller>
  static void HandleTouch(Controller& game);

 private:
  struct Candidate {
    engine::Ref<BoxBase> box;
    double key = 0;
    int walk = 0;
  };
  template <class Controller>
  static void HandleFingers(Controller& game);
  template <class Controller>
  static void HandleMouse(Controller& game);
  template <class Controller>
  static void Press(Controller& game, engine::Vec3 position, engine::Vec2 point, int finger, bool ownsFinger);
  template <class Controller>
  static void Hold(Controller& game, engine::Vec3 position, int finger);

  std::vector<Candidate> candidates_;
  std::vector<engine::Ref<BoxBase>> found_;
};

template <class Controller>
void CharacterTestInput::HandleTouch(Controller& game) {
  if (LevelController::ins && LevelController::ins->isBotPlay) return;
  if (!game.mainCamera) return;
  if (engine::Application::isMobilePlatform()) {
    HandleFingers(game);
  } else {
    HandleMouse(game);
  }
  game.PauseOnPassedNote();
}

template <class Controller>
void CharacterTestInput::HandleFingers(Controller& game) {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  if (touches.empty()) {
    game.touchList.clear();
    return;
  }
  const float containerY = game.boxsContainer ? game.boxsContainer->transform()->localPosition().y : 0.0f;
  for (size_t i = 0; i < touches.size(); ++i) {
    const int finger = static_cast<int>(i);
    const engine::Touch& touch = touches[i];
    const engine::Vec3 w = game.mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    const engine::Vec3 position{w.x, std::fabs(containerY - w.y), 0};
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        Press(game, position, {w.x, w.y}, finger, true);
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        Hold(game, position, finger);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled: {
        const std::vector<engine::Ref<BoxBase>>& released = game.getBoxTouched(position, false, true, finger);
        for (size_t k = 0; k < released.size(); ++k) {
          const engine::Ref<BoxBase> box = released[k];
          if (box) game.HandleTouchEnd(box.get(), finger);
        }
        break;
      }
    }
  }
}

template <class Controller>
void CharacterTestInput::HandleMouse(Controller& game) {
  const bool down = engine::Input::GetMouseButtonDown(0);
  const bool held = engine::Input::GetMouseButton(0);
  const bool up = engine::Input::GetMouseButtonUp(0);
  if (!down && !held && !up) return;
  const engine::Vec2 screen = engine::Input::mousePosition();
  const engine::Vec3 w = game.mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  const float containerY = game.boxsContainer ? game.boxsContainer->transform()->position().y : 0.0f;
  const engine::Vec3 position{w.x, std::fabs(containerY - w.y), 0};
  if (down) Press(game, position, {w.x, w.y}, 0, false);
  if (held) Hold(game, position, 0);
  if (up && !game.touchList.empty()) {
    const engine::Ref<BoxBase> first = game.touchList.front();
    if (first) game.HandleTouchEnd(first.get(), 0);
  }
}

template <class Controller>
void CharacterTestInput::Press(Controller& game, engine::Vec3 position, engine::Vec2 point, int finger,
                               bool ownsFinger) {
  const std::vector<engine::Ref<BoxBase>>& found = game.getBoxTouched(position, false, false, finger);
  if (found.empty() || !found.front()) return;
  const engine::Ref<BoxBase> note = found.front();
  if constexpr (requires { game.PressPitch(*note, point.x); }) game.PressPitch(*note, point.x);
  game.TryTouchBox(note.get(), 0, position, point);
  if (!note) return;
  game.touchList.push_back(note);
  if (ownsFinger) note->touchIndex = finger;
  game.JumpAhead(*note);
}

template <class Controller>
void CharacterTestInput::Hold(Controller& game, engine::Vec3 position, int finger) {
  const std::vector<engine::Ref<BoxBase>>& held = game.getBoxTouched(position, true, false, finger);
  for (size_t k = 0; k < held.size(); ++k) {
    const engine::Ref<BoxBase> box = held[k];
    if (box) game.HandleLongTouch(box.get(), finger, position);
  }
}
