/*
 * Copies a caption in one pass from left to right, replacing its escapes. Resolve keeps the
 * position, while ResolveOne appends the replacement and returns how many bytes it consumed, 0
 * meaning that it appended nothing. Output is not scanned again, so a backslash made by one escape
 * cannot begin another.
 */
#include "ads/cloudbanners/BannerTextEscapes.h"

#include <cctype>
#include <optional>

#include "util/Utf8.h"

namespace BannerTextEscapes {

namespace {

// ResolveOne passes 2 or 4 digits, so the value fits easily: "1F" gives 1 * 16 + 15 = 31. One bad
// digit rejects the whole escape.
std::optional<char32_t> Hex(std::string_view digits) {
  char32_t value = 0;
  for (const char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  return value;
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

void AppendCodePoint(std::string& out, char32_t codePoint) {
  Utf8::Append(out, codePoint >= 0xD800 && codePoint <= 0xDFFF ? U'\uFFFD' : codePoint);
}

// The escape at text[at] == '\\': appends what it stands for and gives the
// length it takes, or 0 when it is kept as written.
size_t ResolveOne(std::string_view text, size_t at, std::string& out) {
  if (at + 1 >= text.size()) return 0;
  const char c = text[at + 1];
  switch (c) {
    case 'a': out += '\a'; return 2;
    case 'b': out += '\b'; return 2;
    case 'e': out += '\x1B'; return 2;
    case 'f': out += '\f'; return 2;
    case 'n': out += '\n'; return 2;
    case 'r': out += '\r'; return 2;
    case 't': out += '\t'; return 2;
    case 'v': out += '\v'; return 2;
    case 'c':
      if (at + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 2]))) {
        // The mask drops the case bit as well: 'A' (0x41) and 'a' (0x61) both give 0x01.
        out += static_cast<char>(text[at + 2] & 0x1F);
        return 3;
      }
      return 0;
    case 'u':
    case 'x': {
      const size_t digits = c == 'u' ? 4 : 2;
      // Without this test substr would return fewer digits and Hex would accept them: "\x4" at the
      // end of the text needs 4 bytes but has 3, so it is kept as written.
      if (at + 2 + digits > text.size()) return 0;
      const auto value = Hex(text.substr(at + 2, digits));
      if (!value) return 0;
      AppendCodePoint(out, *value);
      return 2 + digits;
    }
    default:
      break;
  }
  if (IsOctal(c)) {
    char32_t value = 0;
    size_t length = 0;
    // Takes at most three digits: "\101" gives 1 * 64 + 0 * 8 + 1 = 65, the letter A, and in
    // "\1018" the 8 stays ordinary text.
    while (length < 3 && at + 1 + length < text.size() && IsOctal(text[at + 1 + length]))
      value = value * 8 + static_cast<char32_t>(text[at + 1 + length++] - '0');
    AppendCodePoint(out, value);
    return 1 + length;
  }
  const auto byte = static_cast<unsigned char>(c);
  // Octal digits have returned above, so 8 and 9 are the digits that reach this test.
  if (byte >= 0x80 || std::isalnum(byte) || c == '_') return 0;
  out += c;
  return 2;
}

}  // namespace

std::string Resolve(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (text[at] != '\\') {
      out += text[at++];
      continue;
    }
    if (const size_t used = ResolveOne(text, at, out)) {
      at += used;
    } else {
      out += '\\';
      ++at;
    }
  }
  return out;
}

}  // namespace BannerTextEscapes
