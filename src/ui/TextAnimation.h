#pragma once
// TextAnimation: shows a line of text on a label, typed in or at once, and
// can clear it a fixed time after it is complete.
//
// Play(text) activates the component's object, stops a pending clear, then
// either types the text in with the engine's typing tween (rich-text tags
// stay whole and never show in part; the tween lasts the text's length in
// characters, markup included, x 0.05 s, with the tweening library's
// default ease) or writes it at once. Once the text is complete and
// autoHideWhenFinish is on, the label is emptied at once when
// timeDisplayBeforeHide is 0, else after that many seconds of game time.
//
// An earlier typing tween is not stopped: it runs on to its own end, both
// write the label meanwhile, and each completion schedules a clear. The
// delayed clear is a DelayUtil routine hosted by this component, so it ends
// with the component's object (deactivated or destroyed) and is stopped by
// the next Play. Clearing only empties the label; the object stays active.
// Without a label, Play logs one warning and shows nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class TextAnimation : public engine::Component {
  ENGINE_COMPONENT(TextAnimation)

 public:
  static constexpr float kSecondsPerCharacter = 0.05f;

  engine::Ref<engine::Text> textUI;
  bool isPlayAnimation = true;     // type the text in; false writes it at once
  bool autoHideWhenFinish = true;  // clear the label after the text is complete
  int timeDisplayBeforeHide = 0;   // seconds the complete text stays; 0 clears at once

  void Play(const std::string& text);
  // The typing tween's completion.
  void OnRevealComplete();
  void ClearText();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ScheduleClear();
  engine::RoutineHandle hideRoutine;  // the pending clear, if any
};
