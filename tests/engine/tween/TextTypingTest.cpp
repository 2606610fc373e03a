#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/RichTextTyping.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::RichTextTyping;

// True when every '<' that starts a tag-like run is closed, and every opened
// tag is closed again, i.e. nothing of a tag would show as text.
bool WellFormed(const std::string& s) {
  std::vector<std::string> open;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    size_t close = s.find('>', i);
    if (close == std::string::npos) return false;
    std::string tag = s.substr(i + 1, close - i - 1);
    if (!tag.empty() && tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
    } else {
      open.push_back(tag.substr(0, tag.find('=')));
    }
    i = close;
  }
  return open.empty();
}

TEST(RichTextTyping, PrefixesKeepTagsWholeAndClosed) {
  struct Case {
    const char* text;
    int count;
    const char* expected;
  };
  const Case cases[] = {
      {"a<color=#ff0000>bc</color>", 0, ""},
      {"a<color=#ff0000>bc</color>", 1, "a"},
      {"a<color=#ff0000>bc</color>", 2, "a<color=#ff0000>b</color>"},
      {"a<color=#ff0000>bc</color>", 3, "a<color=#ff0000>bc</color>"},
      {"<b>x</b>y", 1, "<b>x</b>"},
      {"<b>x</b>y", 2, "<b>x</b>y"},
      {"<b><i>xy</i></b>", 1, "<b><i>x</i></b>"},
      {"1 < 2 > 0", 3, "1 <"},           // not a tag: typed as characters
      {"<3 love", 2, "<3"},
      {"ti\xe1\xba\xbfng", 3, "ti\xe1\xba\xbf"},  // a 3-byte letter is one character
      {"ab<color=red>", 2, "ab<color=red>"},    // complete text is returned as is
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextTyping(c.text).Prefix(c.count), c.expected) << c.text << " @" << c.count;
  EXPECT_EQ(RichTextTyping("a<color=#ff0000>bc</color>").visibleCount(), 3);
  EXPECT_EQ(RichTextTyping("ti\xe1\xba\xbfng").visibleCount(), 5);
}

TEST(RichTextTyping, TypingTweenNeverShowsAPartialTag) {
  tween_test::Frames frames;
  const std::string text = "a<color=#ff0000>bc</color>";
  std::vector<std::string> shown;
  engine::DoTypeText([&](const std::string& s) { shown.push_back(s); }, text,
                     static_cast<float>(text.size()) * 0.05f)
      .SetEase(engine::Ease::Linear);
  frames.Wait(2);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), text);
  size_t lastVisible = 0;
  for (const std::string& s : shown) {
    EXPECT_TRUE(WellFormed(s)) << s;
    size_t visible = RichTextTyping(s).visibleCount();
    EXPECT_GE(visible, lastVisible) << s;  // never goes backwards
    lastVisible = visible;
  }
  // Each length from empty to full appears: the text is typed one character at a time.
  EXPECT_EQ(shown.size(), 4u);
}

TEST(RichTextTyping, CompletingTheTypingShowsTheWholeText) {
  tween_test::Frames frames;
  std::string label;
  auto typing = engine::DoTypeText([&](const std::string& s) { label = s; }, "hello <b>world</b>", 10);
  frames.Wait(0.5);
  EXPECT_NE(label, "hello <b>world</b>");
  typing.Complete();
  EXPECT_EQ(label, "hello <b>world</b>");
}

}  // namespace
