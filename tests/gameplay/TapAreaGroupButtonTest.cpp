// The left and right tap-button groups: the instance of the scene, and the
// paired notes in the band between y -3 and 1 that show them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/TapAreaGroupButton.h"
#include "ui/GameObjectPool.h"

namespace {

// Needs a current world. Both groups are created active, so finding them hidden afterwards shows
// that the component hid them.
TapAreaGroupButton* NewGroups(const std::string& name) {
  engine::GameObject* object = engine::GameObject::New(name);
  engine::GameObject* left = engine::GameObject::New("Left", object->transform());
  engine::GameObject* right = engine::GameObject::New("Right", object->transform());
  // Holding the hooks back lets both references be filled before the component wakes; added
  // plainly, it would wake with empty groups. The call passes on the lambda's result.
  return engine::World::Current()->BuildWithHooksHeld([&] {
    auto* groups = object->AddComponent<TapAreaGroupButton>();
    groups->groupButtonLeft = engine::Ref<engine::GameObject>(left);
    groups->groupButtonRight = engine::Ref<engine::GameObject>(right);
    return groups;
  });
}

// Reads the group's own flag, not whether its parents are active. The reference must be set.
bool Shown(const engine::Ref<engine::GameObject>& group) { return group->activeSelf(); }

TEST(TapAreaGroupButton, TheInstanceCreatedLastIsTheSceneOneAndStartsWithBothGroupsHidden) {
  engine::testing::HeadlessEngine app;
  // A new world starts without an instance, even when an earlier test in the same process made
  // one.
  EXPECT_FALSE(TapAreaGroupButton::ins);
  TapAreaGroupButton* first = NewGroups("First");
  EXPECT_EQ(TapAreaGroupButton::ins.get(), first);
  // Switched on so that the last check can tell whether waking the second instance also hid the
  // first one's groups.
  first->SetGroupLeftActive(true);
  TapAreaGroupButton* second = NewGroups("Second");
  EXPECT_EQ(TapAreaGroupButton::ins.get(), second);
  EXPECT_FALSE(Shown(second->groupButtonLeft));
  EXPECT_FALSE(Shown(second->groupButtonRight));
  EXPECT_TRUE(Shown(first->groupButtonLeft)) << "the older instance is left as it is";
}

// Note boxes in the controller's pools, each at a world height and lane,
// paired or not; the check runs once over them.
struct Note {
  // Cases fill these fields by position, so their order matters: {Note::Long, 3, -2.99f} is a
  // paired long note in lane 3 at y -2.99.
  enum Pool { Short, Long, Special } pool = Short;
  int lane = 0;
  float y = 0;
  bool paired = true;
};

// Holds plain pointers into the current world, so it must be created after the engine and not
// outlive it.
class GroupCheck {
 public:
  GroupCheck() {
    game_ = engine::GameObject::New("Game")->AddComponent<GameController>();
    game_->boxSquarePool = std::make_shared<GameObjectPool>();
    game_->boxSquareLongPool = std::make_shared<GameObjectPool>();
    // Special notes have pools by key; "alt" is just the key that Add uses again.
    game_->specialBoxPoolHash["alt"] = std::make_shared<GameObjectPool>();
    groups_ = NewGroups("Groups");
    // One partner serves every paired note. It is put in no pool, so it is not itself among the
    // notes checked.
    partner_ = engine::GameObject::New("Partner")->AddComponent<BoxBase>();
  }

  void Add(const Note& note) {
    engine::GameObject* object = engine::GameObject::New("Box");
    // x stays 0 for every lane, so only the box's `lane` field can decide the side.
    object->transform()->set_position({0, note.y, 0});
    auto* box = object->AddComponent<BoxBase>();
    box->lane = note.lane;
    // An unpaired note simply keeps an empty reference.
    if (note.paired) box->relationshipBox = engine::Ref<BoxBase>(partner_);
    GameObjectPool& pool = note.pool == Note::Short  ? *game_->boxSquarePool
                           : note.pool == Note::Long ? *game_->boxSquareLongPool
                                                     : *game_->specialBoxPoolHash["alt"];
    // The box joins the pool as one in use, like a note that is on screen, and not as a spare.
    pool.AddInUse(engine::Ref<engine::GameObject>(object));
  }
  // Shows both groups first, so a hidden one was hidden by the check.
  std::pair<bool, bool> Check() {
    groups_->SetGroupLeftActive(true);
    groups_->SetGroupRightActive(true);
    // Works from the pools filled by Add, so all notes must be added before this call. The answer
    // is left first, then right.
    game_->CheckAndUpdateTapAreaButtonGroup();
    return {Shown(groups_->groupButtonLeft), Shown(groups_->groupButtonRight)};
  }

 private:
  GameController* game_ = nullptr;
  TapAreaGroupButton* groups_ = nullptr;
  BoxBase* partner_ = nullptr;
};

TEST(TapAreaGroupButton, PairedNotesInsideTheBandShowTheGroupOfTheirLanes) {
  struct Case {
    const char* name;
    std::vector<Note> notes;
    bool left, right;
  };
  // Lanes 0 and 1 belong to the left group, 2 and 3 to the right. The band is open at both ends: y
  // 0.99 and -2.99 count, 1 and -3 do not. The special note lies in lane 0 at y 0, where a short
  // one shows the left group, yet it shows nothing.
  const Case cases[] = {
      {"no notes", {}, false, false},
      {"paired, lane 3 only, y -3 to 1", {{Note::Short, 3, 0.99f}, {Note::Long, 3, -2.99f}}, false, true},
      {"paired, lane 0", {{Note::Short, 0, 0}}, true, false},
      {"paired long note, lane 1", {{Note::Long, 1, -1}}, true, false},
      {"paired in lanes 1 and 2", {{Note::Short, 1, 0}, {Note::Short, 2, 0}}, true, true},
      {"paired exactly at y 1", {{Note::Short, 3, 1}}, false, false},
      {"paired exactly at y -3", {{Note::Short, 0, -3}}, false, false},
      {"paired outside the band", {{Note::Short, 0, 4}, {Note::Long, 3, -5}}, false, false},
      {"unpaired inside the band", {{Note::Short, 0, 0, false}, {Note::Long, 3, 0, false}}, false, false},
      {"paired special note", {{Note::Special, 0, 0}}, false, false},
  };
  // A new engine for each case keeps the notes and groups of one case out of the next.
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    GroupCheck check;
    for (const Note& note : c.notes) check.Add(note);
    EXPECT_EQ(check.Check(), std::make_pair(c.left, c.right)) << c.name;
  }
}

}  // namespace
