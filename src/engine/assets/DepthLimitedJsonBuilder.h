#pragma once
// DepthLimitedJsonBuilder: builds the JSON tree of a text from nlohmann's
// SAX events, refusing the first object or array that would nest deeper
// than a limit, before any of it is built. ParseJson(text, maxDepth) in
// Json.h is the usual way in; this class is what it drives.
//
// nlohmann's own depth hook (a parse callback) would serve, but with a
// callback its tree builder looks through every earlier element of an
// array each time an object in it closes, so reading grows with the square
// of a list's length. This builder keeps a stack of the open containers
// and adds each value once, as the library's plain parse does.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"

namespace engine {

class DepthLimitedJsonBuilder {
 public:
  using Json = nlohmann::json;

  // A container at depth `maxDepth` (the root container is at depth 0) is
  // refused.
  DepthLimitedJsonBuilder(Json& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

  // Why the parse stopped: too deep, or a syntax error as one readable
  // line ("" when neither happened).
  bool tooDeep() const { return tooDeep_; }
  const std::string& syntaxError() const { return syntaxError_; }

  // The SAX interface nlohmann::json::sax_parse drives.
  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
  bool string(Json::string_t& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(std::size_t) { return Open(Json::value_t::object); }
  bool key(Json::string_t& name);
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::value_t::array); }
  bool end_array() { return Close(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    syntaxError_ = DescribeJsonError(error);
    return false;
  }

 private:
  // Places a value in the innermost open container (or as the root) and
  // returns where it now lives.
  template <class Value>
  Json* Place(Value&& value) {
    if (open_.empty()) {
      root_ = Json(std::forward<Value>(value));
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      auto& elements = parent.get_ref<Json::array_t&>();
      elements.emplace_back(std::forward<Value>(value));
      return &elements.back();
    }
    *member_ = Json(std::forward<Value>(value));
    return member_;
  }
  template <class Value>
  bool Add(Value&& value) {
    Place(std::forward<Value>(value));
    return true;
  }
  bool Open(Json::value_t kind);
  bool Close();

  Json& root_;
  const int maxDepth_;
  // The open containers, outermost first. An element's address stays
  // valid while it is open: its array grows only after it closes.
  std::vector<Json*> open_;
  // The slot of the key just read, in the innermost open object.
  Json* member_ = nullptr;
  bool tooDeep_ = false;
  std::string syntaxError_;
};

}  // namespace engine
