// The 2D skeletal runtime: bone hierarchy, keyed animation, the mesh it fills
// (draw order, colours, bounds), skins, and driving by an animator's state.
#include <gtest/gtest.h>

#include <cctype>

#include "AnimTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

using namespace engine;
using animtest::Controller;

namespace {

// A root turned a quarter turn, an arm one unit out along it; the arm is
// keyed from (1, 0) to (1, 2) over 1 s, so at 0.5 s it sits at (1, 1) in the
// root's space, (-1, 1) in the skeleton's.
const char* kRig = R"({
  "bones": [{"name": "root", "rotation": 90}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [{"name": "body", "bone": "root", "color": [1, 0.5, 1, 1], "attachment": "torso"},
            {"name": "hand", "bone": "arm", "attachment": "fist"}],
  "skins": {"default": {"body": {"torso": {"width": 1, "height": 2}},
                        "hand": {"fist": {"width": 0.2, "height": 0.2}}},
            "big": {"hand": {"fist": {"width": 1, "height": 1}}}},
  "animations": {
    "Wave": {"duration": 1,
             "bones": {"arm": {"translate": [{"time": 0, "x": 1, "y": 0}, {"time": 1, "x": 1, "y": 2}]}},
             "slots": {"hand": {"attachment": [{"time": 0, "name": "fist"}, {"time": 0.9, "name": null}]}}},
    "Idle": {"duration": 2,
             "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 90}],
                               "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 3, "y": 1}]}},
             "slots": {"body": {"color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 2, "color": [0, 0, 0, 1]}]}}}}
})";

// Parses the rig anew on each call. EXPECT is used because gtest's ASSERT macros return without a
// value and do not compile in a function that returns one; after a parse failure the caller gets
// null, with the parser's message in the test output.
std::shared_ptr<SkeletonData> Rig() {
  std::string error;
  auto data = SkeletonData::FromString(kRig, &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Compares edges, not position and size. The tolerance is needed because the rig's quarter turn
// goes through rounded trigonometry.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.xMin(), x0, 1e-5);
  EXPECT_NEAR(r.yMin(), y0, 1e-5);
  EXPECT_NEAR(r.xMax(), x1, 1e-5);
  EXPECT_NEAR(r.yMax(), y1, 1e-5);
}

class SkeletonRig : public ::testing::Test {
 protected:
  void SetUp() override {
    go = GameObject::New("Puppet");
    // Only the skeleton is added; the mesh renderer it fills comes with it and is fetched on the
    // next line. No animation is chosen yet, so tests start from the setup pose.
    skeleton = go->AddComponent<SkeletonAnimation>(Rig());
    mesh = go->GetComponent<MeshRenderer>();
  }
  // The rig in use must have a bone named "arm", as the result of FindBone is used directly.
  Vec2 ArmPosition() { return skeleton->skeleton()->FindBone("arm")->worldPosition(); }
  // Sums over all parts, so the count does not depend on how slots are grouped by texture. Each
  // visible region adds 4 vertices, so 8 means both slots are shown and 4 means one.
  size_t VertexCount() const {
    size_t n = 0;
    for (auto& p : mesh->parts) n += p.vertices.size();
    return n;
  }

  World world;
  GameObject* go = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  MeshRenderer* mesh = nullptr;
};

TEST_F(SkeletonRig, ChildBoneReachesItsKeyedPositionAndBoundsFollow) {
  ASSERT_NE(mesh, nullptr) << "the skeleton brings its mesh renderer";
  skeleton->SetAnimation("Wave");
  skeleton->Update(0.5f);
  EXPECT_NEAR(ArmPosition().x, -1, 1e-5);
  EXPECT_NEAR(ArmPosition().y, 1, 1e-5);
  // Torso: 1 x 2 turned a quarter: x -1..1, y -0.5..0.5. Fist: 0.2 around (-1, 1).
  ExpectRect(skeleton->localBounds(), -1.1f, -0.5f, 1, 1.1f);
  ExpectRect(mesh->localBounds(), -1.1f, -0.5f, 1, 1.1f);

  // Updates add up to 0.75 s: the arm is at (1, 1.5) in the root's space, which the quarter turn
  // maps to (-1.5, 1). The fist reaches 0.1 further, to -1.6.
  skeleton->Update(0.25f);
  EXPECT_NEAR(ArmPosition().x, -1.5f, 1e-5);
  ExpectRect(skeleton->localBounds(), -1.6f, -0.5f, 1, 1.1f);

  // Moving the object shifts the world bounds at once, with no Update between: -1.6 + 10 = 8.4 and
  // 1.1 + 5 = 6.1.
  go->transform()->set_position({10, 5, 0});
  ExpectRect(skeleton->bounds(), 8.4f, 4.5f, 11, 6.1f);
  ExpectRect(mesh->bounds(), 8.4f, 4.5f, 11, 6.1f);
}

TEST_F(SkeletonRig, AnimationTimeLoopsOrHolds) {
  skeleton->SetAnimation("Wave", true);
  // 1.25 s wraps to 0.25 s in the 1 s animation. The arm is then at (1, 0.5) under the root, so
  // its x in the skeleton's space is -0.5.
  skeleton->Update(1.25f);
  EXPECT_NEAR(skeleton->currentTime(), 0.25f, 1e-5);
  EXPECT_NEAR(ArmPosition().x, -0.5f, 1e-5);

  skeleton->SetAnimation("Wave", false);
  skeleton->Update(1.5f);
  EXPECT_NEAR(skeleton->currentTime(), 1.0f, 1e-6) << "held at the end";
  skeleton->timeScale = 2;
  skeleton->SetAnimation("Wave", true);
  // 0.125 s at a time scale of 2 advances the animation by 0.25 s.
  skeleton->Update(0.125f);
  EXPECT_NEAR(skeleton->currentTime(), 0.25f, 1e-5);
}

TEST_F(SkeletonRig, ColourMultipliesEverySlotInDrawOrder) {
  skeleton->set_color(Color(0.5f, 1, 1, 0.5f));
  // Fills the mesh with the new colour without advancing time, so the setup pose is what is
  // checked.
  skeleton->Refresh();
  ASSERT_EQ(mesh->parts.size(), 1u) << "untextured neighbours share a part";
  const auto& v = mesh->parts[0].vertices;
  ASSERT_EQ(v.size(), 8u);
  // The body slot's own (1, 0.5, 1, 1) times the skeleton's (0.5, 1, 1, 0.5). The hand slot sets
  // no colour and counts as white, so it shows the skeleton's colour as it is.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i].color, Color(0.5f, 0.5f, 1, 0.5f)) << "body vertex " << i;
  for (int i = 4; i < 8; ++i) EXPECT_EQ(v[i].color, Color(0.5f, 1, 1, 0.5f)) << "hand vertex " << i;
  // Tells the slots apart by place: the turned torso reaches x = 1, while the fist at (0, 1) only
  // spans -0.1 to 0.1.
  EXPECT_NEAR(v[0].position.x, 1, 1e-5) << "the torso, first slot, comes first";
}

TEST_F(SkeletonRig, AttachmentKeysShowAndHideSlots) {
  skeleton->SetAnimation("Wave", false);
  // Past the key at 0.9 s, whose null name hides the hand, so only the torso's 4 vertices remain.
  skeleton->Update(0.95f);
  EXPECT_EQ(VertexCount(), 4u);
  skeleton->SetAnimation("Idle");
  skeleton->Update(0.1f);
  EXPECT_EQ(VertexCount(), 8u) << "an animation that does not key the slot leaves the setup attachment";
}

TEST_F(SkeletonRig, RotateScaleAndSlotColourKeys) {
  skeleton->SetAnimation("Idle");
  // Half of the 2 s animation: rotation 0 to 90 gives 45, scale 1 to 3 gives 2, and white to black
  // gives 0.5.
  skeleton->Update(1);
  const Bone& arm = *skeleton->skeleton()->FindBone("arm");
  EXPECT_NEAR(arm.rotation, 45, 1e-4);
  EXPECT_NEAR(arm.scaleX, 2, 1e-5);
  EXPECT_NEAR(arm.worldRotation(), 135, 1e-4) << "the parent's quarter turn adds";
  const auto& v = mesh->parts[0].vertices;
  // Stops the test before vertices 4 and 7 are read if a slot is missing.
  ASSERT_EQ(v.size(), 8u);
  // Green tells replacing from multiplying: with the setup colour's 0.5 multiplied in, it would be
  // 0.25.
  EXPECT_EQ(v[0].color, Color(0.5f, 0.5f, 0.5f, 1)) << "a colour key replaces the slot's setup colour";
  // The fist, 0.2 wide along the arm's doubled x axis, now spans 0.4 along the 135-degree diagonal.
  float span = (v[4].position - v[7].position).Length();
  EXPECT_NEAR(span, 0.4f, 1e-5);
}

TEST_F(SkeletonRig, SkinsReplaceAttachmentsAndFallBackToTheDefault) {
  // The "big" skin holds only the fist, so the torso has to be found in the default skin.
  EXPECT_TRUE(skeleton->SetSkin("big"));
  skeleton->Refresh();
  // The fist is now 1 x 1 around the arm at its setup place (0, 1); the torso still comes from the default skin.
  ExpectRect(skeleton->localBounds(), -1, -0.5f, 1, 1.5f);
  EXPECT_EQ(VertexCount(), 8u);

  // Created after the valid change of skin, so the one warning belongs to the unknown name. That
  // name must also leave "big" in place.
  animtest::LogCapture log;
  EXPECT_FALSE(skeleton->SetSkin("nope"));
  EXPECT_EQ(skeleton->skeleton()->skinName(), "big");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(skeleton->SetSkin("default"));
  skeleton->Refresh();
  ExpectRect(skeleton->localBounds(), -1, -0.5f, 1, 1.1f);
}

TEST_F(SkeletonRig, PlaysTheAnimationOfTheAnimatorsState) {
  // The states have no clips; their names alone link them to the skeleton's animations. "Rest" has
  // no animation to match on purpose.
  auto* animator = go->AddComponent<Animator>(Controller(R"({
    "parameters": [{"name": "Wave", "type": "trigger"}],
    "states": [{"name": "Idle", "transitions": [{"to": "Wave", "conditions": [{"parameter": "Wave"}]}]},
               {"name": "Wave"}, {"name": "Rest"}]})"));
  for (int i = 0; i < 4; ++i) world.RunFrame(1.0 / 64);
  EXPECT_EQ(skeleton->currentAnimation(), "Idle");

  animator->SetTrigger("Wave");
  world.RunFrame(1.0 / 64);
  EXPECT_EQ(skeleton->currentAnimation(), "Wave") << "the skeleton follows in the frame the animator moved";
  // The frame that entered Wave left it at time 0, so these 32 frames give exactly 0.5 s.
  for (int i = 0; i < 32; ++i) world.RunFrame(1.0 / 64);
  EXPECT_NEAR(skeleton->currentTime(), 0.5f, 1e-5);
  EXPECT_NEAR(ArmPosition().x, -1, 1e-5);

  // Play moves only the animator's state; Refresh then brings the skeleton to it without a frame
  // being run.
  animator->Play("Wave", 0, 0.25f);
  skeleton->Refresh();
  EXPECT_NEAR(ArmPosition().x, -0.5f, 1e-5) << "posing the animator poses the skeleton";

  animator->Play("Rest");
  skeleton->Refresh();
  EXPECT_EQ(skeleton->currentAnimation(), "");
  // In the setup pose the arm is at (1, 0) under the root, and the quarter turn puts it at (0, 1).
  EXPECT_NEAR(ArmPosition().x, 0, 1e-5) << "a state without an animation of its name shows the setup pose";
  EXPECT_NEAR(ArmPosition().y, 1, 1e-5);
}

TEST_F(SkeletonRig, TexturedRegionsUseTheirSpriteAndRegion) {
  auto texture = std::make_shared<Texture2D>(64, 32);
  auto atlas = Sprite::Create(texture);
  // Neither attachment has a width or height, so both take their size from the sprite: "left" from
  // a 32 by 32 pixel region, "whole" from the full 64 by 32.
  auto data = SkeletonData::FromString(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "left"}, {"name": "b", "bone": "root", "attachment": "whole"}],
    "skins": {"default": {"a": {"left": {"sprite": "atlas", "region": [0, 0, 32, 32]}},
                          "b": {"whole": {"sprite": "atlas", "x": 2}}}}})");
  ASSERT_TRUE(data);
  skeleton->SetSprites({{"atlas", atlas}});
  skeleton->set_skeletonData(data);
  skeleton->Refresh();
  // Both slots draw from the same texture, so they share one part and "b" starts at vertex 4.
  ASSERT_EQ(mesh->parts.size(), 1u);
  EXPECT_EQ(mesh->parts[0].texture, texture);
  const auto& v = mesh->parts[0].vertices;
  ASSERT_EQ(v.size(), 8u);
  // 32 pixels at 100 pixels per unit are 0.32 wide, so the left edge is at -0.16.
  EXPECT_NEAR(v[0].position.x, -0.16f, 1e-5) << "a region is its pixels at the sprite's pixels per unit";
  EXPECT_NEAR(v[2].uv.x, 0.5f, 1e-5) << "the left half of the texture";
  // Half of 0.64 to the right of x = 2 gives 2.32.
  EXPECT_NEAR(v[6].position.x, 2.32f, 1e-5) << "the whole sprite, 0.64 wide, centred at x = 2";
}

// A rig that must be refused. "what" becomes the test's name and "mentions" is a piece of text
// that the error has to contain, not the whole message.
struct BadRig {
  const char* what;
  const char* json;
  const char* mentions;
};

class SkeletonDataErrors : public ::testing::TestWithParam<BadRig> {};

TEST_P(SkeletonDataErrors, GiveAnErrorNotASkeleton) {
  // The error is reported in two ways, and both are checked: the caller's string is filled and one
  // error goes to the log.
  animtest::LogCapture log;
  std::string error;
  EXPECT_EQ(SkeletonData::FromString(GetParam().json, &error), nullptr);
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Positions in the messages count from 1, so "bone 1" is the first bone listed. A parent must come
// before its children, which is why a parent that exists but is listed later is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataErrors,
    ::testing::Values(
        BadRig{"not json", "{bones", "not valid JSON"},
        BadRig{"no bones", R"({"bones": []})", "at least one bone"},
        BadRig{"parent listed late", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bone 1: its parent 'b'"},
        BadRig{"slot on no bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slot 1"},
        BadRig{"sizeless attachment",
               R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {}}}}})",
               "attachment 'x'"},
        BadRig{"unknown timeline",
               R"({"bones": [{"name": "a"}], "animations": {"Go": {"bones": {"a": {"shear": []}}}}})",
               "animation 'Go': bone 'a': unknown bone timeline 'shear'"}),
    [](const ::testing::TestParamInfo<BadRig>& info) {
      // gtest accepts only letters, digits and underscores in these names, so "no bones" becomes
      // "no_bones". Names must also be unique: two texts that differ only in punctuation would
      // clash.
      std::string name = info.param.what;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
