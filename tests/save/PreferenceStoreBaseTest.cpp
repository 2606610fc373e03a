// The store base: which kinds it keeps, its log line, its refusals, and the
// typed reads.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/PreferenceStoreBase.h"

using engine::LogLevel;
using engine::PreferenceStore;

namespace {

// The base as every concrete store inherits it.
class PlainStore : public PreferenceStoreBase {};

// Tells at compile time whether Get can be called for a type. A call that does not compile makes
// the concept false instead of stopping the build, but only if the limit is part of Get's
// declaration; a check inside its body would not be seen here. The store is const, so Get must be
// callable on a const store as well.
template <class T>
concept Readable = requires(const PlainStore& store) {
  store.Get<T>("key", {});
};

static_assert(Readable<int16_t> && Readable<int32_t> && Readable<int64_t> && Readable<float> && Readable<std::string>);
// Non-storable kinds are refused when the call is compiled, not at run time.
static_assert(!Readable<bool> && !Readable<double> && !Readable<const char*> && !Readable<uint32_t>);
// Every integer kind reads back as the engine store's 32-bit integer.
static_assert(std::same_as<decltype(std::declval<PlainStore&>().Get<int64_t>("k", 0)), int32_t>);

// Pairs the value handed to Set with the value expected in the engine store, whose kind may
// differ: all integer kinds end up as int32_t.
struct StorableCase {
  const char* label;
  PrefValue value;
  const char* logLine;
  PreferenceStore::Value stored;
};

TEST(PreferenceStoreBaseTest, StoresEachStorableKindAsTheEngineKindAndLogsItsTypeCode) {
  // The two 64-bit cases sit exactly on the ends of the 32-bit range and must still be accepted;
  // the next test goes one below the lower end.
  const StorableCase cases[] = {
      {"int16", int16_t{-7}, "typecode: Int16, 7", int32_t{-7}},
      {"int32", 5, "typecode: Int32, 9", int32_t{5}},
      {"int64 at the top of the 32-bit range", int64_t{std::numeric_limits<int32_t>::max()}, "typecode: Int64, 11",
       std::numeric_limits<int32_t>::max()},
      {"int64 at the bottom", int64_t{std::numeric_limits<int32_t>::min()}, "typecode: Int64, 11",
       std::numeric_limits<int32_t>::min()},
      {"float", 2.5f, "typecode: Single, 13", 2.5f},
      {"string", std::string("abc"), "typecode: String, 18", std::string("abc")},
      {"string literal", "lit", "typecode: String, 18", std::string("lit")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::HeadlessEngine app;
    PlainStore store;
    store.Set("key", c.value);
    EXPECT_EQ(app.logs().Count(LogLevel::Info, c.logLine), 1);
    auto& prefs = PreferenceStore::Default();
    // The kind of the expected value picks the typed read. The fallback 42 is no expected value,
    // so a key that is absent or of another kind fails the check.
    if (auto* i = std::get_if<int32_t>(&c.stored)) {
      EXPECT_EQ(prefs.GetInt("key", 42), *i);
    } else if (auto* f = std::get_if<float>(&c.stored)) {
      EXPECT_EQ(prefs.GetFloat("key", 42.0f), *f);
    } else {
      EXPECT_EQ(prefs.FindString("key"), std::get<std::string>(c.stored));
    }
  }
}

TEST(PreferenceStoreBaseTest, RefusesOtherKindsAfterLoggingAndLeavesTheKeyUntouched) {
  struct Case {
    PrefValue value;
    const char* logLine;
    const char* message;
  };
  // Two sorts of refusal share one exception type: a kind that cannot be stored at all, and a
  // 64-bit number that does not fit, either far outside (1 << 40) or just one below the minimum.
  // The message tells them apart.
  const Case cases[] = {
      {true, "typecode: Boolean, 3", "Unsupport type: Boolean"},
      {2.5, "typecode: Double, 14", "Unsupport type: Double"},
      {PrefValue{}, "typecode: Empty, 0", "Unsupport type: Empty"},
      {int64_t{1} << 40, "typecode: Int64, 11", "Unsupport type: Int64 out of range"},
      {int64_t{std::numeric_limits<int32_t>::min()} - 1, "typecode: Int64, 11", "Unsupport type: Int64 out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    engine::testing::HeadlessEngine app;
    PlainStore store;
    // This earlier value shows at the end that the refused write did not touch the key.
    store.Set("key", "before");
    // The write above logged a line of its own, so the log is emptied to count only the refused
    // call.
    app.logs().Clear();
    try {
      store.Set("key", c.value);
      // Reached only when Set returns normally. It records the failure, and the checks after the
      // catch still run.
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The type is logged even though the call throws, so this line alone does not mean that a
    // value was stored.
    EXPECT_EQ(app.logs().Count(LogLevel::Info, c.logLine), 1);
    EXPECT_EQ(store.Get<std::string>("key", ""), "before");
  }
}

TEST(PreferenceStoreBaseTest, ReadsGiveTheStoredValueOrTheDefault) {
  engine::testing::HeadlessEngine app;
  PlainStore store;
  EXPECT_EQ(store.Get<int32_t>("absent", 17), 17);
  EXPECT_EQ(store.Get<float>("absent", 0.25f), 0.25f);
  EXPECT_EQ(store.Get<std::string>("absent", "fallback"), "fallback");
  // With nullopt as the default, a caller can tell an absent key from any stored text.
  EXPECT_EQ(store.Get<std::string>("absent", std::nullopt), std::nullopt);

  store.Set("n", 5);
  store.Set("f", 1.5f);
  store.Set("s", std::string(""));
  EXPECT_EQ(store.Get<int32_t>("n", 0), 5);
  // The kind asked for need not be the kind that was set: 5 went in as a 32-bit integer and is
  // read here through the 16-bit form.
  EXPECT_EQ(store.Get<int16_t>("n", 0), 5);
  EXPECT_EQ(store.Get<float>("f", 0), 1.5f);
  // A stored empty text is a value, not an absent key.
  EXPECT_EQ(store.Get<std::string>("s", std::nullopt), "");
  // A key read as another kind than it holds gives the default.
  EXPECT_EQ(store.Get<std::string>("n", std::nullopt), std::nullopt);
  // The text is not turned into a number, so the default -1 comes back and not 0.
  EXPECT_EQ(store.Get<int32_t>("s", -1), -1);
}

TEST(PreferenceStoreBaseTest, DeleteRemovesTheKeyAndIgnoresAnAbsentOne) {
  engine::testing::HeadlessEngine app;
  PlainStore store;
  store.Set("n", 5);
  store.Delete("n");
  // Deleting a key that was never set does nothing and logs no error.
  store.Delete("never-set");
  EXPECT_EQ(store.Get<int32_t>("n", 0), 0);
  EXPECT_FALSE(PreferenceStore::Default().HasKey("n"));
  EXPECT_EQ(app.logs().Count(LogLevel::Error), 0);
}

TEST(PreferenceStoreBaseTest, AStoreKeepsWorkingOnTheStoreOfEachNewWorld) {
  // Created before any engine exists and used under two of them in turn, so it must look up the
  // default preference store at each call and not hold on to the first one.
  PlainStore store;
  {
    engine::testing::HeadlessEngine first;
    store.Set("n", 1);
  }
  engine::testing::HeadlessEngine second;
  EXPECT_EQ(store.Get<int32_t>("n", 0), 0);  // a fresh data folder
  store.Set("n", 2);
  // Read directly from the engine store, so the value 2 is known to be in the second world's
  // store.
  EXPECT_EQ(PreferenceStore::Default().GetInt("n", 0), 2);
}

}  // namespace
