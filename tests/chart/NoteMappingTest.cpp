// The note mapping of a stage: which rule and which note template a note
// finds, what a rule does to a note, and loading the asset from content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "chart/BoxBaseData.h"
#include "chart/NoteMappingData.h"
#include "chart/NoteMappingDataResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

// Checks how a stage's note mapping is searched, applied and loaded. The lookup tests fill a
// NoteMappingData by hand, with items and template entries built by small helpers, and compare
// what a search returns by pointer, so the order of the lists is part of every expectation. The
// asset tests write JSON below a content root and load it through engine::Resources, which hands
// out one shared instance per path within a HeadlessEngine. The content root outlives an engine,
// so each test that changes it puts the old one back.
constexpr bool kPlayer = true;
constexpr bool kOpponent = false;
// Works in two places: as an item's id it matches every note id, and as its mappingId it leaves
// the note's id unchanged.
constexpr int32_t kAny = NoteMappingData::ID_FOR_ALL_NOTE;

// The defaults for the mapping part are not neutral. A mappingNoteType of 0 keeps the side, but a
// mappingId of 0 is written as the new id and an empty mappingTag overwrites the note's tag.
std::shared_ptr<NoteMappingItem> Item(int32_t id, std::string tag, int32_t noteType, int32_t mappingId = 0,
                                      std::string mappingTag = "", int32_t mappingNoteType = 0) {
  auto item = std::make_shared<NoteMappingItem>();
  item->id = id;
  item->tag = std::move(tag);
  item->noteType = noteType;
  item->mappingId = mappingId;
  item->mappingTag = std::move(mappingTag);
  item->mappingNoteType = mappingNoteType;
  return item;
}

// The tag is optional here, unlike an item's, because an entry without a tag and one tagged ""
// match different notes. Both templates start unset and are assigned by the test.
std::shared_ptr<NoteMappingPrefab> Entry(int32_t id, std::optional<std::string> tag, int32_t noteType) {
  auto entry = std::make_shared<NoteMappingPrefab>();
  entry->id = id;
  entry->tag = std::move(tag);
  entry->noteType = noteType;
  return entry;
}

// The factory makes nothing, which is enough because these tests compare template pointers and
// never instantiate one.
std::shared_ptr<engine::Template> TemplateNamed(const std::string& path) {
  return std::make_shared<engine::Template>(path, [](engine::Transform*) { return nullptr; });
}

// Which item a lookup returns, by its position: "list[i]", "runtime[i]" or "none".
std::string Where(const NoteMappingData& data, const std::shared_ptr<NoteMappingItem>& found) {
  // Compares pointers, not fields, so two items with equal contents are still told apart. The
  // answer "elsewhere" would mean that the lookup returned an item held by neither list.
  for (size_t i = 0; i < data.listRuntime.size(); ++i)
    if (data.listRuntime[i] == found) return "runtime[" + std::to_string(i) + "]";
  for (size_t i = 0; i < data.list.size(); ++i)
    if (data.list[i] == found) return "list[" + std::to_string(i) + "]";
  return found ? "elsewhere" : "none";
}

// An item matches when id, tag and side all agree. A noteType of 0 admits both sides, 1 the
// opponent, 2 the player, and 3 nobody. For id 5 with "Flash" on the player's side, list[0] and
// list[1] fail on the tag, list[2] on the side and list[3] on the id, so nothing is found.
TEST(NoteMappingLookup, FirstMatchingItemWinsAndRuntimeItemsComeFirst) {
  NoteMappingData data;
  // The expected strings name positions in this list, so inserting or moving an item changes them.
  data.list = {
      Item(kAny, "", 0),     // list[0]: any id, untagged, either side
      Item(5, "", 2),        // list[1]: hidden behind the wildcard for untagged notes
      Item(5, "Flash", 1),   // list[2]: opponent only
      Item(6, "Flash", 2),   // list[3]: player only
      Item(7, "", 3),        // list[4]: side filter 3 admits nothing
      Item(7, "x", 3),       // list[5]
  };
  struct Case {
    int32_t id;
    std::optional<std::string> tag;
    bool side;
    std::string expected;
  } cases[] = {
      {5, "", kPlayer, "list[0]"},  // wildcard before specific: no precedence by specificity
      {9, "", kOpponent, "list[0]"},
      {5, "Flash", kOpponent, "list[2]"},
      {5, "Flash", kPlayer, "none"},
      {6, "Flash", kPlayer, "list[3]"},
      {6, "Flash", kOpponent, "none"},
      {6, "flash", kPlayer, "none"},  // tags compare case-sensitively
      {6, "FLASH", kPlayer, "none"},
      {7, "x", kPlayer, "none"},
      {7, "x", kOpponent, "none"},
      {5, std::nullopt, kPlayer, "none"},  // an absent tag is not ""
  };
  for (const Case& c : cases)
    EXPECT_EQ(Where(data, data.FindMappingItem(c.id, c.tag, c.side)), c.expected)
        << "id " << c.id << " tag " << c.tag.value_or("<none>") << (c.side ? " player" : " opponent");

  // Its noteType of 0 admits both sides, so the opponent's note 6, which found nothing in the
  // authored list, now finds this item as well.
  data.listRuntime = {Item(6, "Flash", 0)};
  EXPECT_EQ(Where(data, data.FindMappingItem(6, "Flash", kPlayer)), "runtime[0]") << "runtime hides an equal authored item";
  EXPECT_EQ(Where(data, data.FindMappingItem(6, "Flash", kOpponent)), "runtime[0]");
  EXPECT_EQ(Where(data, data.FindMappingItem(5, "", kPlayer)), "list[0]") << "runtime items only hide what they match";
  // Lookups read the runtime list afresh on each call, so the authored item shows again as soon as
  // this list is empty.
  data.listRuntime.clear();
  EXPECT_EQ(Where(data, data.FindMappingItem(6, "Flash", kPlayer)), "list[3]");
}

// Every case starts from id 5, tag "Flash", the player's side. ApplyTo replaces the id unless
// mappingId is the wildcard and always replaces the tag. A mappingNoteType of 1 moves the note to
// the opponent, 2 to the player, -1 marks it skipped, and other values such as 0 or 7 keep the
// side.
TEST(NoteMappingLookup, ApplyRewritesIdTagSideAndSkipInPlace) {
  struct Case {
    const char* name;
    int32_t mappingId;
    const char* mappingTag;
    int32_t mappingNoteType;
    // Separates setting the skip mark from clearing it: a rule can turn isSkip on, but a note that
    // was already skipped stays so.
    bool skipBefore;
    int32_t id;
    std::string tag;
    bool side;
    bool skip;
  } cases[] = {
      {"keep id, clear tag", kAny, "", 0, false, 5, "", kPlayer, false},
      {"id and tag only", 2, "alt", 0, false, 2, "alt", kPlayer, false},
      {"to the opponent", 1, "", 1, false, 1, "", kOpponent, false},
      {"to the player", 1, "", 2, false, 1, "", kPlayer, false},
      {"skip", kAny, "Flash", -1, false, 5, "Flash", kPlayer, true},
      {"skip never cleared", kAny, "", 2, true, 5, "", kPlayer, true},
      {"unknown side value", 3, "", 7, false, 3, "", kPlayer, false},
  };
  for (const Case& c : cases) {
    // The item is owned by a shared pointer because ApplyTo stores it in the note's mappingItem.
    auto item = Item(5, "Flash", 0, c.mappingId, c.mappingTag, c.mappingNoteType);
    BoxBaseData note;
    note.note_id = 5;
    note.note_tag = "Flash";
    note.mustHitSection = kPlayer;
    note.isSkip = c.skipBefore;
    // The return value is the note passed in, not a copy, so a caller may use either.
    BoxBaseData& result = item->ApplyTo(note);
    EXPECT_EQ(&result, &note) << c.name;
    EXPECT_EQ(note.note_id, c.id) << c.name;
    // A cleared tag is an optional holding "", not an empty optional. The difference counts,
    // because later lookups treat the two as different tags.
    EXPECT_EQ(note.note_tag, std::optional<std::string>(c.tag)) << c.name;
    EXPECT_EQ(note.mustHitSection, c.side) << c.name;
    EXPECT_EQ(note.isSkip, c.skip) << c.name;
    EXPECT_TRUE(note.isMapped) << c.name;
    EXPECT_EQ(note.mappingItem, item) << c.name;
  }
}

// Notes hold a share in the item that was applied to them, so the runtime list can change during
// play without leaving them with a dangling rule.
TEST(NoteMappingLookup, AppliedRuntimeItemOutlivesItsRemovalFromTheList) {
  NoteMappingData data;
  data.listRuntime = {Item(4, "", 0, 1, "late")};
  auto note = std::make_shared<BoxBaseData>();
  note->note_id = 4;
  note->note_tag = "";
  // The pointer returned by the lookup lasts only for this statement. After it, the list and the
  // note are the owners.
  data.FindMappingItem(4, "", kPlayer)->ApplyTo(*note);
  BoxBaseData copy(*note);
  // Drops the list's share, which leaves the note and its copy as the only owners when the tag is
  // read below.
  data.listRuntime.clear();
  ASSERT_NE(note->mappingItem, nullptr);
  EXPECT_EQ(note->mappingItem->mappingTag, "late");
  EXPECT_EQ(copy.mappingItem, note->mappingItem) << "a copy shares the item";
}

// FindNoteMapping picks the entry by the same first-match rule as for items, and GetNotePrefab
// then picks one of its templates. The last argument of GetNotePrefab asks for the long template,
// used for holds.
TEST(NoteMappingTemplates, FirstMatchingEntryAndItsShortOrLongTemplate) {
  auto shortOnly = TemplateNamed("notes/short-only");
  auto tapShort = TemplateNamed("notes/tap");
  auto tapLong = TemplateNamed("notes/hold");
  NoteMappingData data;
  // In order: any id with "Flash" for the player, id 3 with "Flash" for both sides, id 1 with ""
  // for the opponent, and any id without a tag for both sides.
  data.listNotePrefab = {Entry(kAny, "Flash", 2), Entry(3, "Flash", 0), Entry(1, "", 1), Entry(kAny, std::nullopt, 0)};
  data.listNotePrefab[0]->prefab = shortOnly;
  data.listNotePrefab[0]->prefabLong = tapLong;
  // Makes the entry ignore its long template. That one is set on purpose, so the hold lookup below
  // shows the flag winning over an available template.
  data.listNotePrefab[0]->isShortNoteOnly = true;
  data.listNotePrefab[1]->prefab = tapShort;  // no long template
  data.listNotePrefab[2]->prefab = tapShort;
  data.listNotePrefab[2]->prefabLong = tapLong;

  EXPECT_EQ(data.FindNoteMapping(3, "Flash", kPlayer), data.listNotePrefab[0]) << "wildcard listed first hides id 3";
  EXPECT_EQ(data.FindNoteMapping(3, "Flash", kOpponent), data.listNotePrefab[1]);
  EXPECT_EQ(data.GetNotePrefab(3, "Flash", kPlayer, true), shortOnly) << "short-only entry: short template for a hold";
  EXPECT_EQ(data.GetNotePrefab(3, "Flash", kPlayer, false), shortOnly);
  // A missing long template is not replaced by the entry's short one. The result is null although
  // an entry was found, so a caller that must tell this from "no entry" has to ask
  // FindNoteMapping, as the next line does.
  EXPECT_EQ(data.GetNotePrefab(3, "Flash", kOpponent, true), nullptr) << "no long template: the caller's default";
  EXPECT_NE(data.FindNoteMapping(3, "Flash", kOpponent), nullptr);
  EXPECT_EQ(data.GetNotePrefab(1, "", kOpponent, true), tapLong);
  EXPECT_EQ(data.GetNotePrefab(1, "", kOpponent, false), tapShort);
  // Entry 2 has the right id and tag but admits only the opponent, and entry 3 admits the player
  // but has no tag.
  EXPECT_EQ(data.FindNoteMapping(1, "", kPlayer), nullptr) << "\"\" differs from an entry without a tag";
  EXPECT_EQ(data.FindNoteMapping(1, std::nullopt, kPlayer), data.listNotePrefab[3]) << "two absent tags are equal";
  EXPECT_EQ(data.FindNoteMapping(1, "flash", kPlayer), nullptr);
  EXPECT_EQ(data.GetNotePrefab(2, "Other", kPlayer, false), nullptr);
}

// A content folder of its own for the asset files, restored afterwards.
class NoteMappingAsset : public ::testing::Test {
 protected:
  // The engine is a member and already exists here, so its data folder can hold the content root.
  // The template is registered before any load, because paths in the asset are resolved while it
  // is being read.
  void SetUp() override {
    previousRoot_ = engine::Resources::contentRoot();
    root_ = app_.dataFolder() / "content";
    std::filesystem::create_directories(root_ / "maps");
    engine::Resources::set_contentRoot(root_);
    engine::Template::Register("test/notes/flash", [](engine::Transform* parent) {
      return engine::GameObject::New("flash", parent);
    });
  }
  // Runs while the engine member is still alive. The registration and the content root would
  // otherwise carry over into later tests.
  void TearDown() override {
    engine::Template::Unregister("test/notes/flash");
    engine::Resources::set_contentRoot(previousRoot_);
  }
  // Takes the path as Resources::Load does, without the extension. The temporary stream closes at
  // the end of the statement, so the text is complete on disk before a load, and writing a path
  // again replaces its contents.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / (path + ".json")) << text;
  }

  engine::testing::HeadlessEngine app_;
  std::filesystem::path root_;
  std::filesystem::path previousRoot_;
};

// Also covers what missing keys give: the second item has only an id, so its tags are "" and its
// mappingId is 0.
TEST_F(NoteMappingAsset, ReadsEveryKeyAndResolvesTemplatePaths) {
  Write("maps/mapping", R"({
    "list": [{"id": -2, "mappingId": 3, "tag": "Flash", "mappingTag": "hit", "noteType": 2, "mappingNoteType": -1},
             {"id": 4}],
    "isConvertBfToOpId4_7": true, "isConvertOpToBfId4_7": false, "dataOffsetTime": 12.5,
    "listRuntime": [{"id": 9}],
    "listNotePrefab": [{"id": 1, "tag": "Flash", "prefab": "test/notes/flash", "prefabLong": "no/such/template",
                        "isShortNoteOnly": true, "noteType": 1},
                       {"id": 2, "tag": null}]})");
  auto data = engine::Resources::Load<NoteMappingData>("maps/mapping");
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->list.size(), 2u);
  const NoteMappingItem& item = *data->list[0];
  EXPECT_EQ(item.id, -2);
  EXPECT_EQ(item.mappingId, 3);
  EXPECT_EQ(item.tag, "Flash");
  EXPECT_EQ(item.mappingTag, "hit");
  EXPECT_EQ(item.noteType, 2);
  EXPECT_EQ(item.mappingNoteType, -1);
  const NoteMappingItem& plain = *data->list[1];
  EXPECT_EQ(plain.tag, "");
  EXPECT_EQ(plain.mappingTag, "");
  EXPECT_EQ(plain.mappingId, 0);
  EXPECT_TRUE(data->isConvertBfToOpId4_7);
  EXPECT_FALSE(data->isConvertOpToBfId4_7);
  EXPECT_FLOAT_EQ(data->dataOffsetTime, 12.5f);
  EXPECT_TRUE(data->listRuntime.empty()) << "runtime items are never read from the file";
  ASSERT_EQ(data->listNotePrefab.size(), 2u);
  const NoteMappingPrefab& entry = *data->listNotePrefab[0];
  EXPECT_EQ(entry.tag, std::optional<std::string>("Flash"));
  ASSERT_NE(entry.prefab, nullptr);
  EXPECT_EQ(entry.prefab->path(), "test/notes/flash");
  // An unresolved template does not fail the load. The path is logged below error level, as the
  // two log checks at the end show.
  EXPECT_EQ(entry.prefabLong, nullptr) << "an unknown path is an unset template";
  EXPECT_TRUE(entry.isShortNoteOnly);
  EXPECT_EQ(entry.noteType, 1);
  // An explicit JSON null leaves the entry untagged, so it matches notes without a tag rather than
  // those tagged "".
  EXPECT_EQ(data->listNotePrefab[1]->tag, std::nullopt);
  EXPECT_TRUE(app_.logs().Contains("no/such/template"));
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 0);
}

// A second load of a path returns the object from the first, including changes made to it in
// memory since.
TEST_F(NoteMappingAsset, OneInstancePerPathInAWorld) {
  Write("maps/shared", R"({"list": []})");
  auto first = engine::Resources::Load<NoteMappingData>("maps/shared");
  ASSERT_NE(first, nullptr);
  first->listRuntime.push_back(Item(1, "", 0));
  auto second = engine::Resources::Load<NoteMappingData>("maps/shared");
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->listRuntime.size(), 1u) << "runtime items are shared by every holder";
}

// Stands outside the fixture because it needs two engines, one after the other, over the same
// content file.
TEST(NoteMappingAssetWorlds, EachWorldLoadsItsOwnInstance) {
  const auto previousRoot = engine::Resources::contentRoot();
  // Declared outside the block to keep the old instance alive. Its address then cannot be reused
  // by the new one, so the comparison of pointers at the end is meaningful.
  std::shared_ptr<NoteMappingData> first;
  std::filesystem::path root;
  {
    engine::testing::HeadlessEngine app;
    // Puts the content beside the data folder instead of inside it, for example "run" and
    // "run-content", so the file does not depend on the first engine's folder when the second
    // engine loads it.
    root = app.dataFolder().parent_path() / (app.dataFolder().filename().string() + "-content");
    std::filesystem::create_directories(root / "maps");
    std::ofstream(root / "maps/shared.json") << R"({"list": [{"id": 1}]})";
    engine::Resources::set_contentRoot(root);
    first = engine::Resources::Load<NoteMappingData>("maps/shared");
    ASSERT_NE(first, nullptr);
    first->listRuntime.push_back(Item(1, "", 0));
  }
  engine::testing::HeadlessEngine next;
  auto fresh = engine::Resources::Load<NoteMappingData>("maps/shared");
  // The root and the folder are tidied up before the assertions, since a failing ASSERT leaves the
  // test at once.
  engine::Resources::set_contentRoot(previousRoot);
  std::filesystem::remove_all(root);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_TRUE(fresh->listRuntime.empty());
}

// A file that exists but cannot be used gives null and exactly one error, whatever is wrong with
// it, while a missing file gives null without an error.
TEST_F(NoteMappingAsset, BrokenFilesGiveNoneWithAnErrorAndMissingOnesQuietly) {
  // Types are strict: a quoted number, a fraction for an id and a 1 for a boolean are all refused.
  // So are numbers that do not fit, such as 2147483648, one above the largest int32_t, and 1e39,
  // beyond the range of a float.
  const char* broken[] = {
      R"([])",
      R"({"list": {}})",
      R"({"list": [5]})",
      R"({"list": [{"id": "5"}]})",
      R"({"list": [{"id": 1.5}]})",
      R"({"list": [{"id": 2147483648}]})",
      R"({"list": [{"tag": 5}]})",
      R"({"isConvertBfToOpId4_7": 1})",
      R"({"dataOffsetTime": 1e39})",
      R"({"listNotePrefab": [{"prefab": 3}]})",
      R"({"listNotePrefab": [{"tag": []}]})",
      R"({"list": [)",
  };
  int n = 0;
  for (const char* text : broken) {
    const std::string path = "maps/broken" + std::to_string(n++);
    Write(path, text);
    // Cleared for each text, so the count of 1 belongs to this load alone.
    app_.logs().Clear();
    EXPECT_EQ(engine::Resources::Load<NoteMappingData>(path), nullptr) << text;
    EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 1) << text;
  }
  app_.logs().Clear();
  EXPECT_EQ(engine::Resources::Load<NoteMappingData>("maps/absent"), nullptr);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 0);

  // The same path fails first and then loads once its text is whole, which would not work if the
  // null result were kept like a loaded instance.
  Write("maps/late", R"({"list": [)");
  EXPECT_EQ(engine::Resources::Load<NoteMappingData>("maps/late"), nullptr);
  Write("maps/late", R"({"list": [], "dataOffsetTime": -3})");
  auto mended = engine::Resources::Load<NoteMappingData>("maps/late");
  ASSERT_NE(mended, nullptr) << "a failed load is not remembered";
  // A whole number is accepted for a float key, although a fraction is not accepted for an integer
  // one.
  EXPECT_FLOAT_EQ(mended->dataOffsetTime, -3.0f);
}

}  // namespace
