/*
 * Looks up and converts the values of a parsed chart, collecting one error and a list of warnings
 * along the way. Text enters through ParseChartObject, keys are resolved by Find or FindAll into
 * pointers into the JSON tree, and the value reads turn those pointers into fields. A failed read
 * does not throw: it calls Fail and returns its fallback, so the caller has to check ok().
 * Pointers handed out stay usable only while the tree they point into is alive and unchanged.
 */
#include "chart/ChartReader.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/Json.h"

namespace {

using Json = nlohmann::json;

// The JSON library stores signed, unsigned and floating numbers separately, and each kind is
// compared in its own type before the cast. Reading a huge unsigned value as int64_t could wrap it
// into range.
std::optional<int32_t> ToInt32(const Json& value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  switch (value.type()) {
    case Json::value_t::number_integer: {
      int64_t v = value.get<int64_t>();
      if (v >= kMin && v <= kMax) return static_cast<int32_t>(v);
      return std::nullopt;
    }
    case Json::value_t::number_unsigned: {
      uint64_t v = value.get<uint64_t>();
      if (v <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(v);
      return std::nullopt;
    }
    case Json::value_t::number_float: {
      // Truncating before the comparison lets 2147483647.9 through as 2147483647, while 2147483648
      // fails.
      double v = std::trunc(value.get<double>());
      // Written so that a non-finite value fails too.
      if (v >= static_cast<double>(kMin) && v <= static_cast<double>(kMax)) return static_cast<int32_t>(v);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<float> ToFloat(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  double v = value.get<double>();
  // The negated comparison rejects NaN as well as values too large, and it runs before the cast
  // because converting a double beyond float's range is undefined.
  if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
  return static_cast<float>(v);
}


// Limits the quoted value, so a large array of the wrong type does not end up whole in the error
// message.
std::string Shown(const Json& value) {
  std::string text = engine::DumpJson(value);
  constexpr size_t kShown = 40;
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

}  // namespace

bool ChartReader::Parse(std::string_view text, Json& root) {
  engine::JsonResult parsed = engine::ParseJson(text, kMaxDepth);
  root = std::move(parsed.value);
  if (parsed) return true;
  Fail(parsed.error);
  return false;
}

bool ChartReader::ParseChartObject(std::string_view text, Json& root) {
  // Cleared up front so that the early return for blank text also leaves a null root.
  root = nullptr;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    Fail("not a chart object");
    return false;
  }
  if (!Parse(text, root)) return false;
  if (root.is_object()) return true;
  Fail("not a chart object");
  root = nullptr;
  return false;
}

const Json* ChartReader::Find(const Json& object, ChartKey key) {
  // The lookup goes through FindAll with one-element spans, so a single key follows the same
  // precedence as a batch.
  if (!key.abbreviation.empty()) {
    const Json* found = nullptr;
    FindAll(object, std::span(&key, 1), std::span(&found, 1));
    return found;
  }
  if (!object.is_object()) return nullptr;
  auto it = object.find(key.name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

// The result does not depend on the order of the members: an abbreviation met first is overwritten
// by the full name, and one met later is held off by the byFullName bit. A member goes to the
// first key it matches, so two keys sharing a name would not both receive it.
void ChartReader::FindAll(const Json& object, std::span<const ChartKey> keys, std::span<const Json*> found) {
  std::fill(found.begin(), found.end(), nullptr);
  if (!object.is_object()) return;
  // Keys beyond this count are not looked up, and their results stay nullptr from the fill above.
  const size_t count = std::min({keys.size(), found.size(), kMaxFoundKeys});
  std::bitset<kMaxFoundKeys> byFullName;
  for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
    for (size_t i = 0; i < count; ++i) {
      if (name == keys[i].name) {
        found[i] = &value;
        byFullName.set(i);
        break;
      }
      if (!keys[i].abbreviation.empty() && name == keys[i].abbreviation) {
        if (!byFullName.test(i)) found[i] = &value;
        break;
      }
    }
  }
  // Nulls are cleared after the walk, not during it, so a full name set to null still hides its
  // abbreviation and the key reads as absent.
  for (size_t i = 0; i < count; ++i) {
    if (found[i] && found[i]->is_null()) found[i] = nullptr;
  }
}

// The type is tested before the range so that the two failures get different messages. 7.9 gives 7
// and -7.9 gives -7; the text "7" is an error.
int32_t ChartReader::IntValue(const Json* value, std::string_view what, int32_t absent) {
  if (!value || value->is_null()) return absent;
  if (!value->is_number()) {
    Fail(std::string(what) + ": expected a number, found " + Shown(*value));
    return absent;
  }
  if (auto v = ToInt32(*value)) return *v;
  Fail(std::string(what) + ": " + Shown(*value) + " does not fit an integer");
  return absent;
}

float ChartReader::FloatValue(const Json* value, std::string_view what, float absent) {
  if (!value || value->is_null()) return absent;
  if (!value->is_number()) {
    Fail(std::string(what) + ": expected a number, found " + Shown(*value));
    return absent;
  }
  if (auto v = ToFloat(*value)) return *v;
  Fail(std::string(what) + ": " + Shown(*value) + " does not fit a float");
  return absent;
}

// Numbers are not accepted as flags: 0 and 1 record an error and give `absent`.
bool ChartReader::BoolValue(const Json* value, std::string_view what, bool absent) {
  if (!value || value->is_null()) return absent;
  if (value->is_boolean()) return value->get<bool>();
  Fail(std::string(what) + ": expected true or false, found " + Shown(*value));
  return absent;
}

std::optional<double> ChartReader::NumberValue(const Json* value, std::string_view what) {
  if (!value || value->is_null()) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  Fail(std::string(what) + ": expected a number, found " + Shown(*value));
  return std::nullopt;
}

std::string ChartReader::TagValue(const Json* value, std::string_view what) {
  if (!value || value->is_null()) return {};
  if (!value->is_string() && !value->is_number() && !value->is_boolean()) {
    Fail(std::string(what) + ": a tag is a text, a number or a boolean, found " + Shown(*value));
    return {};
  }
  if (value->is_string()) {
    // A plain text is its own JSON text without the quotes; only one that
    // needs escapes takes the slow way.
    const auto& plain = value->get_ref<const std::string&>();
    if (std::none_of(plain.begin(), plain.end(),
                     [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }))
      return plain;
  }
  // Removing the quotes leaves the escaping backslashes in place: a tag written as a, quote, b
  // comes out as a, backslash, b.
  std::string text = engine::DumpJson(*value);
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

const Json* ChartReader::ArrayValue(const Json* value, std::string_view what) {
  if (!value || value->is_null()) return nullptr;
  return RequireArray(*value, what) ? value : nullptr;
}

bool ChartReader::RequireObject(const Json& value, std::string_view what) {
  if (value.is_object()) return true;
  Fail(std::string(what) + ": expected an object, found " + Shown(value));
  return false;
}

bool ChartReader::RequireArray(const Json& value, std::string_view what) {
  if (value.is_array()) return true;
  Fail(std::string(what) + ": expected a list, found " + Shown(value));
  return false;
}

std::optional<std::string> ChartReader::CarriedText(const Json* value) {
  if (!value || value->is_null()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  return engine::DumpJson(*value);
}

// A JSON null needs no test of its own, since ToInt32 gives none for anything that is not a
// number.
std::optional<int32_t> ChartReader::CarriedInt(const Json* value) {
  if (!value) return std::nullopt;
  return ToInt32(*value);
}

std::optional<bool> ChartReader::CarriedBool(const Json* value) {
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

void ChartReader::Fail(std::string reason) {
  // ok() is defined as an empty error_, so an empty reason is given a text; otherwise the failure
  // would go unnoticed.
  if (error_.empty()) error_ = reason.empty() ? "invalid chart" : std::move(reason);
}

void ChartReader::Warn(std::string warning) { warnings_.push_back(std::move(warning)); }

// Folds repeats of one key into a single line. Three notes with the same key leave the first
// note's text followed by ", and 2 more notes".
void ChartReader::WarnForNote(std::string key, std::string text) {
  auto same = std::find_if(repeated_.begin(), repeated_.end(), [&](const Repeated& r) { return r.key == key; });
  if (same == repeated_.end()) {
    // The index is taken before the line is appended, so it is the position that line is about to
    // get. Warnings are appended and rewritten in place but not removed, which keeps stored
    // indexes valid.
    repeated_.push_back({std::move(key), warnings_.size(), text, 0});
    warnings_.push_back(std::move(text));
    return;
  }
  ++same->more;
  // The line is rebuilt from the stored first text, so the new count replaces the old one instead
  // of being added after it.
  warnings_[same->line] = same->text + ", and " + std::to_string(same->more) + (same->more == 1 ? " more note" : " more notes");
}

void ChartReader::Repair(std::string_view field, double written, double used) {
  // The "repair " prefix, like "drop " below, keeps the two kinds of warning for one field on
  // separate lines.
  WarnForNote("repair " + std::string(field),
              "Chart " + std::string(field) + " " + NumberText(written) + " replaced by " + NumberText(used));
}

void ChartReader::Drop(std::string_view field, double written) {
  const std::string value = std::string(field) + " " + NumberText(written) + " out of range";
  // The first value is kept because it becomes the error if the chart is later refused.
  if (dropped_++ == 0) firstDropped_ = value;
  WarnForNote("drop " + std::string(field), "Chart " + value + ": note dropped");
}

void ChartReader::RefuseForDroppedNote() {
  // An earlier error takes precedence and leaves refused_ unset, so refused() is true only when
  // the error is the dropped value itself.
  if (dropped_ == 0 || !error_.empty()) return;
  error_ = firstDropped_;
  refused_ = true;
}

std::string ChartReader::NumberText(double value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest form that reads back exactly, at most 24
  // characters for a double, so the buffer suffices. It adds no terminator, hence the string is
  // built up to result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
