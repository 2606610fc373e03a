// What clips write: transforms on child paths, colours, sprite swaps on
// sprite renderers and UI images, and active flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;
using animtest::Controller;

namespace {

// Each call makes a sprite of its own on a blank texture. Tests compare sprites by pointer, so the
// pixels do not matter.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
  auto sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4));
  sprite->name = name;
  return sprite;
}

// Paths are relative to the animator's object and must match the tree built in SetUp. Sprite
// curves go to a SpriteRenderer unless "component" names another type, as for Face. The order of
// the curves counts: alpha follows color on Body, so its value is the one that stays.
const char* kPuppet = R"({
  "clips": [{"name": "Dance", "length": 1, "loop": true, "curves": [
     {"path": "Body/Arm", "property": "position", "keys": [[0, [0, 0]], [1, [2, 4]]]},
     {"path": "Body/Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
     {"path": "Body", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [3, 3, 1]]]},
     {"path": "Body", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0.5, 1, 1]]]},
     {"path": "Body", "property": "alpha", "keys": [[0, 1], [1, 0]]},
     {"path": "Body", "property": "sprite", "keys": [[0, "a"], [0.5, "b"], [0.75, ""]]},
     {"path": "Face", "property": "sprite", "component": "Image", "keys": [[0, "b"], [0.5, "a"]]},
     {"path": "Face", "property": "color.g", "component": "Image", "keys": [[0, 1], [1, 0]]},
     {"path": "Spark", "property": "active", "keys": [[0, false], [0.5, true]]}]}],
  "states": [{"name": "Dance"}]})";

class ClipPosing : public ::testing::Test {
 protected:
  // The objects and their renderers are built before the controller is set, because setting it
  // poses the first state, Dance, at time 0.
  void SetUp() override {
    root = GameObject::New("Puppet");
    body = GameObject::New("Body", root->transform());
    arm = GameObject::New("Arm", body->transform());
    face = GameObject::NewUI("Face", root->transform());
    spark = GameObject::New("Spark", root->transform());
    bodySprite = body->AddComponent<SpriteRenderer>();
    faceImage = face->AddComponent<Image>();
    a = MakeSprite("a");
    b = MakeSprite("b");
    animator = root->AddComponent<Animator>();
    // Given before the controller, so the names "a" and "b" can already be found when that first
    // pose is made.
    animator->SetSprites({{"a", a}, {"b", b}});
    animator->set_runtimeAnimatorController(Controller(kPuppet));
  }

  World world;
  // These pointers have no initial value; SetUp assigns each of them before a test body runs.
  GameObject *root, *body, *arm, *face, *spark;
  SpriteRenderer* bodySprite;
  Image* faceImage;
  std::shared_ptr<Sprite> a, b;
  Animator* animator;
};

TEST_F(ClipPosing, CurvesInterpolateOnTheirPaths) {
  // A quarter of the way between the keys: the arm's (0, 0) to (2, 4) gives (0.5, 1), its 0 to 90
  // degrees gives 22.5, and the body's scale of 1 to 3 gives 1.5.
  animator->Play("Dance", 0, 0.25f);
  EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(arm->transform()->localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(arm->transform()->localEulerAngles().z, 22.5f);
  EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(body->transform()->localScale().z, 1.0f);
  EXPECT_FLOAT_EQ(root->transform()->localPosition().x, 0) << "the root itself is not keyed";
  // Red falls from 1 to 0 and green from 1 to 0.5, giving 0.75 and 0.875. The colour curve alone
  // would leave alpha at 1.
  Color c = bodySprite->color;
  EXPECT_FLOAT_EQ(c.r, 0.75f);
  EXPECT_FLOAT_EQ(c.g, 0.875f);
  EXPECT_FLOAT_EQ(c.b, 1.0f);
  EXPECT_FLOAT_EQ(c.a, 0.75f) << "the alpha curve wins over the colour curve's alpha, being later";
  EXPECT_FLOAT_EQ(faceImage->color.g, 0.75f);
}

TEST_F(ClipPosing, SpritesAndActiveFlagsStepAtTheirKeys) {
  struct Case {
    float time;
    Sprite* body;
    Sprite* face;
    bool sparkActive;
  };
  // The times sit just before and on or after the keys at 0.5 and 0.75, since a stepped curve
  // holds its last key until the next one. Face has no key at 0.75 and keeps "a" there. The raw
  // pointers stay valid through the fixture's shared pointers.
  const Case cases[] = {
      {0.0f, a.get(), b.get(), false},
      {0.49f, a.get(), b.get(), false},
      {0.5f, b.get(), a.get(), true},
      {0.74f, b.get(), a.get(), true},
      {0.8f, nullptr, a.get(), true},  // an empty name clears the sprite
  };
  for (const Case& c : cases) {
    // The rows run in order on one animator, so at 0.5 Spark must be switched on again while it is
    // inactive: its path has to be found even then.
    animator->Play("Dance", 0, c.time);
    EXPECT_EQ(bodySprite->sprite.get(), c.body) << "at " << c.time;
    EXPECT_EQ(faceImage->sprite.get(), c.face) << "at " << c.time;
    EXPECT_EQ(spark->activeSelf(), c.sparkActive) << "at " << c.time;
  }
}

TEST_F(ClipPosing, UnknownSpriteKeepsTheCurrentOneAndWarnsOnce) {
  animtest::LogCapture log;
  // Puts "a" on the body, the sprite that has to remain once "b" cannot be found.
  animator->Play("Dance", 0, 0.1f);
  animator->SetSprites({{"a", a}});  // "b" is gone
  animator->Play("Dance", 0, 0.6f);
  // A second pose that needs the missing "b". Body and Face both name it and two poses pass, yet
  // one warning is expected in all.
  animator->Play("Dance", 0, 0.7f);
  EXPECT_EQ(bodySprite->sprite, a);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ClipPosing, MissingPathsAreSkipped) {
  // From here on the fixture's arm is gone, so the rebinding below is checked through newArm.
  DestroyImmediate(arm);
  animator->Play("Dance", 0, 0.5f);
  EXPECT_FLOAT_EQ(body->transform()->localScale().x, 2.0f);

  GameObject* newArm = GameObject::New("Arm", body->transform());
  animator->Play("Dance", 0, 0.5f);
  EXPECT_FLOAT_EQ(newArm->transform()->localPosition().x, 1.0f) << "a path that names an object again binds to it";
}

TEST_F(ClipPosing, ACopyAnimatesItsOwnTree) {
  GameObject* copy = Instantiate(*root);
  auto* copyAnimator = copy->GetComponent<Animator>();
  // Stops the test here, as the pointer is used on the next line.
  ASSERT_NE(copyAnimator, nullptr);
  copyAnimator->Play("Dance", 0, 0.5f);
  EXPECT_FLOAT_EQ(copy->transform()->Find("Body/Arm")->localPosition().x, 1.0f);
  EXPECT_EQ(copy->transform()->Find("Body")->gameObject()->GetComponent<SpriteRenderer>()->sprite, b)
      << "the copy keeps the sprite lookup";
  // SetUp left the original posed at time 0, where the arm's x is 0.
  EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 0.0f) << "the original is left alone";
}

// Every sprite a clip names is looked up as the animator is set up, and a
// copy (a pooled character) keeps what was found: its poses while playing
// look nothing up.
TEST_F(ClipPosing, SpritesAreLookedUpAtSetUpAndACopyKeepsThem) {
  std::vector<std::string> asked;
  // Records each request, so the test can count lookups and not just look at their results.
  animator->SetSpriteLookup([&](const std::string& name) -> std::shared_ptr<Sprite> {
    asked.push_back(name);
    return name == "a" ? a : name == "b" ? b : nullptr;
  });
  // Both Body and Face have keys naming "a" and "b", but each name is asked for once per set-up,
  // not once per key.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "a"), 1);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "b"), 1);

  GameObject* copy = Instantiate(*root);
  auto* copySprite = copy->transform()->Find("Body")->gameObject()->GetComponent<SpriteRenderer>();
  auto* copyAnimator = copy->GetComponent<Animator>();
  // Cleared after the copy is made, so only requests made by the poses below are counted.
  asked.clear();
  // On Body these times need "a" and then "b", so both kept sprites are used and "b" is the one
  // left showing.
  for (float time : {0.1f, 0.6f}) copyAnimator->Play("Dance", 0, time);
  EXPECT_EQ(copySprite->sprite, b);
  EXPECT_TRUE(asked.empty()) << "a copy keeps what was found";
}

}  // namespace
