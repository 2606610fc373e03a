// Show and hide animations: one table over the kinds (hidden at creation,
// shown half a second after enabling, hidden again by HideAnimation), then
// the rules around them: one axis only, delays, no rectangle, a written
// resting position, zero length, and the transform variant's zero-length
// hidden state landing before its show starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PopupToastTestSupport.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "ui/ShowAnimation.h"
#include "ui/ShowAnimationTranform.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// One snapshot of what an animation can change, so a single comparison also catches a change to
// something that should have stayed still. The comparison is exact, with no tolerance, so it suits
// end states and not values in the middle of a tween.
struct Look {
  float scale;  // uniform local scale
  Vec2 at;      // anchored position
  float alpha;  // image alpha (1 without an image)
  bool operator==(const Look&) const = default;
};

// Lets gtest print readable values when a comparison fails, where it would otherwise dump the raw
// bytes. It must stay in the namespace of Look to be found.
std::ostream& operator<<(std::ostream& os, const Look& l) {
  return os << "{scale " << l.scale << ", at (" << l.at.x << ", " << l.at.y << "), alpha " << l.alpha << "}";
}

// Neither coordinate is zero, so a jump to the origin or a mix-up of the axes would show.
constexpr Vec2 kRest{20, 30};

struct KindCase {
  const char* id;
  // -1 keeps the component's own default, so the first row tests that default too.
  int kind;  // a ShowAnimationType value, or one outside it
  bool image;
  // Runs before the component is enabled; an empty function means that no other field is changed.
  std::function<void(ShowAnimation&)> setup;
  Look hidden;  // from creation, and again 0.5 s after HideAnimation
  Look shown;   // 0.5 s after the enable
};

// The hidden places count from the rest at (20, 30): from the bottom 30 - 3000 = -2970, from the
// top with maxHeight 500 it is 530, from the right with maxWidth 400 it is 420. The last four rows
// cover the cases with little to see: a fade without an image, a shake, which keeps scale and
// place, and a value that is not in the enum.
const KindCase kKinds[] = {
    {"DefaultsZoomOut", -1, true, {}, {0, kRest, 1}, {1, kRest, 1}},
    {"ZoomInFromMaxZoom", 0, true, [](ShowAnimation& a) { a.maxZoom = 5; }, {5, kRest, 1}, {1, kRest, 1}},
    {"ZoomOutToMinZoom", 1, true, [](ShowAnimation& a) { a.minZoom = 0.5f; }, {0.5f, kRest, 1}, {1, kRest, 1}},
    {"MoveFromBottom", 3, true, {}, {1, {20, 30 - 3000}, 1}, {1, kRest, 1}},
    {"MoveFromTop", 4, true, [](ShowAnimation& a) { a.maxHeight = 500; }, {1, {20, 530}, 1}, {1, kRest, 1}},
    {"MoveFromLeft", 5, true, {}, {1, {20 - 3000, 30}, 1}, {1, kRest, 1}},
    {"MoveFromRight", 6, true, [](ShowAnimation& a) { a.maxWidth = 400; }, {1, {420, 30}, 1}, {1, kRest, 1}},
    {"FadeWithAnImage", 7, true, {}, {1, kRest, 0}, {1, kRest, 1}},
    {"FadeWithoutAnImageDoesNothing", 7, false, {}, {1, kRest, 1}, {1, kRest, 1}},
    {"ShakeLeavesScaleAndPlace", 2, true, {}, {1, kRest, 1}, {1, kRest, 1}},
    {"AKindOutsideTheListDoesNothing", 42, true, {}, {1, kRest, 1}, {1, kRest, 1}},
};

class ShowAnimationFixture : public popup_toast_test::PopupToastTest {
 protected:
  GameObject* element = nullptr;

  // The setup function must run inside Build: enabling already applies the hidden state and starts
  // the show, so a field set later would miss the first show. Passing rect as false makes a plain
  // object without a rectangle.
  ShowAnimation* Make(bool image, const std::function<void(ShowAnimation&)>& setup, bool rect = true) {
    return Build([&] {
      element = rect ? UiObject("Element", root(), {100, 100}, kRest) : GameObject::New("Plain", root());
      if (image) element->AddComponent<engine::Image>();
      auto* anim = element->AddComponent<ShowAnimation>();
      if (setup) setup(*anim);
      return anim;
    });
  }
  // Missing parts get neutral values, (0, 0) for the place and 1 for the alpha, so objects without
  // an image can share the table. Only the x scale is read, as the scale is taken to be uniform.
  Look Now() const {
    auto* image = element->GetComponent<engine::Image>();
    engine::RectTransform* rect = element->rectTransform();
    return {element->transform()->localScale().x, rect ? rect->anchoredPosition() : Vec2{},
            image ? image->color.a : 1};
  }
  // Sixteen frames, exactly the default length of an animation, so an undelayed tween has just
  // reached its end.
  void Half() { popup_toast_test::RunSecondsOf(app, 0.5); }
};

class ShowAnimationKinds : public ShowAnimationFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ShowAnimationKinds, HiddenFromCreationShownOnEnableAndHiddenAgainOnRequest) {
  const KindCase& c = GetParam();
  ShowAnimation* anim = Make(c.image, [&](ShowAnimation& a) {
    // The cast lets 42 through as a kind that has no enumerator.
    if (c.kind >= 0) a.showAnimType = static_cast<ShowAnimationType>(c.kind);
    if (c.setup) c.setup(a);
  });
  // No frame has run yet, so the hidden look must already be in place when creation ends;
  // otherwise the element would flash up in its resting look.
  EXPECT_EQ(Now(), c.hidden) << "from creation";
  Half();
  EXPECT_EQ(Now(), c.shown) << "0.5 s after the enable";

  // The way back takes time like the show, so the hidden look is expected after half a second and
  // not at once.
  anim->HideAnimation();
  Half();
  EXPECT_EQ(Now(), c.hidden) << "after HideAnimation";
  EXPECT_TRUE(element->activeSelf() && anim->enabled()) << "hiding leaves it enabled";

  // Disabling is immediate, with no frame in between. As the element is hidden already, this
  // checks that a second hide does not shift it further, for example to 30 - 6000.
  element->SetActive(false);
  EXPECT_EQ(Now(), c.hidden) << "the hidden state at every disable";
  element->SetActive(true);
  Half();
  EXPECT_EQ(Now(), c.shown) << "and the show at every enable";
}

INSTANTIATE_TEST_SUITE_P(ShowAnimation, ShowAnimationKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.id); });

using ShowAnimationTest = ShowAnimationFixture;

TEST_F(ShowAnimationTest, DefaultsAreThoseOfANewComponent) {
  // Built without an object, so what is read here comes from the field initialisers and no hook
  // has run.
  ShowAnimation fresh;
  EXPECT_EQ(fresh.showAnimType, ShowAnimationType::ZOOM_OUT);
  EXPECT_FLOAT_EQ(fresh.timeAnim, 0.5f);
  EXPECT_FLOAT_EQ(fresh.delayTime, 0);
  EXPECT_FLOAT_EQ(fresh.maxZoom, 5);
  EXPECT_FLOAT_EQ(fresh.minZoom, 0);
  EXPECT_FLOAT_EQ(fresh.maxWidth, 3000);
  EXPECT_FLOAT_EQ(fresh.maxHeight, 3000);
}

TEST_F(ShowAnimationTest, AShakeTurnsAndSettlesAndNeitherDisableNorHideResetsIt) {
  ShowAnimation* anim = Make(true, [](ShowAnimation& a) { a.showAnimType = ShowAnimationType::SHAKE; });
  // A quarter of the way through the shake, where the rotation must differ from rest.
  popup_toast_test::RunSecondsOf(app, 0.125);
  EXPECT_NE(element->transform()->localEulerAngles(), (Vec3{0, 0, 0})) << "shaking";
  Half();
  EXPECT_EQ(element->transform()->localEulerAngles(), (Vec3{0, 0, 0}));
  // A tilt set by hand as a marker: if disabling reset the rotation, the 15 degrees would be gone.
  element->transform()->set_localEulerAngles({0, 0, 15});
  element->SetActive(false);
  EXPECT_EQ(element->transform()->localEulerAngles(), (Vec3{0, 0, 15}));
  element->SetActive(true);
  Half();
  anim->HideAnimation();
  // Set again after HideAnimation has been called, so a hide that turned the object during the
  // next half second would be noticed.
  element->transform()->set_localEulerAngles({0, 0, 15});
  Half();
  EXPECT_EQ(element->transform()->localEulerAngles(), (Vec3{0, 0, 15}));
}

TEST_F(ShowAnimationTest, AMoveChangesOnlyItsAxis) {
  Make(true, [](ShowAnimation& a) { a.showAnimType = ShowAnimationType::MOVE_FROM_BOTTOM; });
  Half();
  // Only y belongs to this animation. The disable below takes y to 30 - 3000 = -2970 and has to
  // leave the 77 alone.
  element->rectTransform()->set_anchoredPosition({77, 30});  // a layout moved it sideways
  element->SetActive(false);
  EXPECT_EQ(Now().at, (Vec2{77, -2970}));
  element->SetActive(true);
  // Halfway through the show, x must still be 77; a tween on both axes would already be pulling it
  // back to 20.
  popup_toast_test::RunSecondsOf(app, 0.25);
  EXPECT_FLOAT_EQ(Now().at.x, 77);
  Half();
  EXPECT_EQ(Now().at, (Vec2{77, 30}));
}

TEST_F(ShowAnimationTest, TheDelayHoldsShowsOnly) {
  ShowAnimation* anim = Make(true, [](ShowAnimation& a) { a.delayTime = 0.25f; });
  // The eight frames of delay are just used up, and the tween has not moved yet.
  popup_toast_test::RunSecondsOf(app, 0.25);
  EXPECT_FLOAT_EQ(Now().scale, 0) << "still waiting";
  popup_toast_test::RunSecondsOf(app, 0.25);
  // Half of the 0.5 s has passed: 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(Now().scale, 0.75f) << "halfway through OutQuad";
  Half();
  EXPECT_FLOAT_EQ(Now().scale, 1);
  anim->HideAnimation();
  popup_toast_test::RunSecondsOf(app, 0.25);
  // The same curve from 1 down to 0: after half the time 0.75 of the way is done, which leaves
  // 0.25. Had the delay applied here, the scale would still be 1.
  EXPECT_FLOAT_EQ(Now().scale, 0.25f) << "a hide starts at once";
}

TEST_F(ShowAnimationTest, WithoutARectangleItDoesNothingAtAll) {
  // The last argument makes a plain object. ZOOM_IN is chosen because its hidden scale of 5 would
  // show at once if it were applied.
  ShowAnimation* anim = Make(true, [](ShowAnimation& a) { a.showAnimType = ShowAnimationType::ZOOM_IN; }, false);
  element->transform()->set_localPosition({5, 6, 7});
  EXPECT_EQ(anim->DefaultPosition(), (Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(Now().scale, 1);
  // Goes through each trigger, a hide, a disable and an enable, and none of them may change the
  // scale or the position.
  anim->HideAnimation();
  element->SetActive(false);
  element->SetActive(true);
  Half();
  EXPECT_FLOAT_EQ(Now().scale, 1);
  EXPECT_EQ(element->transform()->localPosition(), (Vec3{5, 6, 7}));
}

TEST_F(ShowAnimationTest, AWrittenRestingPositionCountsFromTheNextDisableAndEnable) {
  ShowAnimation* anim = Make(true, [](ShowAnimation& a) { a.showAnimType = ShowAnimationType::MOVE_FROM_LEFT; });
  Half();
  EXPECT_EQ(anim->DefaultPosition(), (Vec3{20, 30, 0}));
  // Differs from the old rest on all three axes. Since the kind moves along x, the new y of -50
  // has no effect below and y stays at 30.
  anim->set_DefaultPosition({100, -50, 9});
  EXPECT_EQ(anim->DefaultPosition(), (Vec3{100, -50, 0})) << "z is dropped";
  EXPECT_EQ(Now().at, kRest) << "writing moves nothing";
  element->SetActive(false);
  // The hidden place is counted from the new rest: 100 - 3000 = -2900.
  EXPECT_EQ(Now().at, (Vec2{100 - 3000, 30}));
  element->SetActive(true);
  Half();
  EXPECT_EQ(Now().at, (Vec2{100, 30}));
}

TEST_F(ShowAnimationTest, ZeroLengthLandsAtTheNextTweenStep) {
  ShowAnimation* anim = Make(true, [](ShowAnimation& a) {
    a.timeAnim = 0;
    a.showAnimType = ShowAnimationType::MOVE_FROM_TOP;
  });
  // The hidden state is written directly at creation, at 30 + 3000 = 3030, while the zero-length
  // show still needs a frame to land.
  EXPECT_EQ(Now().at, (Vec2{20, 3030}));
  app.RunFrame();
  EXPECT_EQ(Now().at, kRest);
  // A hide of zero length waits for the next tween step in the same way as the show.
  anim->HideAnimation();
  app.RunFrame();
  EXPECT_EQ(Now().at, (Vec2{20, 3030}));
}

// The transform variant on plain objects.
struct TransformCase {
  const char* id;
  ShowAnimationTransformType kind;
  // Three numbers packed into a vector so that they can be compared and blended in one expression;
  // x here is a scale and not a place.
  Vec3 hidden;  // (scale, local x, local y)
  Vec3 shown;
};

// The resting state is scale 1 at (2, 3). The moves start 3000 away on one axis, and the zooms
// start at 5 or 0.
const TransformCase kTransformKinds[] = {
    {"ZoomIn", ShowAnimationTransformType::ZOOM_IN, {5, 2, 3}, {1, 2, 3}},
    {"ZoomOut", ShowAnimationTransformType::ZOOM_OUT, {0, 2, 3}, {1, 2, 3}},
    {"Shake", ShowAnimationTransformType::SHAKE, {1, 2, 3}, {1, 2, 3}},
    {"MoveFromBottom", ShowAnimationTransformType::MOVE_FROM_BOTTOM, {1, 2, 3 - 3000}, {1, 2, 3}},
    {"MoveFromTop", ShowAnimationTransformType::MOVE_FROM_TOP, {1, 2, 3 + 3000}, {1, 2, 3}},
    {"MoveFromLeft", ShowAnimationTransformType::MOVE_FROM_LEFT, {1, 2 - 3000, 3}, {1, 2, 3}},
    {"MoveFromRight", ShowAnimationTransformType::MOVE_FROM_RIGHT, {1, 2 + 3000, 3}, {1, 2, 3}},
};

class ShowAnimationTransformKinds : public popup_toast_test::PopupToastTest,
                                    public ::testing::WithParamInterface<TransformCase> {
 protected:
  GameObject* object = nullptr;
  // Reads the object in the same packing as the table.
  Vec3 Now() const {
    const engine::Transform* t = object->transform();
    return {t->localScale().x, t->localPosition().x, t->localPosition().y};
  }
};

TEST_P(ShowAnimationTransformKinds, AnObjectThatStartsActiveShowsFromItsHiddenValue) {
  const TransformCase& c = GetParam();
  Build([&] {
    object = GameObject::New("Prop");
    // Placed before the hooks run, so that (2, 3) is what the component finds as its resting
    // place.
    object->transform()->set_localPosition({2, 3, 0});
    object->AddComponent<ShowAnimationTranform>()->showAnimType = c.kind;
    return object;
  });
  // Differs from the rectangle variant, which is hidden as soon as it is created: here the object
  // keeps its resting look until the first tween step.
  EXPECT_EQ(Now(), c.shown) << "zero-length tweens land at the next step, not at once";
  app.RunFrame();
  // The show has run 1/32 s of 0.5 s from the hidden value: OutQuad(1/16) of the way.
  const float f = 1 - (1 - 1 / 16.0f) * (1 - 1 / 16.0f);
  // The factor is 1 - (15/16)^2 = 0.121. ZoomIn is thus at 5 - 4 * 0.121 = 4.516, and
  // MoveFromBottom at -2997 + 3000 * 0.121, about -2634. Had the show started from the resting
  // value, nothing would have moved.
  const Vec3 expected = c.hidden + (c.shown - c.hidden) * f;
  EXPECT_NEAR(Now().x, expected.x, 1e-3);
  // A looser tolerance than for the scale, because these values run over a range of 3000 and a
  // float keeps fewer decimals there.
  EXPECT_NEAR(Now().y, expected.y, 1e-2);
  EXPECT_NEAR(Now().z, expected.z, 1e-2);
  popup_toast_test::RunSecondsOf(app, 0.5);
  EXPECT_EQ(Now(), c.shown);

  object->SetActive(false);
  // The hidden state is reached through a tween step here too, so this frame is needed, and the
  // tween has to run although its object is inactive.
  app.RunFrame();
  EXPECT_EQ(Now(), c.hidden) << "the hidden state at every disable";
}

INSTANTIATE_TEST_SUITE_P(ShowAnimationTranform, ShowAnimationTransformKinds, ::testing::ValuesIn(kTransformKinds),
                         [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.id); });

// What the transform variant relies on, pinned: a tween takes its start
// value at its first step, and tweens step in the order they were started.
TEST(TweenOrderTest, AZeroLengthTweenLandsBeforeALaterTweenOfTheSameFrameStarts) {
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  GameObject* go = GameObject::New("Pinned");
  // Order matters: this tween of length 0 must be started before the one that scales up, because
  // steps follow the order of starting.
  engine::DoScale(go->transform(), 0.0f, 0);
  engine::DoScale(go->transform(), 1.0f, 1);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1) << "nothing lands before the step";
  app.RunFrame();
  // The first tween sets the scale to 0, and the second then starts from that 0 within the same
  // frame: 1 - (31/32)^2 = 0.0615. Had it taken its start value when it was created, it would run
  // from 1 to 1 and the scale would read 1.
  EXPECT_NEAR(go->transform()->localScale().x, 1 - (1 - 1 / 32.0f) * (1 - 1 / 32.0f), 1e-5);
}

}  // namespace
