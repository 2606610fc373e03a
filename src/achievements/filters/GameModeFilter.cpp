#include "achievements/filters/GameModeFilter.h"

#include "util/GameExtensions.h"
#include "util/TextUtil.h"

std::string GameModeFilter::ReplaceKeywords(const std::string& text) {
  return TextUtil::ReplaceAll(text, "~mode~", "<color=#00FF00>" + GameExtensions::GetEnumDescription(gameMode) + "</color>");
}
