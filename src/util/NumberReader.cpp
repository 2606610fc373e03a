/*
 * Reads a float from text that may carry white space, a sign or parentheses, a currency sign,
 * comma separators and an exponent. One Scanner passes over the text once, in the order lead,
 * digits, exponent, trail, and each step moves pos_ past what it accepts. The flags for sign and
 * currency span lead and trail, so each may appear on either side but not on both. Whatever is
 * left unread makes the result none.
 */
#include "util/NumberReader.h"

#include <charconv>
#include <cmath>
#include <string>

namespace NumberReader {
namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // ¤

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<float> Scan() {
    ReadLead();
    if (!ReadDigits()) return std::nullopt;
    ReadExponent();
    ReadTrail();
    // An unclosed parenthesis fails here, and so does the unread rest of "5e" or "1.2.3".
    if (pos_ != text_.size() || inParentheses_) return std::nullopt;
    return Value();
  }

 private:
  bool At(std::string_view token) const { return text_.substr(pos_, token.size()) == token; }
  // The null character returned at the end matches no test, so the loops stop there.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  bool TakeSign() {
    if (hasSign_ || (Peek() != '+' && Peek() != '-')) return false;
    negative_ = Peek() == '-';
    hasSign_ = true;
    ++pos_;
    return true;
  }
  bool TakeCurrency() {
    if (hasCurrency_ || !At(kCurrencySign)) return false;
    hasCurrency_ = true;
    pos_ += kCurrencySign.size();
    return true;
  }

  // White space, one sign or "(", the currency sign; white space after a
  // sign only once the currency sign was seen.
  void ReadLead() {
    for (;;) {
      if (IsWhite(Peek()) && (!hasSign_ || hasCurrency_)) {
        ++pos_;
      } else if (TakeSign()) {
      } else if (Peek() == '(' && !hasSign_) {
        // A parenthesis counts as the sign: "(5)" is -5 and "(-5)" is refused.
        hasSign_ = inParentheses_ = negative_ = true;
        ++pos_;
      } else if (!TakeCurrency()) {
        return;
      }
    }
  }

  // Whole digits with "," separators once a digit was read, an optional
  // point and fraction digits. False without any digit.
  bool ReadDigits() {
    // Group sizes are not checked: "1,2,34" gives the digits 1234.
    bool point = false;
    bool digits = false;
    for (;; ++pos_) {
      const char c = Peek();
      if (IsDigit(c)) {
        digits_ += c;
        digits = true;
        if (!point) ++wholeDigits_;
      } else if (c == '.' && !point) {
        point = true;
      } else if (c == ',' && digits && !point) {
      } else {
        return digits;
      }
    }
  }

  // "e" or "E", an optional sign and digits; without digits the "e" stays
  // unread and the number ends before it.
  void ReadExponent() {
    if (Peek() != 'e' && Peek() != 'E') return;
    size_t at = pos_ + 1;
    bool minus = false;
    if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) minus = text_[at++] == '-';
    if (at >= text_.size() || !IsDigit(text_[at])) return;
    long value = 0;
    // Every digit is consumed, but the value stops growing at six digits, 999999 at most, so it
    // cannot overflow.
    for (; at < text_.size() && IsDigit(text_[at]); ++at)
      if (value < 100000) value = value * 10 + (text_[at] - '0');
    exponent_ = minus ? -value : value;
    pos_ = at;
  }

  void ReadTrail() {
    for (;;) {
      if (IsWhite(Peek())) {
        ++pos_;
      } else if (TakeSign()) {
      } else if (Peek() == ')' && inParentheses_) {
        inParentheses_ = false;
        ++pos_;
      } else if (!TakeCurrency()) {
        return;
      }
    }
  }

  std::optional<float> Value() const {
    // "1,234.5e2" has the digits 12345 with 4 whole ones, so this builds "1234.5e2", which reads
    // as 123450.
    const std::string written = digits_.substr(0, wholeDigits_) + "." + digits_.substr(wholeDigits_) + "e" +
                                std::to_string(exponent_);
    double value = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (error == std::errc::result_out_of_range) {
      // Far below the smallest float reads as zero; far above is no number.
      const size_t firstSignificant = digits_.find_first_not_of('0');
      // The error does not tell too large from too small, so the decimal magnitude decides:
      // "0.001e-400" gives -400 + 1 - 3 = -402, which is tiny.
      const long magnitude = exponent_ + static_cast<long>(wholeDigits_) - static_cast<long>(firstSignificant);
      const bool tiny = magnitude < 0;
      if (!tiny) return std::nullopt;
      value = 0;
    } else if (error != std::errc() || end != written.data() + written.size()) {
      return std::nullopt;
    }
    const float result = static_cast<float>(negative_ ? -value : value);
    // 1e39 fits a double but not a float, so it turns infinite and is refused.
    if (!std::isfinite(result)) return std::nullopt;
    return result;
  }

  // A view, not a copy: the text must outlive the scanner, which Read uses only within one
  // expression.
  std::string_view text_;
  size_t pos_ = 0;
  bool hasSign_ = false;
  bool negative_ = false;
  bool inParentheses_ = false;
  bool hasCurrency_ = false;
  std::string digits_;
  size_t wholeDigits_ = 0;
  long exponent_ = 0;
};

}  // namespace

std::optional<float> Read(std::string_view text) { return Scanner(text).Scan(); }

float ReadOr(std::string_view text, float fallback) { return Read(text).value_or(fallback); }

}  // namespace NumberReader
