// The stored sound switch from the boot on: the start-up scene makes the
// sound manager, kept across scenes, so the music group is already set when
// the first music of the run plays.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/LoadingSceneTransition.h"
#include "app/scenes/StartupScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "media/AudioManager2.h"
#include "media/SoundManager.h"

namespace {

constexpr const char* kNextScene = "StartupSoundTest.Next";

// Mono sine of 220 Hz at half amplitude, seconds * 48000 samples long: Tone(5) holds 240000. Its
// root mean square is about 0.35, far above the 1e-3 that counts as audible below.
std::shared_ptr<engine::AudioClip> Tone(double seconds) {
  const int rate = 48000;
  std::vector<float> data(size_t(seconds * rate));
  for (size_t i = 0; i < data.size(); ++i) data[i] = 0.5f * float(std::sin(2 * M_PI * 220 * double(i) / rate));
  return engine::AudioClip::Create("menu", int(data.size()), 1, rate, data);
}

// Root mean square of the latest output samples on channel 0 of the current world's mixer. The
// buffer starts at zero, so samples the mixer does not fill count as silence.
double RecentRms(int count = 4096) {
  std::vector<float> out(size_t(count), 0.0f);
  engine::World::Current()->Service<engine::AudioMixer>().GetOutputData(out.data(), count, 0);
  double sum = 0;
  for (float s : out) sum += double(s) * s;
  return std::sqrt(sum / count);
}

TEST(StartupSound, TheStoredSwitchHoldsBeforeTheFirstMusicPlays) {
  struct Case {
    const char* what;
    std::optional<int> stored;
    bool audible;
  };
  // A missing value and 1 leave the music on. The row with 2 shows that the switch is not a plain
  // "non-zero is on" test.
  const Case cases[] = {
      {"no stored value", std::nullopt, true},
      {"stored on", 1, true},
      {"stored off", 0, false},
      {"any other value", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessEngine app;
    // Must be stored before the boot scene loads, since the sound manager made there takes its
    // state from this key. The first row writes nothing, so the key stays absent.
    if (c.stored) engine::PreferenceStore::Default().SetInt(SoundManager::kSoundKey, *c.stored);
    RegisterStartupScene();
    engine::SceneRegistry::Register(kNextScene, [] { engine::GameObject::New("Next"); });
    ASSERT_TRUE(app.LoadScene(StartupScene::kName));
    auto* loader = engine::FindObjectOfType<LoadingSceneTransition>();
    ASSERT_NE(loader, nullptr);
    loader->sceneToLoad = kNextScene;  // the home screen belongs to other suites
    app.RunFrame();
    ASSERT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u) << "made by the boot scene";
    engine::Ref<SoundManager> sound(engine::FindObjectOfType<SoundManager>());

    // Played after a single frame of the boot scene, so there is no later moment at which a late
    // switch could still mute it unnoticed.
    AudioManager2::Instance()->PlayBGMusic(Tone(5), false);
    app.RunFor(0.2);
    if (c.audible) {
      EXPECT_GT(RecentRms(), 1e-3);
    } else {
      // Compared with exactly 0, not a threshold: a group that was just turned down would still
      // leave a small level.
      EXPECT_EQ(RecentRms(), 0.0) << "the music group is off from the first music on";
    }

    // Switches directly instead of waiting for the loader to finish its work.
    engine::SceneManager::LoadScene(kNextScene);
    ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::activeSceneName() == kNextScene; }, 10));
    EXPECT_TRUE(sound) << "kept across scenes";
    // Still one: the manager was neither lost with the boot scene nor made a second time.
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
  }
}

}  // namespace
