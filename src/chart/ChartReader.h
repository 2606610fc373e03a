#pragma once
// ChartReader: the reading rules every chart reader follows, in one place
// so that the compact and section readers, and the readers of modes that
// derive their own chart component, treat a file alike.
//
//  - Parse: the text must be JSON nested at most kMaxDepth (32) levels of
//    objects and arrays. The depth is checked while parsing, so a hostile
//    text never becomes a deep tree that later code would recurse into.
//  - Keys: a key is found under its full name or, in the compact format,
//    its two-character abbreviation; with both present the full key wins.
//    An explicit null counts as absent. Values are never rewritten.
//  - Types: an integer field takes any JSON number, truncated toward zero;
//    a float field any number; a bool field only a JSON boolean; a tag a
//    string, a number or a boolean, read as its JSON text with every double
//    quote removed ("Flash" gives Flash, 5 gives 5, true gives true).
//  - Range: a number that does not fit its field (int32 for integers,
//    finite single precision for floats) is an error: converting it would
//    be undefined, and a non-finite time breaks the sort. The values that
//    are held to a range of their own (ChartRanges) are read as any number
//    instead and repaired, or their note dropped, whatever their size.
//  - Errors: the first error is kept; a chart reader stops at it and leaves
//    the empty chart. A refusal is an error that names a value out of its
//    range. Warnings record repairs, one line a field: the notes that repeat
//    a note field's repair count on the line of its first.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// A key of a chart object: its full name and, in the compact format, its
// two-character abbreviation ("" when it has none).
struct ChartKey {
  std::string_view name;
  std::string_view abbreviation;
};

class ChartReader {
 public:
  using Json = nlohmann::json;
  static constexpr int kMaxDepth = 32;

  // Parses the whole text into `root`. False, with the error recorded and
  // `root` null, for a text that is not JSON or nests too deep.
  bool Parse(std::string_view text, Json& root);
  // Parse, for a chart: the root must be an object. The empty text (or one
  // of white space only) and any other root give "not a chart object".
  bool ParseChartObject(std::string_view text, Json& root);

  // The value of `key` in `object`: the full name if present, else the
  // abbreviation. nullptr when absent, null, or `object` is no object.
  static const Json* Find(const Json& object, ChartKey key);
  // Find for several keys at once (at most kMaxFoundKeys), in one walk over
  // the object's members: a file may use either form of a key, and looking
  // up the full name and then the abbreviation would cost every field of
  // an abbreviated file two lookups. found[i] is the value of keys[i].
  static constexpr size_t kMaxFoundKeys = 64;
  static void FindAll(const Json& object, std::span<const ChartKey> keys, std::span<const Json*> found);

  // Reads of one value; nullptr (absent) gives `absent`. A value of the
  // wrong type or out of range records an error naming `what` and gives
  // `absent`.
  int32_t IntValue(const Json* value, std::string_view what, int32_t absent = 0);
  float FloatValue(const Json* value, std::string_view what, float absent = 0);
  bool BoolValue(const Json* value, std::string_view what, bool absent = false);
  // Any number, as a double, for a bounded value: absent gives none; a
  // value that is no number records an error naming `what` and gives none.
  std::optional<double> NumberValue(const Json* value, std::string_view what);
  // The tag text; absent gives "". An array or object is an error.
  std::string TagValue(const Json* value, std::string_view what);
  // A list that is read: absent gives nullptr quietly; anything but an
  // array records an error and gives nullptr.
  const Json* ArrayValue(const Json* value, std::string_view what);
  // True for an object (a list); anything else records an error.
  bool RequireObject(const Json& value, std::string_view what);
  bool RequireArray(const Json& value, std::string_view what);

  // The same reads, of `key` in `object`.
  int32_t Int(const Json& object, ChartKey key, int32_t absent = 0) { return IntValue(Find(object, key), key.name, absent); }
  float Float(const Json& object, ChartKey key, float absent = 0) { return FloatValue(Find(object, key), key.name, absent); }
  bool Bool(const Json& object, ChartKey key, bool absent = false) { return BoolValue(Find(object, key), key.name, absent); }
  std::string Tag(const Json& object, ChartKey key) { return TagValue(Find(object, key), key.name); }
  const Json* Array(const Json& object, ChartKey key) { return ArrayValue(Find(object, key), key.name); }

  // Values that are carried but change nothing take any type and never
  // fail: the JSON text of any value (a string gives its content; absent
  // gives none), and an integer only when the value is a number that fits.
  static std::optional<std::string> CarriedText(const Json* value);
  static std::optional<int32_t> CarriedInt(const Json* value);
  static std::optional<bool> CarriedBool(const Json* value);

  // Records an error (the first one is kept) or a warning.
  void Fail(std::string reason);
  void Warn(std::string warning);
  // A value put in range: "Chart <field> <written> replaced by <used>".
  void Repair(std::string_view field, double written, double used);
  // A note left out for a value out of range: "Chart <field> <written>
  // out of range: note dropped".
  void Drop(std::string_view field, double written);
  // Refuses the chart for its first dropped note (a chart that kept none):
  // the error "<field> <written> out of range".
  void RefuseForDroppedNote();

  bool ok() const { return error_.empty(); }
  bool refused() const { return refused_; }
  size_t droppedNotes() const { return dropped_; }
  const std::string& error() const { return error_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

  // A number as a warning shows it: the shortest text that reads back to it.
  static std::string NumberText(double value);

 private:
  // A warning that later notes repeat: its line, the text the count is
  // added to, and how many notes repeated it.
  struct Repeated {
    std::string key;
    size_t line = 0;
    std::string text;
    size_t more = 0;
  };
  void WarnForNote(std::string key, std::string text);

  std::string error_;
  bool refused_ = false;
  std::vector<std::string> warnings_;
  std::vector<Repeated> repeated_;
  size_t dropped_ = 0;
  std::string firstDropped_;
};
