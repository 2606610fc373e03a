/*
 * Splits tagged text into runs of equal style in one left-to-right pass. Parse copies characters
 * into the current span and hands each candidate tag to ApplyTag, which changes the running style
 * or rejects the tag, leaving it as text. A span starts only when an accepted tag really changed
 * the style. The free functions run the same parser through a temporary one, so they reuse no
 * storage between calls.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length check keeps a lone quote from counting as both ends, which would make size() - 2
  // wrap around. Quotes that don't match are left in, so the value then fails to parse.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return Trim(s);
}

// The running style. Bold and italic are depths, not flags, so in <b><b>x</b>y</b> the y is still
// bold. The back of each stack is the value in force, and popping it brings back the enclosing
// one.
struct Style {
  std::vector<Color> colors;
  int bold = 0, italic = 0;
  std::vector<int> sizes;
  bool operator==(const Style&) const = default;
};

// Applies a tag's body (between '<' and '>') to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view body, Style& style) {
  // No blanks inside the name: "a < b > c" is text, not a bold tag.
  std::string_view trimmed = body;
  std::string name;
  std::string_view value;
  bool closing = !trimmed.empty() && trimmed.front() == '/';
  if (closing) trimmed.remove_prefix(1);
  size_t eq = trimmed.find('=');
  // Without '=' eq is npos, so the substr takes the whole body as the name. Names match in any
  // case.
  name = Lower(trimmed.substr(0, eq));
  if (eq != std::string_view::npos) value = Unquote(trimmed.substr(eq + 1));
  if (closing) {
    // A closing tag takes no value, so </color=red> stays as text.
    if (eq != std::string_view::npos) return false;
    if (name == "b") {
      // The guard keeps a stray closing tag from driving the depth below zero, which would cancel
      // a later opening tag. The tag still counts as recognised and vanishes from the text.
      if (style.bold > 0) --style.bold;
    } else if (name == "i") {
      if (style.italic > 0) --style.italic;
    } else if (name == "color") {
      if (!style.colors.empty()) style.colors.pop_back();
    } else if (name == "size") {
      if (!style.sizes.empty()) style.sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }
  if (name == "b" && eq == std::string_view::npos) {
    ++style.bold;
    return true;
  }
  if (name == "i" && eq == std::string_view::npos) {
    ++style.italic;
    return true;
  }
  if (name == "color") {
    auto c = ParseHtmlColor(value);
    if (!c) return false;
    style.colors.push_back(*c);
    return true;
  }
  if (name == "size") {
    // Whole pixels; a fractional size rounds down, as font sizes are whole.
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value, so "12px" is rejected and the tag shows as text, while
    // "12.7" gives 12.
    if (ec != std::errc() || end != value.data() + value.size() || size < 1) return false;
    style.sizes.push_back(static_cast<int>(size));
    return true;
  }
  return false;
}

}  // namespace

// Names are matched in any case and blanks around the value are ignored. After '#' only 3, 4, 6 or
// 8 hex digits are accepted; the forms without alpha are opaque.
std::optional<Color> ParseHtmlColor(std::string_view value) {
  value = Trim(value);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    // Checking every digit first means channel() never works with the -1 that HexDigit gives for a
    // bad character.
    for (char c : hex)
      if (HexDigit(c) < 0) return std::nullopt;
    auto channel = [&](size_t i, size_t width) {
      // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, the same as 88 (8 * 16 +
      // 8), and f becomes 255.
      int v = width == 1 ? HexDigit(hex[i]) * 17 : HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]);
      return v / 255.0f;
    };
    switch (hex.size()) {
      case 3: return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1};
      case 4: return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
      case 6: return Color{channel(0, 2), channel(2, 2), channel(4, 2), 1};
      case 8: return Color{channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2)};
      default: return std::nullopt;
    }
  }
  struct Named {
    const char* name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},        {"blue", {0, 0, 1, 1}},       {"cyan", {0, 1, 1, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},         {"magenta", {1, 0, 1, 1}},    {"orange", {1, 0.647f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}}, {"red", {1, 0, 0, 1}},        {"white", {1, 1, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}},
  };
  std::string lower = Lower(value);
  for (const auto& n : kNames)
    if (lower == n.name) return n.color;
  return std::nullopt;
}

std::vector<RichTextSpan> ParseRichText(std::string_view text, bool richText) {
  std::vector<RichTextSpan> spans;
  RichTextParser().Parse(text, richText, spans);
  return spans;
}

// Defined here because Style is local to this source file; the header only declares the name.
struct RichTextParser::Styles {
  Style style, before;
};

RichTextParser::RichTextParser() : styles_(std::make_unique<Styles>()) {}
// The destructor has to be defined where Styles is complete, since unique_ptr deletes it here.
RichTextParser::~RichTextParser() = default;

void RichTextParser::Parse(std::string_view text, bool richText, std::vector<RichTextSpan>& spans) {
  // Spans are refilled in place so that their strings keep their storage;
  // the ones beyond the count are dropped at the end.
  size_t count = 0;
  // Hands out the next slot, growing the list only when no old span is left to reuse. Every field
  // is reset because the slot may hold a span from an earlier call. Growing can move the spans, so
  // references from earlier calls must not be used afterwards.
  auto next = [&]() -> RichTextSpan& {
    if (count == spans.size()) spans.emplace_back();
    RichTextSpan& span = spans[count++];
    span.text.clear();
    span.sourceOffset = 0;
    span.color.reset();
    span.bold = span.italic = false;
    span.size = 0;
    return span;
  };
  if (!richText) {
    if (!text.empty()) next().text.assign(text);
    spans.resize(count);
    return;
  }
  Style& style = styles_->style;
  Style& before = styles_->before;
  // The stacks outlive the call, so tags left open in the previous text must be cleared or they
  // would style this one.
  style.colors.clear();
  style.sizes.clear();
  style.bold = style.italic = 0;
  RichTextSpan* current = nullptr;
  auto startSpan = [&](size_t offset) {
    // Giving the slot back makes next() return it again, so adjacent tags such as <b><i> leave no
    // empty span between them.
    if (current && current->text.empty()) --count;  // an empty span is reused
    current = &next();
    current->sourceOffset = offset;
    if (!style.colors.empty()) current->color = style.colors.back();
    current->bold = style.bold > 0;
    current->italic = style.italic > 0;
    current->size = style.sizes.empty() ? 0 : style.sizes.back();
  };
  startSpan(0);
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      size_t nextOpen = text.find('<', i + 1);
      // A '<' that meets another '<' before any '>' is plain text. In "a < b <b>c</b>" the first
      // one is copied as a character and the later tag still works.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
        before = style;
        if (ApplyTag(text.substr(i + 1, close - i - 1), style)) {
          i = close + 1;
          // A dropped closing tag leaves the style equal, so the text runs on in the same span:
          // "a</b>c" gives one span "ac".
          if (!(before == style)) startSpan(i);
          continue;
        }
      }
    }
    // Tags that changed nothing may have been skipped since the span began: in "</b>x" the span
    // opened at 0 but its first character is at 4.
    if (current->text.empty()) current->sourceOffset = i;
    current->text.push_back(text[i]);
    ++i;
  }
  // The last span is empty when the text is empty or ends in a style-changing tag. "a<b>b</b>"
  // gives two spans, at offsets 0 and 4.
  if (current->text.empty()) --count;
  spans.resize(count);
}

std::string StripRichTextTags(std::string_view text) {
  std::string out;
  for (const auto& span : ParseRichText(text, true)) out += span.text;
  return out;
}

}  // namespace engine
