#include "engine/services/LinkOpener.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessEngine.h"

namespace {

using engine::LinkOpener;

TEST(LinkOpener, AcceptsOnlyHttpAndHttpsLinks) {
  engine::testing::HeadlessEngine engine;
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.com/x", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/Path?q=1#f", true},
      {"https://example.com:8443/a%20b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(document.cookie)", false},
      {"HTTP://exa mple.com", false},
      {" https://example.com", false},
      {"https://example.com/\x01", false},
      {"https://example.com/\n", false},
      {"https://example.com/\x7f", false},
      {"https://exämple.com", false},
      {"https://user:secret@example.com/", false},
      {"https://", false},
      {"https://?q=1", false},
      {"ftp://example.com/file", false},
      {"mailto:someone@example.com", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"//example.com/x", false},
      {"example.com", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::string why;
    std::string normal = LinkOpener::Validate(c.url, &why);
    EXPECT_EQ(!normal.empty(), c.accepted) << c.url << " -> " << why;
    if (!c.accepted) {
      EXPECT_FALSE(why.empty()) << c.url;
    }
    EXPECT_EQ(LinkOpener::Open(c.url), c.accepted) << c.url;
  }
}

TEST(LinkOpener, HeadlessOpenOnlyLogsAndNeverLeaksTheQuery) {
  engine::testing::HeadlessEngine engine;
  EXPECT_TRUE(LinkOpener::Open("https://example.com/x?token=secret"));
  EXPECT_EQ(engine.logs().Count(engine::LogLevel::Info, "would open https://example.com/x"), 1);
  EXPECT_FALSE(engine.logs().Contains("secret"));

  EXPECT_FALSE(LinkOpener::Open("javascript:alert(1)"));
  EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning, "refused"), 1);
}

TEST(LinkOpener, OpenerSeamGetsTheNormalisedUrlAfterValidation) {
  engine::testing::HeadlessEngine engine;
  std::vector<std::string> opened;
  LinkOpener::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(LinkOpener::Open("HTTPS://Example.com"));
  EXPECT_FALSE(LinkOpener::Open("file:///etc/passwd"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

}  // namespace
