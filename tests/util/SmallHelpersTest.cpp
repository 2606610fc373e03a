// RandomUtil, SceneObjectUtil, TimeUtil and the silent DebugLog.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "util/DebugLog.h"
#include "util/RandomUtil.h"
#include "util/SceneObjectUtil.h"
#include "util/TimeUtil.h"

namespace {

// Has no data; it exists to be looked up and counted by type.
class LevelProbe : public engine::Component {
  ENGINE_COMPONENT(LevelProbe)
};

// A stage character's settings: a list shared by reference, a plain value,
// and a subclass that adds a field of its own.
class CharacterProbe : public engine::Component {
  ENGINE_COMPONENT(CharacterProbe)
 public:
  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  float footPoint = 0;
  // Copies the pointer and not the list, so both components then see the same clips. It is virtual
  // so that a copy started through the base type also reaches fields added by a subclass.
  virtual void CopyPublicFields(const CharacterProbe& other) {
    clips = other.clips;
    footPoint = other.footPoint;
  }
};

class SkeletalProbe : public CharacterProbe {
  ENGINE_COMPONENT(SkeletalProbe)
 public:
  std::string skin;
  void CopyPublicFields(const CharacterProbe& other) override {
    CharacterProbe::CopyPublicFields(other);
    // The source may be a plain CharacterProbe, which has no skin; the cast then gives null and
    // the target keeps its own.
    if (auto* same = dynamic_cast<const SkeletalProbe*>(&other)) skin = same->skin;
  }
};

}  // namespace

TEST(RandomUtil, ShuffleOfNoneOrOneDrawsNothing) {
  engine::testing::HeadlessEngine app;
  for (size_t size : {0u, 1u}) {
    SCOPED_TRACE(size);
    std::vector<int> list(size, 42);
    RandomUtil::Seed(7);
    RandomUtil::Shuffle(list);
    EXPECT_EQ(list, std::vector<int>(size, 42));
    // The next number must be the first one a fresh generator with seed 7 gives. A single draw by
    // the shuffle would have moved the shared generator past it.
    EXPECT_EQ(RandomUtil::Generator()(), std::mt19937(7)());
  }
}

TEST(RandomUtil, ShuffleIsAPermutationFixedByTheSeed) {
  engine::testing::HeadlessEngine app;
  const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> a = source, b = source;
  RandomUtil::Seed(99);
  RandomUtil::Shuffle(a);
  // Seeded again, because the first shuffle advanced the shared generator.
  RandomUtil::Seed(99);
  RandomUtil::Shuffle(b);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), source.begin()));

  // A given generator is used instead of the shared one.
  RandomUtil::Seed(5);
  std::mt19937 own(1);
  std::vector<int> c = source;
  RandomUtil::Shuffle(c, &own);
  // Still the first number for seed 5, so shuffling with own took nothing from the shared
  // generator.
  EXPECT_EQ(RandomUtil::Generator()(), std::mt19937(5)());
}

TEST(RandomUtil, TakeRandomPicksDistinctElementsAndLeavesTheSource) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(3);
  const std::vector<std::string> three = {"a", "b", "c"};
  std::vector<std::string> source = three;

  // Asking for 5 out of 3 gives all three. They are sorted because the order drawn is random.
  std::vector<std::string> all = RandomUtil::TakeRandom(source, 5);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, three);
  EXPECT_EQ(source, three);

  EXPECT_TRUE(RandomUtil::TakeRandom(source, 0).empty());
  // A negative count is treated like zero.
  EXPECT_TRUE(RandomUtil::TakeRandom(source, -2).empty());
  EXPECT_EQ(source, three);

  std::vector<std::string> two = RandomUtil::TakeRandom(source, 2);
  ASSERT_EQ(two.size(), 2u);
  // The source has no duplicates, so equal values would mean one element was taken twice.
  EXPECT_NE(two[0], two[1]);
  for (const auto& s : two) EXPECT_NE(std::find(three.begin(), three.end(), s), three.end());
}

TEST(SceneObjectUtil, GetOrAddComponentAddsOnlyOnce) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* music = engine::GameObject::New("Music");
  LevelProbe* first = SceneObjectUtil::GetOrAddComponent<LevelProbe>(music);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SceneObjectUtil::GetOrAddComponent<LevelProbe>(music), first);
  EXPECT_EQ(music->GetComponents<LevelProbe>().size(), 1u);
  // A null object gives null back instead of a crash.
  EXPECT_EQ(SceneObjectUtil::GetOrAddComponent<LevelProbe>(nullptr), nullptr);
}

TEST(TimeUtil, CopyFieldsSharesListsAndKeepsIdentity) {
  engine::testing::HeadlessEngine app;
  auto* source = engine::GameObject::New("NewCharacter")->AddComponent<SkeletalProbe>();
  auto* target = engine::GameObject::New("StageCharacter")->AddComponent<SkeletalProbe>();
  source->clips->push_back("idle");
  source->footPoint = 1.5f;
  source->skin = "winter";

  TimeUtil::CopyFields<CharacterProbe>(*source, *target);  // through the base type, as the stage does
  // Compares the pointers, not the contents.
  EXPECT_EQ(target->clips, source->clips);  // the same list object
  // Added after the copy: the target sees two clips because the list is shared. A copied list
  // would still hold one.
  source->clips->push_back("sing");
  EXPECT_EQ(target->clips->size(), 2u);
  EXPECT_FLOAT_EQ(target->footPoint, 1.5f);
  // skin is unknown to CharacterProbe, so its arrival shows that the override ran.
  EXPECT_EQ(target->skin, "winter");
  // Copying settings must not rename the target's object or replace the component on it.
  EXPECT_EQ(target->gameObject()->name(), "StageCharacter");
  EXPECT_EQ(target->GetComponent<SkeletalProbe>(), target);
}

TEST(DebugLog, WritesNothing) {
  engine::testing::HeadlessEngine app;
  DebugLog::Log("PreGameOver");
  DebugLog::LogError(std::string("Not found week: ") + "3");
  // A number is accepted as well as text.
  DebugLog::Log(42);
  EXPECT_TRUE(app.logs().lines().empty());
}
