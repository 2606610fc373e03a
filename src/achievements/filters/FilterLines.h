#pragma once
// FilterLines: the text of a list of filters, one line per filter that is a
// `Read` (an empty entry is none), in list order: what the combined filters
// show as their live, end and description texts. AppendFilterLines writes
// the same text after what `out` holds, each line appended by `append`
// (read, out), so a kept string is filled without new storage.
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

template <class Read, class Filter, class Append>
void AppendFilterLines(const std::vector<std::shared_ptr<Filter>>& filters, std::string& out, Append append) {
  bool first = true;
  for (const auto& filter : filters) {
    auto* read = dynamic_cast<Read*>(filter.get());
    if (!read) continue;
    if (!first) out += '\n';
    first = false;
    append(*read, out);
  }
}
