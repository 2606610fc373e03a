#include "media/AudioManager2.h"

#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"

void AudioManager2::Awake() {
  SingletonComponent::Awake();
  if (Instance() != this) return;  // a duplicate is on its way out: it needs no channel
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
  bgmSource = engine::Ref<engine::AudioSource>(source);
}

void AudioManager2::RemapReferences(const engine::CloneMap& map) { map.Remap(bgmSource); }

float AudioManager2::musicVolume() const {
  return engine::PreferenceStore::Default().GetFloat(MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VALUE);
}

float AudioManager2::sfxVolume() const {
  return engine::PreferenceStore::Default().GetFloat(SFX_VOLUME_KEY, DEFAULT_VOLUME_VALUE);
}

bool AudioManager2::bgmISLOOP() const {
  return engine::PreferenceStore::Default().GetFloat(BGM_ISLOOP_KEY, 1.0f) == 1.0f;
}

void AudioManager2::EffectOn(bool on) {
  engine::PreferenceStore::Default().SetFloat(SFX_VOLUME_KEY, on ? DEFAULT_VOLUME_VALUE : 0.0f);
}

void AudioManager2::MusicOn(bool on) {
  engine::PreferenceStore::Default().SetFloat(MUSIC_VOLUME_KEY, on ? DEFAULT_MUSIC_VALUE : 0.0f);
}

void AudioManager2::PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade) {
  engine::AudioSource* channel = bgmSource.get();
  if (!channel) return;
  if (channel->clip() == clip && channel->isPlaying()) return;
  if (fade) {
    StartCoroutine(FadeBGMusic(std::move(clip)));
    return;
  }
  channel->set_clip(clip);
  if (clip) channel->Play();
  channel->set_volume(musicVolume());
  channel->set_loop(bgmISLOOP());
}

void AudioManager2::StopBGM() {
  if (bgmSource) bgmSource->Stop();
}

std::shared_ptr<engine::AudioClip> AudioManager2::GetBgmClip() const {
  return bgmSource ? bgmSource->clip() : nullptr;
}

engine::Routine AudioManager2::FadeBGMusic(std::shared_ptr<engine::AudioClip> to) {
  // The level factor is the remaining time in seconds, so the music drops at
  // once to 0.3 x its level and runs down to 0; the rise mirrors it.
  float t = MUSIC_FADE_SECONDS;
  if (bgmSource && bgmSource->clip()) {
    while (t > 0) {
      if (!bgmSource) co_return;
      bgmSource->set_volume(t * musicVolume());
      t -= engine::Time::unscaledDeltaTime();
      co_await engine::NextFrame{};
    }
  }
  if (!bgmSource) co_return;
  bgmSource->set_clip(to);
  if (!to) {
    bgmSource->Stop();
    co_return;
  }
  t = 0;
  if (!bgmSource->isPlaying()) bgmSource->Play();
  while (t < MUSIC_FADE_SECONDS) {
    if (!bgmSource) co_return;
    bgmSource->set_volume(t * musicVolume());
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  if (!bgmSource) co_return;
  bgmSource->set_volume(musicVolume());
  bgmSource->set_loop(bgmISLOOP());
}
