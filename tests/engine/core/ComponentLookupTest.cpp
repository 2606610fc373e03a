// Component lookups by type on one object: an object remembers which of its
// slots hold each type asked lately, so the answers must follow every change
// to its list of components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

// An interface beside Component, found by a cross-cast.
class Tagged {
 public:
  virtual ~Tagged() = default;
  virtual std::string Label() const = 0;
};

class Plain : public Component {
  ENGINE_COMPONENT(Plain)
};

class Labelled : public Component, public Tagged {
  ENGINE_COMPONENT(Labelled)
 public:
  explicit Labelled(std::string label = "") : label_(std::move(label)) {}
  std::string Label() const override { return label_; }

 private:
  std::string label_;
};

// Many distinct types, to ask about more types than an object remembers.
template <int N>
class Numbered : public Component {
  ENGINE_COMPONENT(Numbered)
};

std::vector<std::string> Labels(const GameObject& go) {
  std::vector<std::string> out;
  for (Tagged* t : go.GetComponents<Tagged>()) out.push_back(t->Label());
  return out;
}

}  // namespace

TEST(ComponentLookup, AnswersFollowAddsDestroysAndRemovals) {
  engine::testing::HeadlessEngine app;
  auto* go = GameObject::New("Holder");
  EXPECT_EQ(go->GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(go->GetComponent<Plain>(), nullptr);

  auto* a = go->AddComponent<Labelled>("a");
  go->AddComponent<Plain>();
  auto* b = go->AddComponent<Labelled>("b");
  EXPECT_EQ(go->GetComponent<Tagged>(), a) << "a type asked before it was added is found once it is";
  EXPECT_EQ(Labels(*go), (std::vector<std::string>{"a", "b"})) << "in the order they were added";
  EXPECT_EQ(go->FindComponent<Tagged>([](const Tagged& t) { return t.Label() == "b"; }), b);

  Destroy(a);
  EXPECT_EQ(go->GetComponent<Tagged>(), a) << "a component is found until the end of the frame it was destroyed in";
  app.RunFrame();
  EXPECT_EQ(go->GetComponent<Tagged>(), b) << "the slots moved up when it was removed";
  EXPECT_NE(go->GetComponent<Plain>(), nullptr);

  DestroyImmediate(go->GetComponent<Plain>());
  EXPECT_EQ(go->GetComponent<Plain>(), nullptr);
  EXPECT_EQ(Labels(*go), (std::vector<std::string>{"b"}));
  go->AddComponent<Labelled>("c");
  EXPECT_EQ(Labels(*go), (std::vector<std::string>{"b", "c"}));
}

TEST(ComponentLookup, ManyTypesAndManyComponentsStayRight) {
  engine::testing::HeadlessEngine app;
  auto* go = GameObject::New("Holder");
  auto* n0 = go->AddComponent<Numbered<0>>();
  auto* n3 = go->AddComponent<Numbered<3>>();
  auto* n6 = go->AddComponent<Numbered<6>>();
  auto* n9 = go->AddComponent<Numbered<9>>();
  auto* n11 = go->AddComponent<Numbered<11>>();
  // Twelve types asked in turn, twice: more than an object remembers, so
  // early answers are forgotten and worked out again.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(go->GetComponent<Numbered<0>>(), n0);
    EXPECT_EQ(go->GetComponent<Numbered<1>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<2>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<3>>(), n3);
    EXPECT_EQ(go->GetComponent<Numbered<4>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<5>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<6>>(), n6);
    EXPECT_EQ(go->GetComponent<Numbered<7>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<8>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<9>>(), n9);
    EXPECT_EQ(go->GetComponent<Numbered<10>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Numbered<11>>(), n11);
  }

  // Past the slots one mask can name, the lookup still sees every component.
  for (int i = 0; i < 70; ++i) go->AddComponent<Plain>();
  auto* last = go->AddComponent<Labelled>("last");
  EXPECT_EQ(go->GetComponent<Tagged>(), last);
  EXPECT_EQ(go->GetComponents<Plain>().size(), 70u);
}

TEST(ComponentLookup, ACopyAnswersWithItsOwnComponents) {
  engine::testing::HeadlessEngine app;
  auto* original = GameObject::New("Original");
  original->AddComponent<Plain>();
  original->AddComponent<Labelled>("kept");
  ASSERT_NE(original->GetComponent<Tagged>(), nullptr);  // the original has worked out its slots

  GameObject* copy = Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  Tagged* found = copy->GetComponent<Tagged>();
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, original->GetComponent<Tagged>());
  EXPECT_EQ(dynamic_cast<Component*>(found)->gameObject(), copy);
  EXPECT_EQ(found->Label(), "kept");
}
