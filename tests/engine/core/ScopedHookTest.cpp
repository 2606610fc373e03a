// The scoped setter of a static hook: it fills the hook, clears it when its
// owner goes only while the hook still holds its value, and a copy sets
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScopedHook.h"

namespace {

using Setter = engine::ScopedHook<int(int)>;

// A component that fills the hook while it lives, cloned by copy as
// components are.
struct Owner {
  Setter setter;
  // The setter clears hook later on, so the hook must outlive the owner. The lambda captures add
  // by value because the stored function outlives this call.
  void Awake(std::function<int(int)>& hook, int add) {
    setter.Set(hook, [add](int n) { return n + add; });
  }
};

struct Case {
  std::string what;
  std::function<void(std::function<int(int)>& hook)> run;
};

TEST(ScopedHook, ClearsOnlyWhatItsOwnerSet) {
  const std::vector<Case> cases = {
      {"the owner goes: the hook is cleared",
       [](auto& hook) {
         auto owner = std::make_unique<Owner>();
         owner->Awake(hook, 1);
         ASSERT_TRUE(hook);
         EXPECT_EQ(hook(1), 2);
         EXPECT_TRUE(owner->setter.holds());
         owner.reset();
         EXPECT_FALSE(hook);
       }},
      {"a newer owner's hook is left alone",
       [](auto& hook) {
         auto older = std::make_unique<Owner>();
         auto newer = std::make_unique<Owner>();
         older->Awake(hook, 1);
         newer->Awake(hook, 10);
         // Both used the same hook, so the newer Set replaced the older one's value and ended its
         // right to clear.
         EXPECT_FALSE(older->setter.holds());
         older.reset();
         ASSERT_TRUE(hook);
         EXPECT_EQ(hook(1), 11);
         newer.reset();
         EXPECT_FALSE(hook);
       }},
      {"a hook set by hand meanwhile is left alone",
       [](auto& hook) {
         auto owner = std::make_unique<Owner>();
         owner->Awake(hook, 1);
         // A plain assignment goes past the setter, which has to notice at its end that the value
         // is not its own.
         hook = [](int n) { return -n; };
         owner.reset();
         ASSERT_TRUE(hook);
         EXPECT_EQ(hook(3), -3);
       }},
      {"a world reset cleared it first: nothing happens",
       [](auto& hook) {
         auto owner = std::make_unique<Owner>();
         owner->Awake(hook, 1);
         hook = nullptr;
         owner.reset();
         EXPECT_FALSE(hook);
       }},
      {"a copy is empty: its end leaves the hook",
       [](auto& hook) {
         Owner original;
         original.Awake(hook, 1);
         {
           Owner clone = original;
           EXPECT_FALSE(clone.setter.holds());
         }
         ASSERT_TRUE(hook);
         EXPECT_EQ(hook(1), 2);
         Owner assigned;
         assigned.Awake(hook, 7);
         // The Awake above had already replaced the original's value, so once this clears the hook
         // it stays empty and does not fall back to adding 1.
         assigned = original;
         EXPECT_FALSE(assigned.setter.holds());
         EXPECT_FALSE(hook) << "assigning a copy ends what the setter had set";
       }},
      {"a moved setter clears when its new owner goes",
       [](auto& hook) {
         auto owner = std::make_unique<Owner>();
         owner->Awake(hook, 1);
         auto taker = std::make_unique<Setter>(std::move(owner->setter));
         // The moved-from setter ends here and must not clear what it gave away.
         owner.reset();
         ASSERT_TRUE(hook);
         taker.reset();
         EXPECT_FALSE(hook);
       }},
      {"setting again replaces its own value, an empty value only clears",
       [](auto& hook) {
         Owner owner;
         owner.Awake(hook, 1);
         owner.Awake(hook, 5);
         // 1 + 5 = 6: the second value replaces the first; stacked, the two would give 7.
         EXPECT_EQ(hook(1), 6);
         owner.setter.Set(hook, nullptr);
         EXPECT_FALSE(hook);
         EXPECT_FALSE(owner.setter.holds());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made outside run and afresh for each case: it outlives the owners made in there, and no case
    // sees another's value.
    std::function<int(int)> hook;  // the static hook of one world
    // A failed ASSERT inside a case returns from its lambda only, so the later cases still run.
    c.run(hook);
  }
}

}  // namespace
