#pragma once
// BannerTextEscapes: the backslash escapes of a banner caption, resolved as
// regular-expression text resolves them:
//   \a \b \e \f \n \r \t \v  bell, backspace, escape, form feed, line feed,
//                            carriage return, tab, vertical tab
//   \cX (X a letter)         the control character X & 0x1F
//   \uHHHH, \xHH             that code point (written as UTF-8)
//   \O, \OO, \OOO (octal)    that code point
//   \ + a character that is no letter, digit or underscore: that character
//                            ("\\" gives one backslash, "\." a dot)
// Anything else (a backslash before another letter, an underscore, a digit
// 8 or 9, a non-ASCII byte, an incomplete \u, \x or \c, a last lone
// backslash) is kept as written, backslash included. Code points that UTF-8
// cannot carry (surrogates) become U+FFFD.
#include <string>
#include <string_view>

namespace BannerTextEscapes {

std::string Resolve(std::string_view text);

}  // namespace BannerTextEscapes
