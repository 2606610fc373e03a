// What a song's map bundle must hold: it opens, and its first ".prefab"
// asset loads as a stage. Each case through Inspect and through the
// download check, which logs the refusal and hands its verdict back.
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/SongMapCheck.h"

namespace {

using catalogue_test::Asset;
using catalogue_test::BundleText;
using catalogue_test::Prefab;
using Verdict = SongMapCheck::Verdict;

class SongMapCheckCases : public catalogue_test::CatalogueWorld {};

// Both entry points get the same bytes on disk and must agree. The table varies asset order and
// kind: the first ".prefab" decides, so a character in a.prefab is refused although b.prefab holds
// a stage, while a chart ahead of the stage does not matter.
TEST_F(SongMapCheckCases, OnlyABundleWhoseFirstPrefabIsAStageHoldsItsMap) {
  const std::string chart = "{\"notes\": []}";
  struct Case {
    const char* what;
    std::string bytes;
    Verdict verdict;
    const char* why;  // part of the refusal's reason
  };
  const Case cases[] = {
      {"a stage and its chart",
       BundleText({{"assets/maps/s.prefab", "prefab", Prefab("s")}, {"s.json", "text", chart}}), Verdict::kHoldsMap,
       ""},
      {"the stage after its chart",
       BundleText({{"s.json", "text", chart}, {"assets/maps/s.prefab", "prefab", Prefab("s")}}), Verdict::kHoldsMap,
       ""},
      {"only its chart", BundleText({{"assets/level/s.json", "text", chart}}), Verdict::kNoMap,
       "no \".prefab\" asset that loads"},
      {"a character, not a stage", BundleText({{"assets/c.prefab", "prefab", Prefab("c", "Character")}}),
       Verdict::kNoMap, "is not a stage"},
      {"a character before the stage",
       BundleText({{"a.prefab", "prefab", Prefab("a", "Character")}, {"b.prefab", "prefab", Prefab("b")}}),
       Verdict::kNoMap, "is not a stage"},
      {"a prefab that does not decode", BundleText({{"s.prefab", "prefab", Prefab("s", "NoSuchComponent")}}),
       Verdict::kNoMap, "no \".prefab\" asset that loads"},
      {"a prefab name on a text", BundleText({{"s.prefab", "text", Prefab("s")}}), Verdict::kNoMap,
       "no \".prefab\" asset that loads"},
      {"no bundle at all", "<html>portal</html>", Verdict::kNotABundle, ""},
  };
  const std::filesystem::path file = Data() / "bundles" / "checked";
  for (const Case& c : cases) {
    catalogue_test::WriteFile(file, c.bytes);
    // Declared inside the loop so that one case's reason cannot satisfy the next. An empty
    // expected text is found at position 0 of whatever was written, so the accepted cases and the
    // non-bundle leave the reason unchecked.
    std::string why;
    EXPECT_EQ(SongMapCheck::Inspect(file.string(), &why), c.verdict) << c.what;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;

    // The count below is exact and the path is the same for each case, so lines logged by earlier
    // cases must go first.
    app_.logs().Clear();
    // Starting from the accepting verdict means a refused case passes only if accepts() writes its
    // own verdict through the shared pointer.
    auto verdict = std::make_shared<Verdict>(Verdict::kHoldsMap);
    const bool kept = SongMapCheck::Check(verdict).accepts(file.string());
    EXPECT_EQ(kept, c.verdict == Verdict::kHoldsMap) << c.what;
    EXPECT_EQ(*verdict, c.verdict) << c.what;
    // An accepted case also lands on the second text, but its expected count is 0.
    const char* line = c.verdict == Verdict::kNoMap ? " holds no map: " : " is not an asset bundle: ";
    EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error, "Downloaded file " + file.string() + line), kept ? 0 : 1)
        << c.what;
    EXPECT_TRUE(std::filesystem::exists(file)) << c.what << ": the check only looks";
  }
}

}  // namespace
