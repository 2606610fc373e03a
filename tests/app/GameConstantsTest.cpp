// Built-in defaults of the tunables, their reset per World, and the table
// of fields that remote configuration overwrites.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/GameConstants.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using GC = GameConstants;

// Turns channels on the 0 to 255 scale into engine units without clamping, so 300 becomes about
// 1.18 and stays distinguishable from plain white.
engine::Color Rgba255(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }

// Compares channel by channel with a tolerance of a few rounding steps, since the expected and
// actual values may come from different arithmetic. The label tells which colour failed.
void ExpectColour(const engine::Color& actual, const engine::Color& expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
  EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
  EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

// Searches the table from the front by exact key and gives null when no row matches, which the
// tests use to prove that a name is not remotely settable.
const RemoteField* FindRemote(const std::string& key) {
  for (const RemoteField& f : GC::RemoteFields())
    if (f.key == key) return &f;
  return nullptr;
}

// The remote-key column of the tunables table, in its order.
const std::vector<std::string> kRemoteKeys = {
    "NATUSONG",    "NSTUSONG",    "DGDMODE",    "MAXWSIGAME", "SDWEEKSRT",  "CUSWPSM",     "TFMUW",       "NUMUW",
    "CHMUW",       "THMUW",       "SGMUW",      "CTMUW",      "IGTSGIFT",   "UNLOCKCID",   "TUTOSID",     "ISLOCKNTUP",
    "ISLKSWCH",    "NHEXSONG",    "NHEDD",      "ETLSD",      "SONGDTURL",  "ISLOGINBE",   "ISRAE",       "ICOINSE",
    "NCOINBES",    "NCOINBESWC",  "NCOINBESSG", "NCOINBESTH", "NCOINBESC",  "NCOINBESTF",  "NCOINBESCT",  "NCOINUES",
    "NSBSMUBC",    "NCIFESNU",    "NCBCMUBC",   "NCIFECNU",   "NCUCHARD",   "DTPMUSIC",    "DTCDEF",      "MINTCF",
    "MINDCF",      "TFMINTCF",    "TFMINDCF",   "DBSPEED",    "TFDBSPEED",  "DBSIZE",      "OBOXT",       "LINEPOSY",
    "LINEPOSYLOW", "LINEPOSYHI",  "PLINEPOSY",  "TFLINEPY",   "MAXHLNC",    "MINTSOAMN",   "TIMEB2NCI",   "ISOPNINTU",
    "ISSHOWCHAR",  "NUMBCFCHAR",  "MAXMTTAREA", "CAMDEFWITH", "TAPPOSSET",  "NUMREVIVAL",  "MAXHEL",      "HINSAM",
    "HDCSAM",      "REPLDLGTYPE", "TIMEPGFR",   "TIMEPSFR",   "TIMEUDAR",   "TIMEMRBAR",   "MTSMN",       "MTMNCL",
    "OMNIW",       "OTMUMT",      "OPTPY",      "OTTOBFV",    "TIMEFOODS",  "MAXHLFS",     "DFHTHINCF",   "TIMECTS",
    "HELLMED",     "HELLMEDMH",   "HELLMMINS",  "NTPGCSADS",  "TBTAVIDEO",  "TBTAVIDEO2",  "MNBGEN",      "NTPGCSRATE",
    "TPGSCSA",     "ISSHADSPU",   "ISBINGAME",  "CTSBTCHPL",  "NUMLVSBING", "ISGBANNERFU", "TBNAAAOA",    "TIMEWLAOA",
    "UNAB",        "NTSAOD",      "CLADSBNHRS", "ADMOBAEM",   "NTPGCSOADS", "ISASEIF",     "ISLDADSSG",   "ADSVOLUME",
    "ADSBANNER",   "ADSFULLID",   "ADSREWARD",  "ADSREFULL",  "ADSOPENID",  "CHACU",       "ISUSEBSER",   "ISSHCHSELEC",
    "ISCLLAPI",    "COUNTRYNCA",  "EGABL",      "GABDG",      "TIMEYTLOAD", "CUSTOMMOS",   "CHEALTHBARE", "CSONGOE",
    "maColor",     "disColor",    "buColor",    "brColor",    "daColor",    "CSDISU",      "CSFBU",       "CSTTU",
    "CSYTU",       "POLICYURL",
};

}  // namespace

TEST(GameConstants, BuiltInDefaults) {
  // The constants are static and shared by every test in the process, so a value left by an
  // earlier test must be cleared before the defaults are read.
  GC::ResetToDefaults();
  // The case holds a reference to the live field, not a copy, and the name is there only to
  // identify the row in a failure message.
  struct IntCase {
    const char* name;
    const int32_t& field;
    int32_t expected;
  };
  for (const IntCase& c :
       {IntCase{"TPGSCSA", GC::TPGSCSA, 2}, IntCase{"MAXHEL", GC::MAXHEL, 30},
        IntCase{"LAST_SONGS_UNLOCK_LIMIT", GC::LAST_SONGS_UNLOCK_LIMIT, 2},
        IntCase{"SDWEEKSRT", GC::SDWEEKSRT, 123456789}, IntCase{"NATUSONG", GC::NATUSONG, 0},
        IntCase{"CTMUW", GC::CTMUW, -1}, IntCase{"DGDMODE", GC::DGDMODE, 1},
        IntCase{"MAXWSIGAME", GC::MAXWSIGAME, 100000},
        IntCase{"CUSTOM_MAP_OR_SONG_ENABLE", GC::CUSTOM_MAP_OR_SONG_ENABLE, 2},
        IntCase{"CUSTOM_MAP_ENABLE", GC::CUSTOM_MAP_ENABLE, 2}, IntCase{"START_COIN", GC::START_COIN, 100},
        IntCase{"BATTLE_POINTS", GC::BATTLE_POINTS, 200}, IntCase{"ISCLLAPI", GC::ISCLLAPI, 0}})
    EXPECT_EQ(c.field, c.expected) << c.name;

  struct FloatCase {
    const char* name;
    const float& field;
    float expected;
  };
  for (const FloatCase& c : {FloatCase{"DBSPEED", GC::DBSPEED, 6.25f}, FloatCase{"DTCDEF", GC::DTCDEF, 0.175f},
                             FloatCase{"LINEPOSYLOW", GC::LINEPOSYLOW, -3.9f}, FloatCase{"OTTOBFV", GC::OTTOBFV, 0.0f},
                             FloatCase{"MAX_CAMERA_ASPECT", GC::MAX_CAMERA_ASPECT, 0.6f}})
    EXPECT_FLOAT_EQ(c.field, c.expected) << c.name;

  struct TextCase {
    const char* name;
    const std::string& field;
    std::string expected;
  };
  for (const TextCase& c :
       {TextCase{"GAME_VERSION", GC::GAME_VERSION, "4.0.0"}, TextCase{"DEFAULT_GUN_ID", GC::DEFAULT_GUN_ID, "gun-1"},
        TextCase{"COUNTRYNCA", GC::COUNTRYNCA, "CN"}, TextCase{"TUTOSID", GC::TUTOSID, ""},
        TextCase{"UNLOCKCID", GC::UNLOCKCID, "default-bf,default-gf,default-op"},
        TextCase{"STORE_URL", GC::STORE_URL,
                 "https://store.example.com/store/apps/details?id=com.example.rhythmbattle"}})
    EXPECT_EQ(c.field, c.expected) << c.name;
  // For these three only the presence of a text is required, so changing one to another text that
  // is not empty does not fail the test.
  EXPECT_FALSE(GC::CSDISU.empty());
  EXPECT_FALSE(GC::CSFBU.empty());
  EXPECT_FALSE(GC::CSYTU.empty());
}

// The two shifted colours lie the same distance either side of the main one. From 160, 221, 255 a
// shift of 140, 70, 110 gives 300, 291, 365 upwards and 20, 151, 145 downwards. The upper values
// pass 255 and must stay that way.
TEST(GameConstants, ShiftedColoursComeFromTheBuiltInMainColourUnclamped) {
  GC::ResetToDefaults();
  ExpectColour(GC::maColor, Rgba255(160, 221, 255, 255), "maColor");
  ExpectColour(GC::brColor, Rgba255(300, 291, 365, 255), "brColor");
  ExpectColour(GC::daColor, Rgba255(20, 151, 145, 255), "daColor");
  ExpectColour(GC::disColor, Rgba255(107, 107, 107, 255), "disColor");
  ExpectColour(GC::buColor, Rgba255(0, 0, 0, 255), "buColor");

  // A changed main colour (as a remote load leaves it) does not move the
  // defaults the reset computes.
  GC::maColor = engine::Color::Black();
  // If the reset shifted the current main colour instead of the built-in one, black would give
  // 140, 70, 110 for brColor. The old values must come back for both shifted colours.
  GC::ResetToDefaults();
  ExpectColour(GC::maColor, Rgba255(160, 221, 255, 255), "maColor after reset");
  ExpectColour(GC::brColor, Rgba255(300, 291, 365, 255), "brColor after reset");
  ExpectColour(GC::daColor, Rgba255(20, 151, 145, 255), "daColor after reset");
}

// The fields are spoiled before the engine is made, so the defaults seen afterwards can only come
// from the making of the new world. Other tests rely on this and set their constants after the
// engine exists.
TEST(GameConstants, EachNewWorldStartsFromTheDefaults) {
  GC::MAXHEL = 99;
  GC::GAME_VERSION = "changed";
  GC::ISOPNINTU = 0;
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(GC::MAXHEL, 30);
  EXPECT_EQ(GC::GAME_VERSION, "4.0.0");
  EXPECT_EQ(GC::ISOPNINTU, 1);
}

TEST(GameConstants, RemoteFieldsAreTheRemoteKeysInLoadOrder) {
  const auto& fields = GC::RemoteFields();
  // The size is asserted, not just expected, because the checks below index into the table and
  // would read past the end of a shorter one.
  ASSERT_EQ(fields.size(), 130u);

  std::set<std::string> keys;
  // Addresses are kept as untyped pointers so that int, float, text and colour fields can share
  // one set.
  std::set<const void*> targets;
  for (const RemoteField& f : fields) {
    keys.insert(f.key);
    // The visit drops the pointer's type and keeps its address. Two keys aimed at one field would
    // add the same address twice and leave the set smaller than 130.
    targets.insert(std::visit([](auto* p) { return static_cast<const void*>(p); }, f.field));
  }
  EXPECT_EQ(keys.size(), 130u) << "keys are unique";
  EXPECT_EQ(targets.size(), 130u) << "each key fills its own field";
  // Both sides are sorted sets, so this compares the names alone. The order of kRemoteKeys differs
  // from the load order, for example in having NATUSONG first, and the load order is checked
  // separately below.
  EXPECT_EQ(keys, std::set<std::string>(kRemoteKeys.begin(), kRemoteKeys.end()));

  // The colours are loaded ahead of the other fields, with brColor before buColor, and NATUSONG
  // follows them at index 5.
  const std::vector<std::string> firstFive = {"maColor", "disColor", "brColor", "buColor", "daColor"};
  for (size_t i = 0; i < firstFive.size(); ++i) EXPECT_EQ(fields[i].key, firstFive[i]);
  EXPECT_EQ(fields[5].key, "NATUSONG");
  EXPECT_EQ(fields.back().key, "ADSREWARD");
}

// Key, kind and target are checked together, since a row could carry the right key and type and
// still write to a neighbouring field of that type.
TEST(GameConstants, RemoteKeysReachTheirFieldsWithTheFieldsType) {
  struct Case {
    const char* key;
    RemoteKind kind;
    const void* field;
  };
  // Keys whose field has another name, and one key of each kind.
  for (const Case& c :
       {Case{"ISLOGINBE", RemoteKind::Int, &GC::IS_LOGIN_BONUS_ENABLED},
        Case{"ISRAE", RemoteKind::Int, &GC::IS_REWARD_ACHIEVEMENT_ENABLED},
        Case{"ICOINSE", RemoteKind::Int, &GC::IS_COIN_SYSTEM_ENABLED},
        Case{"CUSTOMMOS", RemoteKind::Int, &GC::CUSTOM_MAP_OR_SONG_ENABLE},
        Case{"CSONGOE", RemoteKind::Int, &GC::CUSTOM_SONG_OPTION_ENABLE},
        Case{"CHEALTHBARE", RemoteKind::Int, &GC::CUSTOM_HEALTH_BAR_ENABLE},
        Case{"MAXHLNC", RemoteKind::Int, &GC::MAXHLNC}, Case{"DBSPEED", RemoteKind::Float, &GC::DBSPEED},
        Case{"TFLINEPY", RemoteKind::Float, &GC::TFLINEPY}, Case{"UNLOCKCID", RemoteKind::String, &GC::UNLOCKCID},
        Case{"brColor", RemoteKind::Colour, &GC::brColor}}) {
    const RemoteField* f = FindRemote(c.key);
    ASSERT_NE(f, nullptr) << c.key;
    EXPECT_EQ(f->kind(), c.kind) << c.key;
    // Comparing addresses proves that it is the same field. Comparing values would not, as several
    // fields hold equal defaults.
    EXPECT_EQ(std::visit([](auto* p) { return static_cast<const void*>(p); }, f->field), c.field) << c.key;
  }
  // Fields without a remote key are not in the table.
  for (const char* key : {"START_COIN", "LAST_SONGS_UNLOCK_LIMIT", "COLOR_SHIFT", "STORE_URL", "GAME_VERSION",
                          "CUSTOM_MAP_ENABLE", "IS_LOGIN_BONUS_ENABLED"})
    EXPECT_EQ(FindRemote(key), nullptr) << key;
}

TEST(GameConstants, ResetUndoesAWriteThroughEveryRemoteField) {
  GC::ResetToDefaults();
  struct Snapshot {
    // The snapshot owns copies of the values, so it does not change when the fields are written
    // later. The variant's equality compares the held type as well as the value.
    std::vector<std::variant<int32_t, float, std::string, engine::Color>> values;
    bool operator==(const Snapshot&) const = default;
  };
  // Values are taken in table order, so two snapshots can be compared position by position without
  // storing the keys.
  auto take = [] {
    Snapshot s;
    for (const RemoteField& f : GC::RemoteFields()) std::visit([&](auto* p) { s.values.emplace_back(*p); }, f.field);
    return s;
  };
  const Snapshot defaults = take();

  // What a remote load with every key set would do.
  for (const RemoteField& f : GC::RemoteFields()) {
    // The kind selects which pointer type is taken out of the variant. Should a row's kind
    // disagree with the pointer it holds, std::get throws and the test fails instead of writing
    // through the wrong type.
    switch (f.kind()) {
      case RemoteKind::Int:
        *std::get<int32_t*>(f.field) = 987;
        break;
      case RemoteKind::Float:
        *std::get<float*>(f.field) = 9.5f;
        break;
      case RemoteKind::String:
        *std::get<std::string*>(f.field) = "remote";
        break;
      case RemoteKind::Colour:
        *std::get<engine::Color*>(f.field) = engine::Color::Clear();
        break;
    }
  }
  // Two fields are read by name to show that the writes went to the real constants. 9.5 has an
  // exact float form, so plain equality is enough.
  EXPECT_EQ(GC::DBSPEED, 9.5f);
  EXPECT_EQ(GC::CUSTOM_HEALTH_BAR_ENABLE, 987);
  // Without this check the final comparison could pass simply because the writes had changed
  // nothing.
  EXPECT_FALSE(take() == defaults);

  GC::ResetToDefaults();
  EXPECT_TRUE(take() == defaults);
}

// The lookup takes the exact spelling of the field's name. CUSTOM_HEALTH_BAR_ENABLE is found,
// while its lower-case form, its remote key CHEALTHBARE and the empty name all give null, and so
// does MAXHEL, a real int field that is not a switch.
TEST(GameConstants, TheEightSwitchesAreFoundByTheirFieldNamesAndNothingElseIs) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    const int32_t* field;
  };
  for (const Case& c : {Case{"IS_LOGIN_BONUS_ENABLED", &GC::IS_LOGIN_BONUS_ENABLED},
                        Case{"IS_REWARD_ACHIEVEMENT_ENABLED", &GC::IS_REWARD_ACHIEVEMENT_ENABLED},
                        Case{"IS_COIN_SYSTEM_ENABLED", &GC::IS_COIN_SYSTEM_ENABLED},
                        Case{"CUSTOM_MAP_OR_SONG_ENABLE", &GC::CUSTOM_MAP_OR_SONG_ENABLE},
                        Case{"CUSTOM_MAP_ENABLE", &GC::CUSTOM_MAP_ENABLE},
                        Case{"CUSTOM_SONG_ENABLE", &GC::CUSTOM_SONG_ENABLE},
                        Case{"CUSTOM_HEALTH_BAR_ENABLE", &GC::CUSTOM_HEALTH_BAR_ENABLE},
                        Case{"CUSTOM_SONG_OPTION_ENABLE", &GC::CUSTOM_SONG_OPTION_ENABLE}, Case{"MAXHEL", nullptr},
                        Case{"custom_health_bar_enable", nullptr}, Case{"CHEALTHBARE", nullptr}, Case{"", nullptr}})
    EXPECT_EQ(GC::FindIntByName(c.name), c.field) << c.name;

  // The live field: a loaded value is what the lookup reads.
  GC::CUSTOM_HEALTH_BAR_ENABLE = 4;
  // The lookup hands back a pointer to the field itself, so a value written after the defaults
  // were set is seen through it.
  EXPECT_EQ(*GC::FindIntByName("CUSTOM_HEALTH_BAR_ENABLE"), 4);
}
