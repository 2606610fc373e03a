#pragma once
// RichTextTyping: the text shown while a string is typed in one character
// at a time, with rich-text tags kept whole.
//
// A tag is "<name>", "<name=value>" or "</name>" (name: letters, digits,
// '-' and '_', starting with a letter); any other '<' is an ordinary
// character. Tags are never counted or shown in part: an opening tag appears
// together with the first character after it, a closing tag right after the
// last character before it, and every tag still open at the cut is closed
// there, so each partial text is well formed ("a<color=#f00>b</color>").
// Characters are UTF-8 code points, so a multi-byte letter is never split.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RichTextTyping {
 public:
  explicit RichTextTyping(std::string_view text);

  // Characters that are typed (tags excluded).
  int visibleCount() const { return visible_; }
  // The text with the first `count` characters typed in (the whole text,
  // byte for byte, once count reaches visibleCount()).
  std::string Prefix(int count) const;

 private:
  struct Token {
    enum class Kind { Char, Open, Close } kind;
    size_t begin, length;
    std::string name;  // tag name of Open and Close
  };
  std::string text_;
  std::vector<Token> tokens_;
  int visible_ = 0;
};

}  // namespace engine
