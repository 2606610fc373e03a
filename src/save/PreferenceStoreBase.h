#pragma once
// PreferenceStoreBase: the base of the key-value stores. It keeps nothing of
// its own, not even a pointer to the engine store: every call reaches the
// current World's store (engine::PreferenceStore::Default()), so a store
// made in one test world works unchanged in the next.
//
// Set logs one info line "typecode: <kind>, <number>" on every call, also
// for a value it then refuses (Empty 0, Boolean 3, Int16 7, Int32 9,
// Int64 11, Single 13, Double 14, String 18), and writes:
//   Int16, Int32, Int64 -> the engine store's 32-bit integer,
//   Single              -> its float,
//   String              -> its text.
// Boolean, Double and Empty throw std::invalid_argument("Unsupport type:
// Boolean" / "Double" / "Empty"), and an Int64 outside the 32-bit range
// throws "Unsupport type: Int64 out of range"; nothing is written then.
// That is the one exception the stores let through.
//
// No operation saves the engine store: it writes every change through.
#include "save/IPreferenceStore.h"

class PreferenceStoreBase : public virtual IPreferenceStore {
 public:
  void Set(std::string_view key, const PrefValue& value) override;
  void Delete(std::string_view key) override;

 protected:
  PreferenceStoreBase() = default;

  int32_t ReadInt(std::string_view key, int32_t defaultValue) const override;
  float ReadFloat(std::string_view key, float defaultValue) const override;
  std::optional<std::string> ReadString(std::string_view key, std::optional<std::string> defaultValue) const override;
};
