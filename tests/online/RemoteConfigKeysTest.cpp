// The key table: every remote tunable, its type and built-in default, in
// the order LoadNewConfig applies them.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/GameConstants.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

// Pins the remote tunables against a hand-written copy of key, kind and default, compared position
// by position, so a reordered, added or retyped key fails here. The test clears each field through
// the pointer it holds, runs the reset, then walks both tables together and hands each pair to
// ExpectDefault. That helper picks its comparison from the type of the expected value, which
// therefore has to agree with the kind written in the same row.
struct Linked {};  // a built-in link or list, chosen for the product: any non-empty text
using Default = std::variant<int32_t, float, const char*, engine::Color, Linked>;

struct Row {
  const char* key;
  RemoteKind kind;
  Default value;
};

// Takes channels on the 0 to 255 scale and divides them to the engine's 0 to 1 scale with alpha
// fixed at 1, so 160 becomes about 0.627. Because r, g and b are floats, the division is not an
// integer one.
constexpr engine::Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
constexpr RemoteKind I = RemoteKind::Int, F = RemoteKind::Float, S = RemoteKind::String, C = RemoteKind::Colour;

// Row order is part of the expectation, so a new key belongs at the index it has in RemoteFields.
// A float default needs its f suffix: a plain 1 would select the int32_t alternative, and the
// check would then ask a float field for an int pointer. brColor is written out because its
// channels exceed 1, the first being 300/255.
const Row kRows[] = {
    {"maColor", C, Rgb(160, 221, 255)}, {"disColor", C, Rgb(107, 107, 107)},
    {"brColor", C, engine::Color{1.1764706f, 1.1411765f, 1.4313725f, 1}}, {"buColor", C, Rgb(0, 0, 0)},
    {"daColor", C, Rgb(20, 151, 145)}, {"NATUSONG", I, 0}, {"NSTUSONG", I, 3}, {"NTPGCSADS", I, 0},
    {"TBTAVIDEO", I, 5}, {"TBTAVIDEO2", I, 60}, {"NTPGCSRATE", I, 2}, {"MNBGEN", I, 16}, {"TPGSCSA", I, 2},
    {"MAXHEL", I, 30}, {"MAXHLNC", I, 3}, {"HINSAM", I, 1}, {"HDCSAM", I, 1}, {"ISOPNINTU", I, 1},
    {"ISSHADSPU", I, 1}, {"ISSHOWCHAR", I, 1}, {"ISBINGAME", I, 0}, {"ISUSEBSER", I, 0}, {"NUMBCFCHAR", I, 4},
    {"MAXWSIGAME", I, 100000}, {"ISSHCHSELEC", I, 1}, {"ISCLLAPI", I, 0}, {"SDWEEKSRT", I, 123456789},
    {"CTSBTCHPL", I, 16}, {"NUMLVSBING", I, 20}, {"NUMREVIVAL", I, 2}, {"REPLDLGTYPE", I, 0},
    {"ISGBANNERFU", I, 0}, {"DGDMODE", I, 1}, {"MAXHLFS", I, 100}, {"DFHTHINCF", I, 3}, {"DBSPEED", F, 6.25f},
    {"DBSIZE", F, 1.6f}, {"DTPMUSIC", F, 0.05f}, {"DTCDEF", F, 0.175f}, {"MINTCF", F, 1.0f}, {"MINDCF", F, 1.0f},
    {"OBOXT", F, 1.5f}, {"LINEPOSY", F, -2.9f}, {"LINEPOSYHI", F, -1.9f}, {"LINEPOSYLOW", F, -3.9f},
    {"PLINEPOSY", F, 3.8f}, {"MINTSOAMN", F, 0.5f}, {"MAXMTTAREA", F, 2.0f}, {"TIMEPGFR", I, 3},
    {"TIMEPSFR", I, 5}, {"TIMEUDAR", F, 3.0f}, {"TIMEMRBAR", F, 2.0f}, {"COUNTRYNCA", S, "CN"},
    {"TBNAAAOA", I, 10}, {"TIMEWLAOA", I, 5}, {"TIMEB2NCI", F, 0.01f}, {"CUSWPSM", I, 0}, {"UNAB", I, 0},
    {"CLADSBNHRS", I, 24}, {"ADMOBAEM", I, 60}, {"TIMEFOODS", F, 30.0f}, {"ISLOGINBE", I, 1},
    {"NTPGCSOADS", I, 5}, {"TIMECTS", F, 45.0f}, {"TUTOSID", S, ""}, {"ISASEIF", I, 1}, {"ISRAE", I, 1},
    {"ISLDADSSG", I, 1}, {"ISLOCKNTUP", I, 1}, {"ISLKSWCH", I, 1}, {"CAMDEFWITH", F, 3.2f},
    {"TIMEYTLOAD", F, 5.0f}, {"HELLMED", I, 2}, {"HELLMEDMH", I, 5}, {"HELLMMINS", I, 3}, {"TAPPOSSET", I, 1},
    {"ADSVOLUME", F, 0.5f}, {"TFDBSPEED", F, 5.0f}, {"TFLINEPY", F, 4.2f}, {"TFMINTCF", F, 0.5f},
    {"TFMINDCF", F, 0.5f}, {"TFMUW", I, 0}, {"NUMUW", I, 0}, {"CHMUW", I, 0}, {"IGTSGIFT", I, 1},
    {"NTSAOD", I, 1}, {"CHACU", S, ""}, {"SONGDTURL", S, ""}, {"MTSMN", F, 0.035f}, {"MTMNCL", F, 0.08f},
    {"THMUW", I, 0}, {"SGMUW", I, 0}, {"OMNIW", I, 6}, {"UNLOCKCID", S, Linked{}}, {"CTMUW", I, -1},
    {"OPTPY", F, 0.1f}, {"OTMUMT", F, 0.4f}, {"OTTOBFV", F, 0.0f}, {"CSDISU", S, Linked{}},
    {"CSFBU", S, Linked{}}, {"CSTTU", S, ""}, {"CSYTU", S, Linked{}}, {"POLICYURL", S, ""}, {"EGABL", I, 0},
    {"GABDG", I, 1}, {"ICOINSE", I, 1}, {"NCOINBES", I, 5}, {"NCOINBESWC", I, 8}, {"NCOINBESC", I, 15},
    {"NCOINBESCT", I, 5}, {"NCOINBESSG", I, 5}, {"NCOINBESTF", I, 5}, {"NCOINBESTH", I, 5},
    {"NCOINUES", I, 120}, {"NSBSMUBC", I, 5}, {"NCIFESNU", I, 60}, {"NCBCMUBC", I, 3}, {"NCIFECNU", I, 100},
    {"NCUCHARD", I, 180}, {"CUSTOMMOS", I, 2}, {"CSONGOE", I, 0}, {"CHEALTHBARE", I, 0}, {"NHEXSONG", I, 48},
    {"NHEDD", I, 72}, {"ETLSD", I, 0}, {"ADSBANNER", S, ""}, {"ADSFULLID", S, ""}, {"ADSOPENID", S, ""},
    {"ADSREFULL", S, ""}, {"ADSREWARD", S, ""},
};

void ExpectDefault(const RemoteField& field, const Default& expected) {
  std::visit(
      [&](const auto& want) {
        using W = std::decay_t<decltype(want)>;
        // The branches must be discarded at compile time, since comparing an int field with a
        // Color, for example, would not compile.
        if constexpr (std::is_same_v<W, int32_t>) {
          EXPECT_EQ(*std::get<int32_t*>(field.field), want);
        } else if constexpr (std::is_same_v<W, float>) {
          EXPECT_FLOAT_EQ(*std::get<float*>(field.field), want);
        } else if constexpr (std::is_same_v<W, const char*>) {
          EXPECT_EQ(*std::get<std::string*>(field.field), want);
        } else if constexpr (std::is_same_v<W, engine::Color>) {
          const engine::Color got = *std::get<engine::Color*>(field.field);
          EXPECT_FLOAT_EQ(got.r, want.r);
          EXPECT_FLOAT_EQ(got.g, want.g);
          EXPECT_FLOAT_EQ(got.b, want.b);
          EXPECT_FLOAT_EQ(got.a, want.a);
        } else {
          // A Linked default has no fixed text to compare. The test emptied the string beforehand,
          // so non-empty text here can only come from the reset.
          EXPECT_FALSE(std::get<std::string*>(field.field)->empty());
        }
      },
      expected);
}

TEST(RemoteConfigKeys, TheTableOfKeysTypesAndDefaultsInLoadOrder) {
  engine::testing::HeadlessEngine app;
  const std::vector<RemoteField>& fields = GameConstants::RemoteFields();
  ASSERT_EQ(std::size(kRows), 130u);
  // Equal sizes are asserted, not just expected, because the loop below uses one index for both
  // tables.
  ASSERT_EQ(fields.size(), std::size(kRows));
  // Overwrite every field, so the check below sees the reset's values.
  for (const RemoteField& f : fields)
    std::visit([](auto* p) { *p = std::decay_t<decltype(*p)>{}; }, f.field);
  // Must follow the clearing: if the reset skipped NSTUSONG, for example, it would now read 0
  // instead of 3.
  GameConstants::ResetToDefaults();
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(std::to_string(i + 1) + " " + kRows[i].key);
    EXPECT_EQ(fields[i].key, kRows[i].key);
    // Stops the test on a mismatch, because std::get in ExpectDefault throws when the field holds
    // a pointer of another type.
    ASSERT_EQ(fields[i].kind(), kRows[i].kind);
    ExpectDefault(fields[i], kRows[i].value);
  }
}

}  // namespace
