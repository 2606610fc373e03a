#include "engine/assets/Json.h"

#include <algorithm>
#include <vector>

#include "engine/assets/DepthLimitedJsonBuilder.h"

namespace engine {

std::string DescribeJsonError(const std::exception& error) {
  std::string text = error.what();
  // "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
  if (!text.empty() && text.front() == '[') {
    size_t close = text.find("] ");
    if (close != std::string::npos) text.erase(0, close + 2);
  }
  return text;
}

namespace {

// The library's reader takes a NUL byte for the end of the text, so
// `{"k":"v"}` followed by a NUL and anything at all would read as the
// object alone. No JSON text holds a raw NUL (inside a string it must be
// escaped), so a text with one is refused where the NUL stands, before
// the library sees it. Empty when there is none.
std::string NulByteError(std::string_view text) {
  const size_t at = text.find('\0');
  if (at == std::string_view::npos) return {};
  const std::string_view before = text.substr(0, at);
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  const size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
  return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
         ": a NUL byte is not JSON";
}

}  // namespace

JsonResult ParseJson(std::string_view text) {
  JsonResult result;
  result.error = NulByteError(text);
  if (!result.error.empty()) return result;
  try {
    result.value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    result.value = nullptr;
    result.error = DescribeJsonError(e);
  } catch (const std::exception& e) {
    result.value = nullptr;
    result.error = DescribeJsonError(e);
  }
  if (result.error.empty() && result.value.is_discarded()) result.error = "invalid JSON";
  return result;
}

JsonResult ParseJson(std::string_view text, int maxDepth) {
  JsonResult result;
  result.error = NulByteError(text);
  if (!result.error.empty()) return result;
  try {
    DepthLimitedJsonBuilder builder(result.value, maxDepth);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return result;
    result.tooDeep = builder.tooDeep();
    result.error = result.tooDeep ? "nested deeper than " + std::to_string(maxDepth) + " levels" : builder.syntaxError();
  } catch (const std::exception& e) {
    result.error = DescribeJsonError(e);
  }
  // What was built up to the refusal is dropped here; the library frees a
  // tree without recursion.
  result.value = nullptr;
  if (result.error.empty()) result.error = "invalid JSON";
  return result;
}

JsonResult ParseAnswer(std::string_view text) {
  JsonResult result = ParseJson(text, kAnswerMaxDepth);
  if (result.tooDeep) result.error = kAnswerTooDeep;
  return result;
}

std::string DumpJson(const nlohmann::json& json, int indent) {
  // The containers being written, each with its next element.
  struct Open {
    const nlohmann::json* container;
    nlohmann::json::const_iterator next;
  };
  std::vector<Open> open;
  std::string out;
  // The library's own writer, for scalars and keys: the same escapes and the
  // same number forms as its dump. It appends to `out` as it goes.
  nlohmann::detail::serializer<nlohmann::json> scalars(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                                                       nlohmann::json::error_handler_t::replace);
  nlohmann::json key = std::string();
  auto lineBreak = [&](size_t level) {
    if (indent < 0) return;
    out += '\n';
    out.append(level * static_cast<size_t>(indent), ' ');
  };
  // A scalar or an empty container is written at once; any other container
  // is opened, and its elements follow from the loop.
  auto begin = [&](const nlohmann::json& value) {
    if (!value.is_structured()) {
      scalars.dump(value, false, false, 0);
    } else if (value.empty()) {
      out += value.is_object() ? "{}" : "[]";
    } else {
      out += value.is_object() ? '{' : '[';
      open.push_back({&value, value.cbegin()});
    }
  };
  begin(json);
  while (!open.empty()) {
    Open& top = open.back();
    const bool object = top.container->is_object();
    if (top.next == top.container->cend()) {
      open.pop_back();
      lineBreak(open.size());
      out += object ? '}' : ']';
      continue;
    }
    if (top.next != top.container->cbegin()) out += ',';
    lineBreak(open.size());
    if (object) {
      key.get_ref<std::string&>() = top.next.key();
      scalars.dump(key, false, false, 0);
      out += indent < 0 ? ":" : ": ";
    }
    const nlohmann::json& element = *top.next;
    ++top.next;
    begin(element);  // may grow `open`: `top` is not used after this
  }
  return out;
}

std::string JsonText(const nlohmann::json& value) {
  return value.is_string() ? value.get_ref<const std::string&>() : DumpJson(value);
}

}  // namespace engine
