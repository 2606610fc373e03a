#pragma once
// FilterLines: the text of a list of filters, one line per filter that is a
// `Read` (an empty entry is none), in list order: what the combined filters
// show as their live, end and description texts.
#include <memory>
#include <string>
#include <vector>

#include "util/TextUtil.h"

template <class Read, class Filter, class Line>
std::string FilterLines(const std::vector<std::shared_ptr<Filter>>& filters, Line line) {
  std::vector<std::string> lines;
  for (const auto& filter : filters)
    if (auto* read = dynamic_cast<Read*>(filter.get())) lines.push_back(line(*read));
  return TextUtil::Join(lines, "\n");
}
