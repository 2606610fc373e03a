#pragma once
// IKeywordFilter: a filter that puts its own values into an achievement's
// texts in place of its keywords ("~songName~", "~week~" ...), leaving the
// keywords it does not know for the next filter.
#include <string>

class IKeywordFilter {
 public:
  virtual ~IKeywordFilter() = default;
  virtual std::string ReplaceKeywords(const std::string& text) = 0;
};
