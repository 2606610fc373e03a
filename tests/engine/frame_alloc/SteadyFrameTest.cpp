// A steady frame of a still scene makes no heap allocation: the renderer,
// the UI and the frame loop keep what they need across frames. This
// executable counts every heap allocation, operator new and the C heap, on
// every thread (engine/testing/CountingAllocator.h); the count is read
// around the frames alone, so nothing of GoogleTest's falls inside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/fx/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitReport.h"
#include "engine/ui/UIFactory.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace {

using namespace engine;

const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

std::shared_ptr<Sprite> WhiteSprite(SpriteBorder border = {}) {
  auto texture = std::make_shared<Texture2D>(32, 32);
  for (auto& b : texture->mutablePixels()) b = 255;
  texture->name = "white";
  texture->Apply();
  return Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, border);
}

// A world sprite under a camera and a canvas with what screens are made
// of: plain, sliced and radially filled images, labels with colour tags, a
// masked panel in a fading group, a vertical layout and a button.
void BuildStillScene() {
  GameObject::New("Main Camera")->AddComponent<Camera>();
  GameObject::New("Square")->AddComponent<SpriteRenderer>(WhiteSprite());

  Canvas* canvas = NewCanvas("Canvas");
  auto* panel = NewUIObject("Panel", canvas->transform(), {400, 300});
  panel->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
  panel->AddComponent<RectMask2D>();
  panel->AddComponent<CanvasGroup>()->alpha = 0.8f;
  auto* frame = NewUIObject("Frame", panel->transform(), {380, 120}, {0, 60})->AddComponent<Image>();
  frame->sprite = WhiteSprite({8, 8, 8, 8});
  frame->type = ImageType::Sliced;
  auto* dial = NewUIObject("Dial", panel->transform(), {100, 100}, {0, -80})->AddComponent<Image>();
  dial->sprite = WhiteSprite();
  dial->type = ImageType::Filled;
  dial->fillMethod = FillMethod::Radial360;
  dial->set_fillAmount(0.6f);
  auto* title = NewUIObject("Title", panel->transform(), {360, 60}, {0, 60})->AddComponent<Text>();
  title->text = "Rhythm <color=#ffcc00>Battle</color>, a title long enough to wrap";
  title->fontSize = 24;

  auto* list = NewUIObject("List", canvas->transform(), {300, 200}, {0, -250});
  list->AddComponent<VerticalLayoutGroup>();
  for (const char* name : {"First row", "Second row", "Third row"}) {
    auto* row = NewUIObject(name, list->transform(), {300, 40});
    row->AddComponent<Text>(name)->alignment = TextAnchor::MiddleCenter;
  }
  auto* button = NewUIObject("Button", canvas->transform(), {200, 60}, {0, 380});
  button->AddComponent<Image>();
  button->AddComponent<Button>();
  NewUIObject("Label", button->transform(), {200, 60})->AddComponent<Text>("Play");
}

// The allocations of `frames` frames after a warm-up; `work` runs before
// each frame, as a game's script or input would. Recorded frames count
// every heap allocation; rasterised ones the engine's own (operator new), as
// the platform library's software rasteriser takes blocks of its own for
// each shape it fills.
uint64_t AllocationsOfSteadyFrames(engine::testing::HeadlessEngine& engine, bool rasterise, int frames,
                                   const std::function<void(int frame)>& work = {}) {
  auto count = [rasterise] {
    return rasterise ? engine::testing::NewCount() : engine::testing::AllocationCount();
  };
  std::vector<uint8_t> pixels;
  int index = 0;
  auto frame = [&] {
    if (work) work(index++);
    engine.RunFrame();
    if (rasterise) Renderer::Get().ReadPixelsInto(pixels);
  };
  for (int i = 0; i < 30; ++i) frame();
  const uint64_t before = count();
  for (int i = 0; i < frames; ++i) frame();
  return count() - before;
}

TEST(SteadyFrame, AStillSceneAllocatesNothing) {
  for (bool rasterise : {false, true}) {
    SCOPED_TRACE(rasterise ? "rasterised" : "recorded only");
    engine::testing::HeadlessEngine engine;
    BuildStillScene();
    const uint64_t allocations = AllocationsOfSteadyFrames(engine, rasterise, 60);
    EXPECT_EQ(allocations, 0u);
    // The scene drew what it holds (the count is not zero for lack of drawing).
    EXPECT_GE(Renderer::Get().lastFrame().size(), 10u);
  }
}

TEST(SteadyFrame, AnAllocationInAFrameIsCounted) {
  // Without this the test above would pass with the counting not installed.
  engine::testing::HeadlessEngine engine;
  BuildStillScene();
  std::vector<std::unique_ptr<int>> kept;
  Renderer::Get().AddOverlayPass(1, [&](RenderContext&) { kept.push_back(std::make_unique<int>(1)); });
  EXPECT_GE(AllocationsOfSteadyFrames(engine, false, 10), 10u);
}

// Keeps a block where the compiler cannot drop the allocation that made it.
void* volatile g_kept = nullptr;

TEST(SteadyFrame, TheCountSeesTheCHeapOnEveryThread) {
  // What a font, shaping or decoding library takes goes through the C
  // heap, often on a worker thread: each kind is one counted allocation.
  struct Kind {
    const char* name;
    void* (*allocate)();
  };
  const Kind kinds[] = {
      {"malloc", [] { return std::malloc(24); }},
      {"calloc", [] { return std::calloc(3, 8); }},
      {"realloc of nothing", [] { return std::realloc(nullptr, 24); }},
      {"posix_memalign",
       []() -> void* {
         void* p = nullptr;
         return posix_memalign(&p, 64, 24) == 0 ? p : nullptr;
       }},
      {"aligned_alloc", [] { return std::aligned_alloc(64, 64); }},
  };
  for (const bool onAnotherThread : {false, true}) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(kind.name) + (onAnotherThread ? " on another thread" : ""));
      void* block = nullptr;
      uint64_t counted = 0;
      const uint64_t freesBefore = engine::testing::FreeCount();
      auto allocate = [&] {
        const uint64_t before = engine::testing::AllocationCount();
        block = kind.allocate();
        g_kept = block;
        counted = engine::testing::AllocationCount() - before;
      };
      if (onAnotherThread) {
        // The main thread waits in join meanwhile: the worker's reading
        // holds its allocation alone.
        std::thread(allocate).join();
      } else {
        allocate();
      }
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(counted, 1u);
      std::free(g_kept);
      EXPECT_GE(engine::testing::FreeCount() - freesBefore, 1u);
    }
  }
  // A resize of a block reaches the heap too.
  void* block = std::malloc(16);
  g_kept = block;
  const uint64_t before = engine::testing::AllocationCount();
  g_kept = std::realloc(g_kept, 4096);
  EXPECT_EQ(engine::testing::AllocationCount() - before, 1u);
  std::free(g_kept);
}

// The engine work a game frame asks for, each frame: a case fails when its
// work allocates once the lists it uses have grown.
struct FrameWork {
  std::string name;
  std::function<std::function<void(int frame)>(engine::testing::HeadlessEngine&)> setUp;
};

// Hosts the routines of a case.
class RoutineHost : public Component {
  ENGINE_COMPONENT(RoutineHost)
 public:
  int finished = 0;
};

Routine CountDown(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

// A wait of time, a nested routine and a wait for a condition, then the end.
Routine ShortTask(Ref<RoutineHost> host) {
  co_await WaitForSeconds(0.05f);
  co_await CountDown(2);
  co_await WaitUntil([host] { return static_cast<bool>(host); });
  if (host) ++host->finished;
}

// Where a world object shows on the screen.
Vec2 ScreenOf(const GameObject& go) {
  const Vec3 p = Camera::main()->WorldToScreenPoint(go.transform()->position());
  return {p.x, p.y};
}

// An overlay canvas lays its objects out in screen pixels.
Vec2 OverlayScreenOf(const GameObject& go) {
  const Vec3 p = go.transform()->position();
  return {p.x, p.y};
}

TEST(SteadyFrame, TheWorkOfAGameFrameAllocatesNothingOnceWarm) {
  const FrameWork cases[] = {
      {"fingers pressing, moving over and releasing the UI and a collider",
       [](engine::testing::HeadlessEngine& engine) -> std::function<void(int)> {
         GameObject* target = GameObject::New("Target");
         target->transform()->set_position({1.5f, -2, 0});
         target->AddComponent<BoxCollider2D>();
         const Vec2 button = OverlayScreenOf(*Find("Canvas/Button"));
         const Vec2 collider = ScreenOf(*target);
         EXPECT_TRUE(EventSystem::current().Raycast(button).isValid()) << "the press must reach the UI";
         return [&engine, button, collider](int frame) {
           // A tap on the button and a press on the collider in turn, while
           // a third finger slides on and off the button.
           if (frame % 2 == 0) {
             engine.TouchBegin(0, button);
             engine.TouchBegin(1, collider);
           } else {
             engine.TouchEnd(0, button);
             engine.TouchEnd(1, collider);
           }
           if (frame == 0) engine.TouchBegin(2, {button.x - 300, button.y});
           else engine.TouchMove(2, {button.x + (frame % 4 < 2 ? 0.0f : -300.0f), button.y});
         };
       }},
      {"an object tree going in and out of use, as a pool does",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         GameObject* pooled = GameObject::New("Pooled");
         pooled->AddComponent<SpriteRenderer>(WhiteSprite());
         for (const char* name : {"Left", "Right"})
           GameObject::New(name, pooled->transform())->AddComponent<SpriteRenderer>(WhiteSprite());
         Ref<GameObject> ref(pooled);
         return [ref](int frame) {
           if (GameObject* go = ref.get()) go->SetActive(frame % 2 == 1);
         };
       }},
      {"settings read from the default store",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         PreferenceStore::Default().SetFloat("noteDelay", 12.5f);
         return [](int) {
           float sum = 0;
           for (int i = 0; i < 10; ++i) sum += PreferenceStore::Default().GetFloat("noteDelay");
           EXPECT_EQ(sum, 125.0f);
         };
       }},
      {"haptic feedback on every frame",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         Haptics::SetEnabled(true);
         return [](int) {
           Haptics::Impact(HapticImpact::Medium);
           Haptics::Cancel();
         };
       }},
      {"routines started every few frames, each waiting, nesting and ending",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         auto* host = GameObject::New("Tasks")->AddComponent<RoutineHost>();
         Ref<RoutineHost> ref(host);
         return [ref](int frame) {
           RoutineHost* tasks = ref.get();
           ASSERT_NE(tasks, nullptr);
           if (frame % 3 == 0) tasks->StartCoroutine(ShortTask(ref));
           // The routines end as they are started: none is left waiting.
           if (frame >= 30) {
             EXPECT_GE(tasks->finished, frame / 3 - 4);
           }
         };
       }},
      {"fades, colour changes and delayed calls made, killed and completed",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         Ref<Image> panel(Find("Canvas/Panel")->GetComponent<Image>());
         auto calls = std::make_shared<int>(0);
         return [panel, calls](int frame) {
           Image* image = panel.get();
           ASSERT_NE(image, nullptr);
           if (frame % 4 == 0) DoFade(image, frame % 8 == 0 ? 0.2f : 0.8f, 0.05f);
           if (frame % 6 == 0) DoColor(image, Color{0.5f, 0.5f, 0.5f, 0.5f}, 0.2f).Kill();
           if (frame % 8 == 4) Tweens::KillByTarget(image);
           int* count = calls.get();
           if (frame % 5 == 0) DelayedCall(0.02f, [count] { ++*count; });
           if (frame >= 30) {
             EXPECT_GE(*calls, frame / 5 - 2);
           }
         };
       }},
      {"a kept fade replayed, whose completion call holds more than a pointer",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         Ref<Image> panel(Find("Canvas/Panel")->GetComponent<Image>());
         auto calls = std::make_shared<int>(0);
         auto fade = std::make_shared<Tween>(DoFade(panel.get(), 0.3f, 0.05f));
         // Three handles and a number: too large for a callback's own room,
         // so a copy of it at each completion would reach the heap.
         fade->SetAutoKill(false).OnComplete([panel, calls, held = calls, step = 1] {
           if (panel && held) *calls += step;
         });
         return [calls, fade](int frame) {
           if (frame % 6 == 0) fade->Restart();
           if (frame >= 30) {
             EXPECT_GE(*calls, frame / 6 - 2) << "the callback is kept and runs at every completion";
           }
         };
       }},
      {"sound sources made and prepared ahead, each first played in play",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         const std::vector<float> tone(4800, 0.25f);
         std::shared_ptr<AudioClip> clip = AudioClip::Create("tone", 4800, 1, 48000, tone);
         EXPECT_TRUE(clip);
         std::vector<Ref<AudioSource>> sources;
         for (int i = 0; i < 6; ++i) {
           auto* source = GameObject::New("Voice")->AddComponent<AudioSource>();
           source->set_playOnAwake(false);
           source->set_clip(clip);
           source->PrepareOutput();
           sources.emplace_back(source);
         }
         // One more source sounds from the start: the mix itself is warm
         // before the others play for the first time, several at once.
         sources.front()->set_loop(true);
         sources.front()->Play();
         return [sources](int frame) {
           if (frame < 40 || frame % 10 != 0) return;
           const size_t first = size_t(frame / 10 - 3);
           for (size_t i = first; i < first + 2 && i < sources.size(); ++i)
             if (AudioSource* source = sources[i].get()) source->Play();
         };
       }},
      {"more canvases of their own than a screen holds, made hidden and first shown in play",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         // Rating popups of a dense chart, each a root canvas with a badge.
         std::vector<Ref<GameObject>> popups;
         for (int i = 0; i < 100; ++i) {
           Canvas* popup = NewCanvas("Popup", RenderMode::ScreenSpaceOverlay, i);
           NewUIObject("Rating", popup->transform(), {120, 40})->AddComponent<Image>()->sprite = WhiteSprite();
           popup->gameObject()->SetActive(false);
           popups.emplace_back(popup->gameObject());
         }
         // Ten shown at once from the start; from the first counted frame on,
         // each frame hides the oldest and shows one never shown before, so
         // the screen holds as much as ever while new canvases become roots.
         constexpr int kShown = 10;
         return [popups](int frame) {
           auto show = [&](int index, bool shown) {
             if (index >= 0 && index < int(popups.size()))
               if (GameObject* popup = popups[size_t(index)].get()) popup->SetActive(shown);
           };
           if (frame == 0)
             for (int i = 0; i < kShown; ++i) show(i, true);
           if (frame < 30) return;
           show(frame - 30, false);
           show(frame - 30 + kShown, true);
         };
       }},
      {"the text-fit check judging a score that changes every frame",
       [](engine::testing::HeadlessEngine& engine) -> std::function<void(int)> {
         engine.world().Service<TextFitReport>();
         Canvas* canvas = NewCanvas("Scores");
         Text* scoreLabel = NewUIObject("Score", canvas->transform(), {300, 40})->AddComponent<Text>("Score: 0");
         scoreLabel->PrepareGlyphs("Score: 0123456789");
         Ref<Text> score(scoreLabel);
         return [score](int frame) {
           static const char* const kScores[] = {"Score: 0", "Score: 1", "Score: 2", "Score: 3", "Score: 4",
                                                 "Score: 5", "Score: 6", "Score: 7", "Score: 8", "Score: 9"};
           if (Text* label = score.get()) label->text = kScores[frame % 10];
         };
       }},
      {"animators stepping",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         GameObject::New("Animated")->AddComponent<Animator>();
         return {};
       }},
      {"pooled copies of an animated figure and a mesh, first shown in play",
       [](engine::testing::HeadlessEngine&) -> std::function<void(int)> {
         GameObject* figure = GameObject::New("Figure");
         GameObject::New("arm", figure->transform());
         std::string error;
         auto controller = AnimatorController::FromString(R"({"name": "Figure",
           "clips": [{"name": "Wave", "loop": true,
                      "curves": [{"path": "arm", "property": "position", "keys": [[0, [0, 0]], [1, [2, 1]]]}]}],
           "layers": [{"defaultState": "Wave", "states": [{"name": "Wave"}]}]})",
                                                          &error);
         EXPECT_TRUE(controller) << error;
         figure->AddComponent<Animator>()->set_runtimeAnimatorController(controller);
         Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
         auto* mesh = figure->AddComponent<MeshRenderer>();
         mesh->AddQuad(mesh->AddPart(nullptr), corners, {0, 0, 1, 1}, Color::White());
         figure->SetActive(false);
         // Copies made ahead, as a pool fills, and shown one by one.
         std::vector<Ref<GameObject>> copies;
         for (int i = 0; i < 4; ++i) copies.emplace_back(Instantiate(*figure));
         return [copies](int frame) {
           if (frame >= 40 && frame % 10 == 0 && frame / 10 - 4 < int(copies.size()))
             if (GameObject* copy = copies[size_t(frame / 10 - 4)].get()) copy->SetActive(true);
         };
       }},
  };
  for (const FrameWork& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine engine;
    BuildStillScene();
    const std::function<void(int)> work = c.setUp(engine);
    EXPECT_EQ(AllocationsOfSteadyFrames(engine, false, 300, work), 0u);
  }
}

TEST(SteadyFrame, APictureFirstShownInAWarmRasterisedFrameAllocatesNothing) {
  // A picture that takes another's place (the title once the intro is
  // over): its texture is new to the renderer when that frame is drawn into
  // pixels.
  engine::testing::HeadlessEngine engine;
  BuildStillScene();
  auto* art = GameObject::New("Title art")->AddComponent<SpriteRenderer>(WhiteSprite());
  Ref<SpriteRenderer> ref(art);
  std::shared_ptr<Sprite> title = WhiteSprite();
  title->texture()->name = "title";
  const uint64_t allocations = AllocationsOfSteadyFrames(engine, true, 30, [ref, title](int frame) {
    if (frame == 40 && ref) ref->sprite = title;
  });
  EXPECT_EQ(allocations, 0u);
  bool drawn = false;
  for (const DrawRecord& record : Renderer::Get().lastFrame().items) drawn = drawn || record.texture == "title";
  EXPECT_TRUE(drawn);
}

}  // namespace
