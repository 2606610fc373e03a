#pragma once
// CommonUtils: small stateless helpers for the HUD, tickers, characters and
// the song-list response handler.
//
// Both duration forms split a count of seconds s by integer division
// truncated toward zero:
//   days = s / 86400;  hours = s / 3600 - 24 * days;
//   minutes = (s - 3600 * hours) / 60 - 1440 * days;
//   seconds = (s - 86400 * days) - 3600 * hours - 60 * minutes.
// Parts are plain decimals (a minus sign before a negative part). Negative
// counts are not refused: the same rules apply (-5 gives "0-5" and "-5sec").
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Animator;
}

class CommonUtils {
 public:
  CommonUtils() = delete;

  // Whether the animator declares a parameter (of any kind) named exactly
  // `name`. False without an animator; the list is read anew on each call.
  static bool AnimatorHasParameter(std::string_view name, const engine::Animator* animator);

  // "[days:][hours:][0]minutes:" then two-digit seconds: the days part only
  // from one whole day, the hours part only when hours >= 1 (never padded),
  // and the minutes part left out whenever minutes is 0 (also between hours
  // and seconds): 3605 gives "1:05", 3725 gives "1:02:05".
  static std::string FormatDuration(int32_t seconds);
  // "[<d>d ][<h>h ][<m>m ]<s>sec", no padding: 3605 gives "1h 5sec".
  static std::string FormatDurationWords(int32_t seconds);
  // TextUtil::FormatScore: a whole number with the locale's group separators.
  static std::string FormatScore(double value);
  // Whether an item equals `value` once both are lower-cased by the locale's
  // rules; exact otherwise (no trimming). False for no items.
  static bool ContainsIgnoreCase(std::span<const std::string> items, std::string_view value);
};
