#pragma once
// Rich-text tags, parsed by the engine so they never show as characters:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=name> ... </color>
//     (names: black, blue, cyan, gray, grey, green, lime, magenta, orange,
//     purple, red, white, yellow; quotes around the value are allowed)
//   <b>...</b>, <i>...</i>, <size=N>...</size> (N in pixels of the text's size units)
// Tags nest; a closing tag ends the innermost open tag of its kind. A closing
// tag with nothing to close is dropped. Anything that is not one of these
// tags with a valid value (an unknown tag, a bad colour) is ordinary text.
// A tag colour replaces the text's base colour for its span.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichTextSpan {
  std::string text;  // UTF-8, tags removed
  size_t sourceOffset = 0;  // byte offset of the span's first character in the source
  std::optional<Color> color;  // set inside a colour tag
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the text's own size
};

// Splits a text into spans of equal style. With richText false the whole
// text is one span.
std::vector<RichTextSpan> ParseRichText(std::string_view text, bool richText = true);

// The same split into a list kept by the caller, whose spans (and their
// strings) are refilled in place: a text laid out every frame parses
// without allocating once the list has grown. The parser keeps its tag
// stacks between calls for the same reason.
class RichTextParser {
 public:
  RichTextParser();
  ~RichTextParser();
  void Parse(std::string_view text, bool richText, std::vector<RichTextSpan>& spans);

 private:
  struct Styles;
  std::unique_ptr<Styles> styles_;
};
// The visible text: every recognised tag removed.
std::string StripRichTextTags(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name.
std::optional<Color> ParseHtmlColor(std::string_view value);

}  // namespace engine
