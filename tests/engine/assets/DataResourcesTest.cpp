// Text and JSON data assets loaded from the content folder by path.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/DataResources.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

TEST(DataResources, TextAndJsonLoadByPathWithoutExtension) {
  engine::testing::HeadlessEngine app;
  auto root = app.dataFolder() / "content";
  std::filesystem::create_directories(root / "Data");
  std::ofstream(root / "Data" / "catalogue.json") << R"({"songs":[{"id":"a"},{"id":"b"}]})";
  std::ofstream(root / "Data" / "notes.txt") << "line one\nline two";
  std::ofstream(root / "Data" / "broken.json") << R"({"songs": [1, 2)";
  // The content root is shared static state, so the last line of the test points it back at the
  // regular content folder.
  Resources::set_contentRoot(root);

  auto json = Resources::Load<JsonAsset>("Data/catalogue");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->name(), "catalogue");
  EXPECT_EQ(json->json()["songs"][1]["id"], "b");
  auto text = Resources::Load<TextAsset>("Data/notes");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "line one\nline two");
  EXPECT_TRUE(Resources::Load<TextAsset>("Data/catalogue")) << "a JSON file is also readable as text";

  EXPECT_FALSE(Resources::Load<JsonAsset>("Data/missing"));
  // Has to be counted before the broken file is loaded, because that load does log an error.
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0) << "a missing asset is not an error";
  EXPECT_FALSE(Resources::Load<JsonAsset>("Data/broken"));
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "Data/broken"), 1);
  // This path leads back to the notes.txt that loaded above, so it is refused for stepping out of
  // the root and not because the file is missing.
  EXPECT_FALSE(Resources::Load<TextAsset>("../content/Data/notes"));
  Resources::set_contentRoot(ENGINE_CONTENT_DIR);
}
