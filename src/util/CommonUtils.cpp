/*
 * Looks up animator parameters, formats durations and scores, and matches text without regard to
 * case. Both duration forms take their parts from Split, so they agree on the numbers and differ
 * only in separators and padding.
 */
#include "util/CommonUtils.h"

#include "engine/anim/Animator.h"
#include "util/TextUtil.h"

namespace {

struct DurationParts {
  int64_t days, hours, minutes, seconds;
};

// 64-bit arithmetic so no intermediate product can overflow for any int32 count.
DurationParts Split(int32_t count) {
  const int64_t s = count;
  DurationParts p{};
  p.days = s / 86400;
  p.hours = s / 3600 - 24 * p.days;
  // The days are still inside the dividend, so their 1440 minutes each come off after the
  // division: 90061 gives (90061 - 3600) / 60 - 1440 = 1441 - 1440 = 1.
  p.minutes = (s - 3600 * p.hours) / 60 - 1440 * p.days;
  p.seconds = (s - 86400 * p.days) - 3600 * p.hours - 60 * p.minutes;
  return p;
}

}  // namespace

bool CommonUtils::AnimatorHasParameter(std::string_view name, const engine::Animator* animator) {
  if (!animator) return false;
  for (const engine::AnimatorParameter& parameter : animator->parameters())
    if (parameter.name == name) return true;
  return false;
}

std::string CommonUtils::FormatDuration(int32_t seconds) {
  const DurationParts p = Split(seconds);
  std::string out;
  if (seconds >= 86400) out += std::to_string(p.days) + ":";
  if (p.hours >= 1) out += std::to_string(p.hours) + ":";
  // Minutes are padded even when they lead the text: 65 gives "01:05".
  if (p.minutes >= 1 && p.minutes <= 9) out += "0";
  if (p.minutes >= 1) out += std::to_string(p.minutes) + ":";
  // Seconds are written even when zero or alone: 5 gives "05" and 60 gives "01:00".
  if (p.seconds <= 9) out += "0";
  out += std::to_string(p.seconds);
  return out;
}

std::string CommonUtils::FormatDurationWords(int32_t seconds) {
  const DurationParts p = Split(seconds);
  std::string out;
  if (seconds >= 86400) out += std::to_string(p.days) + "d ";
  if (p.hours >= 1) out += std::to_string(p.hours) + "h ";
  if (p.minutes >= 1) out += std::to_string(p.minutes) + "m ";
  out += std::to_string(p.seconds) + "sec";
  return out;
}

std::string CommonUtils::FormatScore(double value) { return TextUtil::FormatScore(value); }

bool CommonUtils::ContainsIgnoreCase(std::span<const std::string> items, std::string_view value) {
  // Lower-cased once before the loop; items are converted one by one until the first match.
  const std::string wanted = TextUtil::ToLower(value);
  for (const std::string& item : items)
    if (TextUtil::ToLower(item) == wanted) return true;
  return false;
}
