#include "engine/assets/Json.h"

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

JsonResult ParseJson(std::string_view text) {
  JsonResult result;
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

std::string DumpJson(const nlohmann::json& json, int indent) {
  return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
