#pragma once
// TextUtil: the game's text helpers for scores, typed e-mail addresses,
// accent-free song search and casing. Texts are UTF-8; folding and casing
// work on code points and pass invalid bytes through unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace TextUtil {

// A score as a whole number with the locale's group separators (pattern
// "#,###0"): halves round away from zero, a value that rounds to 0 gives
// "0" (never "-0"), and a negative value keeps its sign. Not-a-number gives
// "NaN", infinities "∞" and "-∞". This is the only implementation; every
// other score formatter calls it.
std::string FormatScore(double value);

// The shortest text that reads back as the same number, in the invariant
// culture ("2.8", "97.5", "100", "1e+20"); zero gives "0", never "-0".
std::string ShortestText(float value);
std::string ShortestText(double value);

// Whether a typed text is an acceptable e-mail address:
//   local part  runs of a-z 0-9 ! # $ % & ' * + / = ? ^ _ ` { | } ~ - joined
//               by single "." (none leading, trailing or doubled);
//   one "@";
//   domain      two or more labels joined by "."; a label is letters and
//               digits, with hyphens only inside it.
// ASCII letters match in either case; one "\n" may end the text; nothing
// else (spaces, accented letters, quoted parts, address literals) is
// accepted. A hand-written linear scan rather than a regular expression:
// the standard library's matcher recurses per character, and a long typed
// text would overflow the stack.
bool IsValidEmail(std::string_view text);

// Replaces each accented Vietnamese letter (67 lower-case letters and their
// 67 capitals) by its base letter, keeping its case: "Tiếng Việt" gives
// "Tieng Viet". Everything else is kept, including combining marks, so the
// number of code points never changes.
std::string FoldVietnamese(std::string_view text);

// Casing by the current locale (see Locale), code point by code point.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Every occurrence of `from` (not empty) replaced by `to`, left to right;
// the replacement itself is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The parts with `separator` between neighbours; none gives "".
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace TextUtil
