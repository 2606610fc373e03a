/*
 * Splits a string once into characters, opening tags and closing tags, then rebuilds any typed
 * prefix from that list. Tokens are offsets into the object's own copy of the text and cover it
 * without gaps, so a prefix is made by copying spans in order and closing the tags still open.
 */
#include "engine/tween/RichTextTyping.h"

#include <cctype>

namespace engine {
namespace {

// The cast is needed because isalpha is undefined for negative values, which UTF-8 bytes give
// where char is signed.
bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_'; }

// Length of the tag starting at `at` (a '<'), or 0 when it is not a tag.
size_t TagLength(std::string_view s, size_t at, bool& closing, std::string& name) {
  size_t i = at + 1;
  closing = i < s.size() && s[i] == '/';
  if (closing) ++i;
  if (i >= s.size() || !NameStart(s[i])) return 0;
  size_t nameBegin = i;
  while (i < s.size() && NameChar(s[i])) ++i;
  name.assign(s.substr(nameBegin, i - nameBegin));
  // The value scan also stops at '<', so in "<a=<b>" the first '<' becomes a plain character and
  // "<b>" is still found as a tag.
  if (!closing && i < s.size() && s[i] == '=') {
    ++i;
    while (i < s.size() && s[i] != '>' && s[i] != '<') ++i;
  }
  if (i >= s.size() || s[i] != '>') return 0;
  return i + 1 - at;
}

// Returns at least 1, even for a stray continuation byte, so the constructor's loop always moves
// forward.
size_t CodePointLength(std::string_view s, size_t at) {
  size_t i = at + 1;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i - at;
}

}  // namespace

RichTextTyping::RichTextTyping(std::string_view text) : text_(text) {
  size_t i = 0;
  while (i < text_.size()) {
    if (text_[i] == '<') {
      bool closing = false;
      std::string name;
      if (size_t n = TagLength(text_, i, closing, name)) {
        tokens_.push_back({closing ? Token::Kind::Close : Token::Kind::Open, i, n, std::move(name)});
        i += n;
        continue;
      }
    }
    size_t n = CodePointLength(text_, i);
    tokens_.push_back({Token::Kind::Char, i, n, {}});
    ++visible_;
    i += n;
  }
}

std::string RichTextTyping::Prefix(int count) const {
  // Tested before count <= 0, so a text made only of tags comes back whole even for a count of 0.
  if (count >= visible_) return text_;
  std::string out;
  if (count <= 0) return out;
  std::vector<const std::string*> open;
  int shown = 0;
  for (const Token& t : tokens_) {
    if (t.kind == Token::Kind::Char) {
      if (shown == count) break;
      ++shown;
    } else if (t.kind == Token::Kind::Open) {
      if (shown == count) break;  // opens before a character not yet typed
      open.push_back(&t.name);
    } else {
      // Drops the innermost open tag of that name. A closing tag without a match is still copied
      // but drops nothing.
      for (size_t k = open.size(); k-- > 0;)
        if (*open[k] == t.name) {
          open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        }
    }
    out.append(text_, t.begin, t.length);
  }
  // Innermost tag first: "<b><i>xy</i></b>" at count 1 stops before y and gives "<b><i>x</i></b>".
  for (size_t k = open.size(); k-- > 0;) out += "</" + *open[k] + ">";
  return out;
}

}  // namespace engine
