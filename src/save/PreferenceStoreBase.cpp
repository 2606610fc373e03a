/*
 * Writes a tagged value to the engine's preference store and reads it back in the three forms used
 * here: 32-bit integer, float and text. Set derives a name and number from the value's alternative
 * for the log, then picks the store call by that same alternative; kinds without a branch end in
 * Refuse. The Read methods hand the caller's default along and do not write it back.
 */
#include "save/PreferenceStoreBase.h"

#include <limits>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"

namespace {

struct KindCode {
  const char* name;
  int number;
};

// The kind names and numbers of the log line, one per PrefValue alternative.
KindCode KindOf(const PrefValue& value) {
  // Each arithmetic alternative matches its own overload exactly, so a bool is not taken for an
  // integer and an int16_t is not promoted to Int32.
  struct Visitor {
    KindCode operator()(std::monostate) const { return {"Empty", 0}; }
    KindCode operator()(bool) const { return {"Boolean", 3}; }
    KindCode operator()(int16_t) const { return {"Int16", 7}; }
    KindCode operator()(int32_t) const { return {"Int32", 9}; }
    KindCode operator()(int64_t) const { return {"Int64", 11}; }
    KindCode operator()(float) const { return {"Single", 13}; }
    KindCode operator()(double) const { return {"Double", 14}; }
    KindCode operator()(const std::string&) const { return {"String", 18}; }
  };
  return std::visit(Visitor{}, value);
}

[[noreturn]] void Refuse(std::string_view what) { throw std::invalid_argument("Unsupport type: " + std::string(what)); }

}  // namespace

void PreferenceStoreBase::Set(std::string_view key, const PrefValue& value) {
  const KindCode kind = KindOf(value);
  engine::Log::Info("typecode: " + std::string(kind.name) + ", " + std::to_string(kind.number));

  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  if (const auto* v = std::get_if<int16_t>(&value)) {
    store.SetInt(key, *v);
  } else if (const auto* v = std::get_if<int32_t>(&value)) {
    store.SetInt(key, *v);
  } else if (const auto* v = std::get_if<int64_t>(&value)) {
    // Narrowing silently would store another number than the caller meant.
    if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
      Refuse("Int64 out of range");
    // The range check makes this cast exact: 2147483647 passes, while 2147483648 has already
    // thrown.
    store.SetInt(key, static_cast<int32_t>(*v));
  } else if (const auto* v = std::get_if<float>(&value)) {
    store.SetFloat(key, *v);
  } else if (const auto* v = std::get_if<std::string>(&value)) {
    store.SetString(key, *v);
  } else {
    // A caller with a yes/no value has to pass an int32_t 0 or 1 instead of a bool, as
    // ProgressStore does.
    Refuse(kind.name);
  }
}

void PreferenceStoreBase::Delete(std::string_view key) { engine::PreferenceStore::Default().DeleteKey(key); }

int32_t PreferenceStoreBase::ReadInt(std::string_view key, int32_t defaultValue) const {
  return engine::PreferenceStore::Default().GetInt(key, defaultValue);
}

float PreferenceStoreBase::ReadFloat(std::string_view key, float defaultValue) const {
  return engine::PreferenceStore::Default().GetFloat(key, defaultValue);
}

std::optional<std::string> PreferenceStoreBase::ReadString(std::string_view key,
                                                           std::optional<std::string> defaultValue) const {
  // With nullopt as the default, a caller can tell that no text was found.
  if (auto stored = engine::PreferenceStore::Default().FindString(key)) return stored;
  return defaultValue;
}
