// RemoteConfig as the play state uses it: one kept instance, and whole
// numbers read from the cached remote text.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"

// Every row writes or deletes the cached entry and then reads it with 99 as the fallback, so a
// result of 99 means the text was refused. Blanks around the number and one leading sign are
// accepted; a fraction, a group separator, a trailing letter, a doubled sign or a value too large
// for 32 bits is not.
TEST(RemoteConfig, WholeNumbersAreReadStrictlyFromTheCachedText) {
  engine::testing::HeadlessEngine app;
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  struct Case {
    const char* text;  // nullptr: nothing cached
    int32_t expected;
  };
  const Case cases[] = {
      {"7", 7},    {" 7 ", 7},  {"+7", 7},         {"-3", -3},    {"\t12\n", 12}, {nullptr, 99},
      {"", 99},    {"   ", 99}, {"7.0", 99},       {"1,000", 99}, {"abc", 99},    {"7a", 99},
      {"+-5", 99}, {"-", 99},   {"99999999999", 99}, {"2147483647", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "<none>");
    if (c.text)
      store.SetString("NATUSONG", c.text);
    else
      store.DeleteKey("NATUSONG");
    EXPECT_EQ(RemoteConfig::GetRemoteInt("NATUSONG", 99), c.expected);
  }
  // The key still held the last row's text, 2147483647, so a result of 99 also shows that the old
  // text is not served.
  store.SetInt("NATUSONG", 5);
  EXPECT_EQ(RemoteConfig::GetRemoteInt("NATUSONG", 99), 99) << "the cache holds text, not numbers";
}

TEST(RemoteConfig, TheFirstInstanceIsKeptAndALaterOneRemovesItsObject) {
  engine::testing::HeadlessEngine app;
  auto* first = engine::GameObject::New("Remote config")->AddComponent<RemoteConfig>();
  int calls = 0;
  engine::Subscription handler = first->onRemoteConfigLoad.Add([&] { ++calls; });
  auto* later = engine::GameObject::New("Another remote config");
  later->AddComponent<RemoteConfig>();
  app.RunFrame();

  EXPECT_EQ(RemoteConfig::ins.get(), first);
  // Looked up by name, not through `later`, whose object should be gone after the frame.
  EXPECT_EQ(engine::Find("Another remote config"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<RemoteConfig>().size(), 1u);
  // Whether the load raised the event during the frame is left open, so the checks count from
  // here.
  const int afterFrame = calls;  // the fresh load's, when the values were ready
  first->onRemoteConfigLoad.Invoke();
  handler.reset();
  first->onRemoteConfigLoad.Invoke();
  EXPECT_EQ(calls, afterFrame + 1);
}
