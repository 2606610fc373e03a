#pragma once
// MusicTimeBar: the song's progress in the HUD: a slider over the played
// range, the time left ("00:00" until play starts, then CommonUtils'
// duration text of the seconds left, rounded up), the played seconds to
// one decimal (truncated) and a skip button, the last two hidden before the
// first frame. It updates only while the running game is PLAYING and its
// song player has a clip, so it freezes in pauses and after the song. The
// skip button moves only the audio, by `timeSkip` seconds: the chart cursor
// and the notes on screen stay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class MusicTimeBar : public engine::Component {
  ENGINE_COMPONENT(MusicTimeBar)

 public:
  static constexpr const char* kNoTime = "00:00";

  engine::Ref<engine::Slider> sliderTime;
  engine::Ref<engine::Text> txtTimeLeft;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> buttonSkipTime;
  float timeSkip = 10;

  void Start() override;
  void Update() override;
  void OnBtnSkipTimeClick();

  void RemapReferences(const engine::CloneMap& map) override;
};
