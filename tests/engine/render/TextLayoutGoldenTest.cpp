// Recorded layouts: every position, line, run and size a handful of texts
// lay out to, across wrapping, alignment, best fit, line limits, truncation,
// rich-text tags and a single-file font. Any change to where a glyph goes,
// how a line breaks or what the layout reports shows here, and a layout
// refilled from another text's storage must come out as a fresh one.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {

// FNV-1a over the layout's fields; lengths are quantised to 1/256 of a unit
// so that a digest names a layout, not the last bit of a float.
class Digest {
 public:
  // Takes the value byte by byte, lowest first, so the digest does not depend on the machine's
  // byte order. A zero still changes the hash through the eight multiplications, which wrap around
  // in 64 bits. Callers cast integers to uint64_t, since a plain int would be ambiguous between
  // this overload and the float one.
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (v >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }
  // Rounds to the nearest step: 0.5 becomes 128. A negative length goes through a signed integer
  // first, as converting a negative float straight to an unsigned type is undefined.
  void Add(float v) { Add(static_cast<uint64_t>(std::llround(double(v) * 256.0))); }
  void Add(Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) Add(v);
  }
  void Add(const std::string& s) {
    // The length goes in first, so that "ab" followed by "c" differs from "a" followed by "bc".
    Add(uint64_t(s.size()));
    // Without the unsigned step, a byte above 0x7F would be sign-extended where char is signed,
    // and the digest would vary by platform.
    for (char ch : s) Add(uint64_t(static_cast<unsigned char>(ch)));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The order of the fields is part of the recorded digests. Adding, dropping or moving one here
// means recording the rows in kCases again, even if no layout has changed.
uint64_t DigestOf(const TextLayout& layout) {
  Digest d;
  d.Add(uint64_t(layout.fontSizeUsed));
  d.Add(layout.size.x);
  d.Add(layout.size.y);
  d.Add(layout.preferredWidth);
  d.Add(layout.preferredHeight);
  // Packs two flags into one number: 1 for a text that fits, 2 for one that was truncated and does
  // not.
  d.Add(uint64_t(layout.truncated) * 2 + uint64_t(layout.fits));
  d.Add(layout.baseColor);
  d.Add(layout.visibleText);
  for (const TextGlyph& g : layout.glyphs) {
    d.Add(uint64_t(g.codepoint));
    d.Add(g.pen.x);
    d.Add(g.pen.y);
    d.Add(g.advance);
    d.Add(uint64_t(g.fontSize));
    d.Add(uint64_t(g.style));
    d.Add(g.color);
    d.Add(uint64_t(g.sourceOffset));
    d.Add(uint64_t(g.tagged));
  }
  for (const TextLine& l : layout.lines) {
    for (float v : {l.top, l.baseline, l.height, l.x, l.width}) d.Add(v);
    d.Add(uint64_t(l.firstGlyph));
    d.Add(uint64_t(l.glyphCount));
  }
  for (const TextRun& r : layout.runs) {
    d.Add(r.text);
    d.Add(r.color);
    d.Add(uint64_t(r.tagged));
  }
  return d.value();
}

// The layout in words, printed when a digest differs.
std::string Describe(const TextLayout& layout) {
  // Holds one line at a time; snprintf cuts a longer one short and still ends it with a null.
  char buf[256];
  std::snprintf(buf, sizeof buf, "size %d, %.3f x %.3f, preferred %.3f x %.3f, truncated %d, fits %d\n",
                layout.fontSizeUsed, layout.size.x, layout.size.y, layout.preferredWidth, layout.preferredHeight,
                int(layout.truncated), int(layout.fits));
  std::string out = buf;
  for (const TextLine& l : layout.lines) {
    std::snprintf(buf, sizeof buf, "line top %.3f baseline %.3f height %.3f x %.3f width %.3f glyphs %zu+%zu\n", l.top,
                  l.baseline, l.height, l.x, l.width, l.firstGlyph, l.glyphCount);
    out += buf;
  }
  for (const TextGlyph& g : layout.glyphs) {
    std::snprintf(buf, sizeof buf, "  U+%04X at %.3f,%.3f advance %.3f size %d style %d offset %zu tagged %d\n",
                  unsigned(g.codepoint), g.pen.x, g.pen.y, g.advance, g.fontSize, int(g.style), g.sourceOffset,
                  int(g.tagged));
    out += buf;
  }
  // A run's text has no length limit, so it is appended as a string instead of going through the
  // buffer.
  for (const TextRun& r : layout.runs) out += "  run '" + r.text + "' tagged " + std::to_string(r.tagged) + "\n";
  return out;
}

// A C++ literal of a text, for recording a new row.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  // A hex escape in C++ swallows all hex digits that follow it. After one, a character such as the
  // 'f' of "five" must begin a new literal: \xC2\xA0" "five. Without the split, \xA0f would be
  // read as a single escape.
  bool afterHex = false;
  for (unsigned char ch : text) {
    if (afterHex && std::isxdigit(ch)) out += "\" \"";
    afterHex = false;
    if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch == '"' || ch == '\\') {
      out += '\\';
      // Quotes and backslashes are escaped so that the printed row compiles as it stands.
      out += char(ch);
    } else if (ch < 0x20 || ch >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(ch));
      out += buf;
      afterHex = true;
    } else {
      out += char(ch);
    }
  }
  return out + "\"";
}

// The members stand in the order in which the test prints a differing row, so a printed row can be
// pasted in as an initialiser. Change both together.
struct Expected {
  int fontSizeUsed;
  // White space and line breaks produce no glyph: "Hello, world" has 12 characters but 11 glyphs.
  // An added ellipsis counts as one.
  size_t lines, glyphs;
  bool truncated, fits;
  const char* visibleText;
  uint64_t digest;
};

struct GoldenCase {
  const char* name;
  const char* text;
  Vec2 box;
  // A plain function pointer, so the lambdas in the table cannot capture anything. It runs after
  // the font size is set to 20 and may override it.
  void (*tweak)(TextSettings&);
  Expected expected;
};

const GoldenCase kCases[] = {
    {"one line", "Hello, world", {400, 100}, [](TextSettings&) {},
     {20, 1, 11, false, true, "Hello, world", 0x721C817776E61965ull}},
    {"wrapped and centred, a long word broken", "alpha beta gamma abcdefghijklmnopqrstuvwxyz delta", {120, 400},
     [](TextSettings& s) { s.alignment = TextAnchor::MiddleCenter; },
     {20, 5, 45, false, true, "alpha beta\ngamma\nabcdefghijk\nlmnopqrstu\nvwxyz delta", 0x54FA6D1C5325C203ull}},
    {"line breaks, blank lines and spaces kept inside", "one  two\n\n\tthree\r\nfour\u00A0five\u3000six  ", {300, 400},
     [](TextSettings& s) {
       // With Overflow the lines break at the text's own line breaks alone. \r\n counts as one
       // break, the blank line is kept as a line, and the two spaces at the end are dropped.
       s.alignment = TextAnchor::LowerRight;
       s.horizontalOverflow = HorizontalWrapMode::Overflow;
       s.lineSpacing = 1.5f;
     },
     {20, 4, 22, false, true, "one  two\n\n\tthree\nfour\xC2\xA0" "five\xE3\x80\x80six", 0xBD1EBACFEF29886Dull}},
    {"best fit shrinks a wrapped text", "A sentence long enough to need shrinking in a small box", {200, 60},
     [](TextSettings& s) {
       // The search may go from 8 to 60 and settles on 16; the font size of 20 set beforehand does
       // not limit it.
       s.bestFit = true;
       s.bestFitMinSize = 8;
       s.bestFitMaxSize = 60;
       s.alignment = TextAnchor::UpperRight;
     },
     {16, 3, 45, false, true, "A sentence long enough\nto need shrinking in a\nsmall box", 0xBD88D846DD01843Aull}},
    {"best fit with no fitting size", "A sentence long enough to need shrinking in a small box", {5, 5},
     [](TextSettings& s) {
       // The range is upside down, with its minimum above its maximum. The recorded size is the
       // maximum, 12, and no line of it fits a box 5 units high.
       s.bestFit = true;
       s.bestFitMinSize = 30;
       s.bestFitMaxSize = 12;
     },
     {12, 0, 0, true, false, "", 0xFC4BEF0D85A98F17ull}},
    {"a line limit trims a wrapped line for its ellipsis",
     "one two three four five six seven eight nine ten eleven twelve", {150, 1000},
     [](TextSettings& s) { s.maxLines = 2; },
     {20, 2, 23, true, false, "one two three\nfour five six\xE2\x80\xA6", 0xBC0468110E85BDEAull}},
    {"a line limit appends the ellipsis to an unwrapped line", "first line\nsecond line\nthird line", {40, 1000},
     [](TextSettings& s) {
       // Both overflow modes are on, so the box of width 40 cuts nothing and the line limit alone
       // makes this text truncated.
       s.maxLines = 2;
       s.horizontalOverflow = HorizontalWrapMode::Overflow;
       s.verticalOverflow = VerticalWrapMode::Overflow;
       s.alignment = TextAnchor::MiddleRight;
     },
     {20, 2, 20, true, false, "first line\nsecond line\xE2\x80\xA6", 0x5CC0065C7DC169C0ull}},
    {"the ellipsis takes the colour of the character before it",
     "<color=#FF0000>red words here</color> <b>and bold ones</b> and more", {140, 1000},
     [](TextSettings& s) { s.maxLines = 1; },
     {20, 1, 9, true, false, "red words\xE2\x80\xA6", 0xFCB55AE2E9303AC4ull}},
    {"truncation below a line limit drops the ellipsis", "one two three four five six seven eight nine ten", {90, 50},
     [](TextSettings& s) { s.maxLines = 4; },
     {20, 2, 11, true, false, "one two\nthree", 0x4B0B884A15034B01ull}},
    {"best fit under a line limit", "several words that would like two lines or more", {260, 400},
     [](TextSettings& s) {
       // The line limit takes part in the search: the size drops to 20, where the text needs two
       // lines, instead of a larger size being cut off with an ellipsis. The fontSize of 30 below
       // has no say in the result.
       s.bestFit = true;
       s.bestFitMinSize = 10;
       s.bestFitMaxSize = 50;
       s.maxLines = 2;
       s.fontSize = 30;
       s.alignment = TextAnchor::LowerCenter;
     },
     {20, 2, 39, false, true, "several words that would\nlike two lines or more", 0xA7A060A8F85DBA4Cull}},
    {"rich tags: colours, styles, sizes, nesting",
     "<color=#FF0000>Red <b>bold <i>both</i></b></color> <size=30>big <color=blue>blue</color></size> <i>it</i>",
     {2000, 200}, [](TextSettings& s) { s.color = {0.5f, 0.5f, 0.5f, 1}; },
     {20, 1, 20, false, true, "Red bold both big blue it", 0x05920ACD2D60F8D9ull}},
    {"tags as text when rich text is off", "<b>raw</b> <color=red>x</color>", {1000, 100},
     [](TextSettings& s) { s.richText = false; },
     {20, 1, 30, false, true, "<b>raw</b> <color=red>x</color>", 0x766790FC5A454946ull}},
    {"diacritics, malformed UTF-8 and a glyph the font lacks", "Ti\u1EBFng Vi\u1EC7t a\xFF" "b \u4E2D", {1000, 100},
     [](TextSettings&) {},
     {20, 1, 13, false, true, "Ti\u1EBFng Vi\u1EC7t a\uFFFD" "b \u4E2D", 0xFE233DE1FF03D6E7ull}},
    {"a single-file font synthesises its bold and italic", "plain <b>bold</b> <i>slanted</i> <b><i>both</i></b>",
     {1000, 100},
     [](TextSettings& s) {
       // This font knows the default font's regular file alone, so bold and italic have to be made
       // from that face. Italic is the base style here, which the words outside any tag take.
       s.font = Font::FromFile(Font::Default()->regularFile);
       s.fontStyle = FontStyle::Italic;
     },
     {20, 1, 20, false, true, "plain bold slanted both", 0x827D4A3EE07C4931ull}},
    {"an empty text", "", {100, 100}, [](TextSettings&) {}, {20, 1, 0, false, true, "", 0xF33D4F8BA2FAF499ull}},
    {"a font that cannot be opened", "abc", {100, 100},
     [](TextSettings& s) { s.font = Font::FromFile("/nonexistent/golden.ttf"); },
     {20, 0, 0, false, true, "", 0x2E98CC1E2AA57A90ull}},
};

TEST(TextLayoutGolden, EveryRecordedTextLaysOutAsRecorded) {
  engine::testing::HeadlessEngine engine;
  TextEngine& text = TextEngine::Get();
  // One layout refilled by every case in turn: what the text before left in
  // its storage must not show in the next.
  TextLayout reused;
  // In the second pass the first case, too, refills a used layout, and the texts meet whatever the
  // engine kept from the first pass. The results must be the same.
  for (int pass = 0; pass < 2; ++pass) {
    for (const GoldenCase& c : kCases) {
      SCOPED_TRACE(c.name);
      TextSettings settings;
      settings.fontSize = 20;
      c.tweak(settings);
      const TextLayout fresh = text.Layout(c.text, settings, c.box);
      text.LayoutInto(c.text, settings, c.box, reused);
      const Expected& e = c.expected;
      EXPECT_EQ(fresh.fontSizeUsed, e.fontSizeUsed);
      EXPECT_EQ(fresh.lines.size(), e.lines);
      EXPECT_EQ(fresh.glyphs.size(), e.glyphs);
      EXPECT_EQ(fresh.truncated, e.truncated);
      EXPECT_EQ(fresh.fits, e.fits);
      EXPECT_EQ(fresh.visibleText, e.visibleText);
      EXPECT_EQ(DigestOf(fresh), e.digest) << Describe(fresh);
      // Compared with the fresh layout, not the recorded digest, so that leftovers in the storage
      // can be told from a change in the layout itself.
      EXPECT_EQ(DigestOf(reused), DigestOf(fresh)) << Describe(reused);
      // Prints a replacement row in the first pass only, as the second would repeat it.
      if (pass == 0 && DigestOf(fresh) != e.digest)
        std::printf("{%d, %zu, %zu, %s, %s, %s, 0x%016llXull}\n", fresh.fontSizeUsed, fresh.lines.size(),
                    fresh.glyphs.size(), fresh.truncated ? "true" : "false", fresh.fits ? "true" : "false",
                    Literal(fresh.visibleText).c_str(), static_cast<unsigned long long>(DigestOf(fresh)));
    }
  }
}

// What a text would like, through the engine's own measuring layout.
TEST(TextLayoutGolden, PreferredSizesAreAsRecorded) {
  engine::testing::HeadlessEngine engine;
  struct Case {
    const char* text;
    float wrapWidth;
    int maxLines;
    Vec2 expected;
  };
  // Zero means no wrapping or no line limit. The width stays 239 in the first three rows because
  // it is always measured unwrapped there, while the height follows the wrapped lines at 24 each:
  // four lines make 96, and a limit of two makes 48.
  const Case cases[] = {
      {"several words that wrap", 0, 0, {239, 24}},
      {"several words that wrap", 90, 0, {239, 96}},
      {"several words that wrap", 90, 2, {239, 48}},
      {"<size=40>big</size> and small\nsecond", 0, 0, {164, 71}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextSettings settings;
    settings.fontSize = 20;
    settings.maxLines = c.maxLines;
    const Vec2 size = PreferredTextSize(c.text, settings, c.wrapWidth);
    EXPECT_FLOAT_EQ(size.x, c.expected.x);
    EXPECT_FLOAT_EQ(size.y, c.expected.y);
    // Nine significant digits are enough to write a float and read back the same value. The exact
    // comparison also prints differences small enough to pass the checks above.
    if (size.x != c.expected.x || size.y != c.expected.y) std::printf("{%.9g, %.9g}\n", size.x, size.y);
  }
}

}  // namespace
