/*
 * Starts the tween shortcuts for labels, images, sprites, canvas groups, cameras, sliders, scroll
 * views and shared materials, then checks what the components hold after simulated time. The tests
 * build their objects in the world supplied by the fixture's Frames base, start one or more
 * tweens, advance with Wait and read the component back. Values sampled midway use a linear ease
 * so the expected number is a plain proportion. Final checks wait a little longer than the
 * duration, so the tween has already written its last value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/RichTextTyping.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;

class ComponentTweens : public ::testing::Test, protected tween_test::Frames {
 protected:
  // The final 0 keeps a driver that the environment already names; otherwise SDL gets its dummy
  // drivers and needs neither a screen nor a sound device.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST_F(ComponentTweens, TypingIntoALabelNeverShowsAPartialTag) {
  auto* label = GameObject::NewUI("label")->AddComponent<engine::Text>("old");
  const std::string text = "a<color=#ff0000>bc</color>";
  std::vector<std::string> frames;
  // The text is 26 characters long with its tags, so typing takes 1.3 s and has ended before the 2
  // s wait is over.
  engine::DoText(label, text, static_cast<float>(text.size()) * 0.05f).OnUpdate([&] { frames.push_back(label->text); });
  Wait(2);
  ASSERT_FALSE(frames.empty());
  for (const std::string& s : frames) {
    // Any '<' shown opens a whole tag that is closed again within the text.
    size_t open = s.find('<');
    if (open != std::string::npos) {
      // 15 is the length of the opening tag, and the 8 below that of the closing one.
      EXPECT_EQ(s.compare(open, 15, "<color=#ff0000>"), 0) << s;
      EXPECT_EQ(s.substr(s.size() - 8), "</color>") << s;
    }
  }
  // The first update already replaces "old", but its progress is still short of the first of three
  // visible characters.
  EXPECT_EQ(frames.front(), "");
  EXPECT_EQ(label->text, text);
}

TEST_F(ComponentTweens, ColourFadeFillAndValueShortcuts) {
  auto* image = GameObject::NewUI("image")->AddComponent<engine::Image>();
  image->color = {1, 0.5f, 0.25f, 1};
  auto* sprite = GameObject::New("sprite")->AddComponent<engine::SpriteRenderer>();
  auto* group = GameObject::NewUI("group")->AddComponent<engine::CanvasGroup>();
  auto* camera = GameObject::New("camera")->AddComponent<engine::Camera>();
  auto* slider = GameObject::NewUI("slider")->AddComponent<engine::Slider>();
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  // The fade and the fill below run on the same image at once; each has to write its own property
  // and leave the other's alone.
  engine::DoFade(image, 0, 1).SetEase(Ease::Linear);
  engine::DoColor(sprite, Color{0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
  engine::DoFade(group, 0.25f, 1);
  engine::DoOrthoSize(camera, 3, 1);
  engine::DoFillAmount(image, 0, 1);
  engine::DoValue(slider, 0.8f, 1);
  Wait(0.5);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-2f);
  EXPECT_EQ(image->color.g, 0.5f);  // a fade leaves the colour alone
  EXPECT_NEAR(sprite->color.r, 0.5f, 1e-2f);
  // Alpha runs from 1 to 0.5, so half way it is 0.75; red falls from 1 to 0 and is then 0.5.
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-2f);
  Wait(0.6);
  // Compared exactly, since a finished tween has to land on its end value and not on a rounded
  // interpolation near it.
  EXPECT_EQ(image->color, (Color{1, 0.5f, 0.25f, 0}));
  EXPECT_EQ(sprite->color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(camera->orthographicSize, 3.0f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(slider->value(), 0.8f);
  // The listener hears the tween's writes as it would any change of value, and the last one it
  // hears is the target.
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back(), 0.8f);
}

TEST_F(ComponentTweens, ScrollPositionMovesWithoutSnappingAndPastTheEdges) {
  GameObject* view = GameObject::NewUI("view");
  view->rectTransform()->set_sizeDelta({100, 100});
  GameObject* content = GameObject::NewUI("content");
  content->transform()->SetParent(view->transform(), false);
  // Content of 300 in a view of 100 leaves 200 hidden, the range that normalized positions 0 to 1
  // cover.
  content->rectTransform()->set_sizeDelta({100, 300});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content->rectTransform();
  // Unrestricted movement lets the position stay beyond 1, and with inertia off no leftover speed
  // shifts the content between the tween's writes.
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  scroll->set_verticalNormalizedPosition(0);

  engine::DoVerticalNormalizedPos(scroll, 1.5f, 1).SetEase(Ease::Linear);
  Wait(0.5);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 2e-2f);
  Wait(0.6);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.5f, 1e-4f) << "a target past the top is kept";

  // 0.333 of 200 hidden pixels is no whole pixel: no snapping moves it.
  engine::DoVerticalNormalizedPos(scroll, 0.333f, 0.5f);
  Wait(0.6);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.333f, 1e-4f);
  EXPECT_FALSE(engine::DoVerticalNormalizedPos(nullptr, 1, 1).IsActive()) << "no view, no tween";
}

TEST_F(ComponentTweens, DestroyedLabelIsLeftAlone) {
  auto* label = GameObject::NewUI("label")->AddComponent<engine::Text>();
  bool completed = false;
  auto typing = engine::DoText(label, "hello", 1).OnComplete([&] { completed = true; });
  Wait(0.2);
  // Destroyed 0.2 s into a 1 s typing: the tween has to end by being dropped, which must not count
  // as completion.
  engine::DestroyImmediate(label->gameObject());
  Wait(1);
  EXPECT_FALSE(typing.IsActive());
  EXPECT_FALSE(completed);
}

}  // namespace

TEST_F(ComponentTweens, ASharedMaterialFadeRecoloursEveryRendererThatDrawsWithIt) {
  auto material = engine::Material::Create(Color{0, 0, 0, 1});
  auto* first = GameObject::New("first")->AddComponent<engine::SpriteRenderer>();
  auto* second = GameObject::New("second")->AddComponent<engine::SpriteRenderer>();
  // Both renderers point at one material, so a single tween on it has to show through each of
  // them.
  first->sharedMaterial = second->sharedMaterial = material;
  const Color target{0.2f, 0.4f, 1.3f, 0.4f};
  engine::DoColor(material, target, 2).SetEase(Ease::Linear);
  Wait(1);
  EXPECT_NEAR(first->materialColor().b, 0.65f, 0.02f) << "half way after 1 s of 2";
  EXPECT_EQ(first->materialColor(), second->materialColor());
  Wait(1.1);
  EXPECT_EQ(first->materialColor(), target) << "ends on the colour, 1.3 kept unclamped";
  EXPECT_EQ(second->materialColor(), target);

  // Dropped by everyone while fading: the tween writes nothing and ends.
  std::weak_ptr<engine::Material> watch = material;
  engine::DoColor(material, Color::White(), 2);
  // With these three resets the test gives up its strong references. The weak pointer can expire
  // only if the tween does not keep the material alive either.
  first->sharedMaterial.reset();
  second->sharedMaterial.reset();
  material.reset();
  Wait(2.1);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}
