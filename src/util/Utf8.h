#pragma once
// Utf8: code-point access to the game's UTF-8 texts. Malformed input is
// never an error: a byte that does not start a valid sequence (stray
// continuation bytes, overlong forms, surrogates, values past U+10FFFF,
// truncated sequences) is passed through as it is, so mapping a text never
// loses or invents bytes it did not understand.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Utf8 {

// Decodes the code point starting at `pos` and moves `pos` past it. For an
// invalid byte it gives nothing and moves `pos` by one.
std::optional<char32_t> Decode(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t codePoint);
// The number of code points (each invalid byte counts as one).
size_t Length(std::string_view text);

// Each code point replaced by map(code point); invalid bytes copied unchanged.
template <class Map>
std::string MapCodePoints(std::string_view text, Map&& map) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    if (auto cp = Decode(text, pos))
      Append(out, map(*cp));
    else
      out.push_back(text[start]);
  }
  return out;
}

}  // namespace Utf8
