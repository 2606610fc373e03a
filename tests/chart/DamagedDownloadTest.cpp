// A downloaded chart damaged after its end: the built-in chart of song1
// followed by a NUL byte and more is no chart, and Init passes it over to
// the chart resource with one error line, as any text that does not parse.
#include <gtest/gtest.h>

#include <string>

#include "LevelDataTestSupport.h"
#include "app/PlayStateFixture.h"
#include "chart/LevelData.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "util/ImageDownloader.h"

namespace {

TEST(ChartDownload, AChartFollowedByANulByteIsPassedOverForTheResource) {
  using namespace std::string_literals;
  engine::testing::HeadlessEngine app;
  play_state_test::MakePlayState(play_state_test::MakeWeeks(1, 1));
  const auto builtIn = engine::Resources::Load<engine::TextAsset>("Level/song1");
  ASSERT_TRUE(builtIn);
  const std::string chart(builtIn->text());
  struct Case {
    const char* name;
    std::string text;
    const char* source;
  };
  const Case cases[] = {
      {"whole", chart, "download"},
      {"a NUL and garbage after it", chart + "\0garbage"s, "resource"},
      {"a NUL at the end", chart + "\0"s, "resource"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ImageDownloader::writeText("/song1.json", c.text));
    app.logs().Clear();
    LevelData* level = chart_test::NewChart();
    level->Init("song1", "song1", nullptr);
    EXPECT_EQ(level->loadReport.source, c.source);
    EXPECT_EQ(level->boxes.size(), 20u) << "the resource is the same chart";
    const bool refused = std::string(c.source) != "download";
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Chart invalid: song1: "), refused ? 1 : 0);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "a NUL byte is not JSON"), refused ? 1 : 0);
  }
}

}  // namespace
