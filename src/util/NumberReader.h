#pragma once
// NumberReader: reads a number typed by a stage or chart author, the way the
// authoring tools wrote them, whatever the player's locale: a point decimal
// separator, "," thousands separators in the whole part ("1,000" is 1000),
// white space around the number, one sign before or after it ("+1.5",
// "1.5-"), parentheses for a negative number ("(2)" is -2), an exponent
// ("1.5e1") and the general currency sign "¤" before or after it.
// White space between a leading sign and the digits is refused, as are an
// empty text, anything left over, "NaN", infinities and values too large for
// a float: each gives no number, and the caller's default applies.
#include <optional>
#include <string_view>

namespace NumberReader {

std::optional<float> Read(std::string_view text);
// Read, or `fallback` when the text holds no number.
float ReadOr(std::string_view text, float fallback);

}  // namespace NumberReader
