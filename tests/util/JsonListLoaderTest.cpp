// The shared read of a JSON asset that holds one list: every entry handed on
// in order, or false with one warning naming the type, path and member.
#include "util/JsonListLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

TEST(JsonListLoader, HandsOnEachEntryOrRefusesWithOneWarning) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // none: no asset at all
    bool listed;
    std::vector<std::string> entries;  // each entry as JSON text, in order
    bool warned;
  };
  const std::vector<Case> cases = {
      {"no asset", std::nullopt, false, {}, false},
      {"an array, not an object", R"([1, 2])", false, {}, true},
      {"no such member", R"({"other": [1]})", false, {}, true},
      {"the member is no list", R"({"items": {"a": 1}})", false, {}, true},
      {"an empty list", R"({"items": []})", true, {}, false},
      {"every entry, in order, whatever its kind", R"({"items": [3, "a", {"id": "x"}, null]})", true,
       {"3", "\"a\"", "{\"id\":\"x\"}", "null"}, false},
  };
  const std::filesystem::path previousRoot = engine::Resources::contentRoot();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessEngine app;
    engine::Resources::set_contentRoot(app.dataFolder());
    const std::string path = "things" + std::to_string(i);
    if (c.file) std::ofstream(app.dataFolder() / (path + ".json")) << *c.file;
    app.logs().Clear();
    std::vector<std::string> seen;
    const bool listed =
        LoadJsonList(path, "Things", "items", [&](const nlohmann::json& entry) { seen.push_back(entry.dump()); });
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(seen, c.entries);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning), c.warned ? 1 : 0);
    if (c.warned) {
      EXPECT_TRUE(app.logs().Contains("Things " + path + ": no \"items\" list"));
    }
    engine::Resources::set_contentRoot(previousRoot);
  }
}

}  // namespace
