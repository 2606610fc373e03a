/*
 * Shows how far the song has got and lets a button jump ahead. Start puts the widgets in their
 * idle state and binds the button; Update then reads the music clock and rewrites whichever
 * widgets are set. Both the frame step and the button look the music up through GameStatic at each
 * use, so no reference to it is kept here.
 */
#include "gameplay/MusicTimeBar.h"

#include <cmath>
#include <sstream>

#include "app/GameStatic.h"
#include "catalogue/Song.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"
#include "util/CommonUtils.h"

namespace {

MusicController* RunningMusic() {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  return game ? game->musicController.get() : nullptr;
}

}  // namespace

void MusicTimeBar::Start() {
  if (sliderTime) sliderTime->set_value(0);
  if (txtTimeLeft) txtTimeLeft->text = kNoTime;
  if (txtTime) txtTime->gameObject()->SetActive(false);
  if (buttonSkipTime) {
    buttonSkipTime->gameObject()->SetActive(false);
    engine::Ref<MusicTimeBar> self(this);
    buttonSkipTime->onClick.AddListener([self] {
      if (self) self->OnBtnSkipTimeClick();
    });
  }
}

void MusicTimeBar::Update() {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  if (!game || !game->isPlaying()) return;
  MusicController* music = game->musicController.get();
  MusicPlayer* player = music ? music->musicPlayer.get() : nullptr;
  if (!player || !player->audioSource || !player->audioSource->clip() || !music->currentSong) return;
  const Song& song = *music->currentSong;
  const float start = song.startTime;
  // An endTime of 0 or less means the audio's end. With start 10 and end 70 the total is 60; at
  // music time 25, played is 15, 45 seconds are left and the slider stands at 0.25.
  const float total = song.endTime > 0 ? song.endTime - start : player->GetLength() - start;
  const float played = music->GetCurrentTimePlay() - start;
  if (txtTimeLeft) txtTimeLeft->text = CommonUtils::FormatDuration(static_cast<int32_t>(std::ceil(total - played)));
  if (txtTime) {
    std::ostringstream text;
    // 12.37 becomes 123, then prints as 12.3; a whole 12 prints without a decimal.
    text << std::trunc(played * 10) / 10;
    txtTime->text = text.str();
  }
  // With an empty range the slider keeps its last value, which avoids dividing by zero.
  if (sliderTime && total > 0) sliderTime->set_value(played / total);
}

void MusicTimeBar::OnBtnSkipTimeClick() {
  if (MusicController* music = RunningMusic()) music->SetTimePlayMusic(music->GetCurrentTimePlay() + timeSkip);
}

void MusicTimeBar::RemapReferences(const engine::CloneMap& map) {
  map.Remap(sliderTime);
  map.Remap(txtTimeLeft);
  map.Remap(txtTime);
  map.Remap(buttonSkipTime);
}
