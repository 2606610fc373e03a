/*
 * Holds bundle manifests and asset lookup to their rules, mostly through tables of cases run in
 * one loop. Single entry paths are judged first, then whole manifest texts are parsed, which must
 * either fail with a telling message or give the assets in written order. The lookup test works on
 * a hand-built list, so a fault in parsing can't disturb it.
 */
#include "engine/assets/AssetNames.h"
#include "engine/assets/BundleManifest.h"

#include <gtest/gtest.h>

namespace {

using engine::BundleAssetEntry;

TEST(BundleManifest, EntryPathSafety) {
  struct Case {
    const char* path;
    bool safe;
  };
  const Case cases[] = {
      {"a.txt", true},         {"dir/sub/a.png", true}, {"", false},           {"/etc/passwd", false},
      {"../up.txt", false},    {"a/../../b", false},    {"a//b", false},       {"./a", false},
      {"a\\b", false},         {"C:/x", false},         {"a/\n.txt", false},   {"manifest.json", false},
      {"dir/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsSafeEntryPath(c.path), c.safe) << c.path;
}

TEST(BundleManifest, RejectsBadManifests) {
  struct Case {
    const char* text;
    // A piece of text the error must contain, so that a case can't pass by failing for some other
    // reason.
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"assets": [{"name": "a", "kind": "text"}]})", "entry"},
      {R"({"assets": [{"name": "", "kind": "text", "entry": "a"}]})", "no name"},
      {R"({"assets": [{"name": "a", "kind": "", "entry": "a"}]})", "no kind"},
      {R"({"assets": [{"name": "a", "kind": "text", "entry": "../a"}]})", "unsafe"},
      {R"({"assets": [{"name": "A", "kind": "text", "entry": "a"}, {"name": "a", "kind": "text", "entry": "b"}]})",
       "name is used twice"},
      {R"({"format": 9, "assets": []})", "format"},
      {R"({"assets": )", "line 1"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by an earlier case can't satisfy this one.
    std::string error;
    EXPECT_FALSE(engine::ParseBundleManifest(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
  }
}

// The order matters because lookup settles ties by the earlier position; "z" before "a" would show
// up any sorting.
TEST(BundleManifest, KeepsOrder) {
  std::string error;
  auto m = engine::ParseBundleManifest(
      R"({"assets": [{"name": "z", "kind": "text", "entry": "z.txt"}, {"name": "a", "kind": "json", "entry": "a.json"}]})",
      &error);
  ASSERT_TRUE(m) << error;
  ASSERT_EQ(m->assets.size(), 2u);
  EXPECT_EQ(m->assets[0], (BundleAssetEntry{"z", "text", "z.txt"}));
  EXPECT_EQ(m->assets[1].name, "a");
}

TEST(AssetNames, MatchRulePrefersExactThenPathThenSuffixThenPart) {
  // The entries compete on purpose: the name of entry 3 is the path of entry 2. A suffix need not
  // start at a slash: "menu.txt" ends "main_menu.txt", so entry 0 wins over "other/menu.txt".
  const std::vector<BundleAssetEntry> assets = {
      {"menu", "text", "ui/main_menu.txt"},
      {"Logo", "texture", "images/logo.png"},
      {"logo-big", "texture", "images/big/logo.png"},
      {"images/big/logo.png", "text", "other/menu.txt"},
  };
  struct Case {
    const char* query;
    int expected;  // -1: none
  };
  const Case cases[] = {
      {"LOGO", 1},                  // exact name, ignoring case
      {"images/big/logo.png", 3},   // exact name beats another asset's exact path
      {"ui/MAIN_menu.txt", 0},      // exact path
      {"logo.png", 1},              // path suffix: the first in manifest order
      {"big/logo.png", 2},          // longer suffix picks the other
      {"main_menu", 0},             // part of the path
      {"menu.txt", 0},              // suffix of two paths: the earlier
      {"nothing", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    auto index = engine::FindAssetIndex(assets, c.query);
    if (c.expected < 0) {
      EXPECT_FALSE(index) << c.query;
    } else {
      // Must stop the test on an empty result, since the next line dereferences it.
      ASSERT_TRUE(index) << c.query;
      EXPECT_EQ(*index, static_cast<size_t>(c.expected)) << c.query;
    }
  }
}

}  // namespace
