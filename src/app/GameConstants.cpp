/*
 * Defines the storage of the tunables and the three ways other code reaches them: as a list of
 * remote keys with field pointers, by field name for the integer switches, and through a check for
 * time lengths. GameConstantFields.inc is expanded twice, once to define each field and once to
 * assign its default, so one entry in that list serves both. The fields are plain statics shared
 * by the whole program, with no lock around them. Both lookups hand out pointers to the live
 * fields, so a reset or a remote load changes what earlier callers see through them.
 */
#include "app/GameConstants.h"

#include <cmath>

#include "app/DeploymentSettings.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "online/RemoteFeature.h"
#include "util/TextUtil.h"

// The `{}` gives each field only a zero or empty start value. The real defaults arrive when
// ResetToDefaults runs, so a static initializer that read a field here would see 0 or empty text
// instead of the default.
#define GAME_CONSTANT(type, name, value) type GameConstants::name{};
#include "app/GameConstantFields.inc"
#undef GAME_CONSTANT

namespace {

// Channels go in as 0-255 floats and come out divided by 255, so the division is never a
// whole-number one: 160 becomes about 0.627 and 255 becomes 1.
constexpr engine::Color Rgba255(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }
// Moves the three colour channels and leaves alpha alone. Adding kColorShift to kBuiltInMaColor
// gives (300, 291, 365) / 255, about (1.18, 1.14, 1.43), so a result may lie above 1; subtracting
// needs a negated shift.
constexpr engine::Color Shifted(engine::Color c, engine::Vec3 shift) {
  return {c.r + shift.x, c.g + shift.y, c.b + shift.z, c.a};
}
constexpr engine::Color kBuiltInMaColor = Rgba255(160, 221, 255, 255);
// Written as fractions of 255 so that it can be added directly to a colour made by Rgba255.
constexpr engine::Vec3 kColorShift{140.0f / 255, 70.0f / 255, 110.0f / 255};

// The flag exists for its initializer: running the lambda during static initialization registers
// the reset without a call from elsewhere.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { GameConstants::ResetToDefaults(); });
  return true;
}();

}  // namespace

// Overwrites each listed field in place, including values that remote configuration or a test has
// set. Addresses do not change, so pointers from RemoteFields() and FindIntByName() stay usable
// after a reset.
void GameConstants::ResetToDefaults() {
  // Must stay ahead of the expansion and keep its name: the default expressions of the list are
  // compiled inside this body and can refer to `deployment`.
  const DeploymentSettings deployment = DeploymentSettings::Load();
#define GAME_CONSTANT(type, name, value) name = value;
#include "app/GameConstantFields.inc"
#undef GAME_CONSTANT
}

// Pairs each remote key with the address of its field. The pointer's type picks the variant
// alternative, and RemoteField::kind() casts that alternative's index to RemoteKind, so an int32_t
// field has index 0 and reads as Int. The variant's alternatives and the RemoteKind enumerators
// must therefore keep the same order. The table is a function-local static, built on the first
// call and not during static initialization, which also delays the GetEnumDescription calls until
// then.
const std::vector<RemoteField>& GameConstants::RemoteFields() {
  // Two keys are the descriptions of remote features, and are taken from
  // there so the switch and the tunable can never drift apart.
  static const std::vector<RemoteField> kFields = {
      {"maColor", &GameConstants::maColor},
      {"disColor", &GameConstants::disColor},
      {"brColor", &GameConstants::brColor},
      {"buColor", &GameConstants::buColor},
      {"daColor", &GameConstants::daColor},
      {"NATUSONG", &GameConstants::NATUSONG},
      {"NSTUSONG", &GameConstants::NSTUSONG},
      {"NTPGCSADS", &GameConstants::NTPGCSADS},
      {"TBTAVIDEO", &GameConstants::TBTAVIDEO},
      {"TBTAVIDEO2", &GameConstants::TBTAVIDEO2},
      {"NTPGCSRATE", &GameConstants::NTPGCSRATE},
      {"MNBGEN", &GameConstants::MNBGEN},
      {"TPGSCSA", &GameConstants::TPGSCSA},
      {"MAXHEL", &GameConstants::MAXHEL},
      {"MAXHLNC", &GameConstants::MAXHLNC},
      {"HINSAM", &GameConstants::HINSAM},
      {"HDCSAM", &GameConstants::HDCSAM},
      {"ISOPNINTU", &GameConstants::ISOPNINTU},
      {"ISSHADSPU", &GameConstants::ISSHADSPU},
      {"ISSHOWCHAR", &GameConstants::ISSHOWCHAR},
      {"ISBINGAME", &GameConstants::ISBINGAME},
      {"ISUSEBSER", &GameConstants::ISUSEBSER},
      {"NUMBCFCHAR", &GameConstants::NUMBCFCHAR},
      {"MAXWSIGAME", &GameConstants::MAXWSIGAME},
      {"ISSHCHSELEC", &GameConstants::ISSHCHSELEC},
      {"ISCLLAPI", &GameConstants::ISCLLAPI},
      {"SDWEEKSRT", &GameConstants::SDWEEKSRT},
      {"CTSBTCHPL", &GameConstants::CTSBTCHPL},
      {"NUMLVSBING", &GameConstants::NUMLVSBING},
      {"NUMREVIVAL", &GameConstants::NUMREVIVAL},
      {"REPLDLGTYPE", &GameConstants::REPLDLGTYPE},
      {"ISGBANNERFU", &GameConstants::ISGBANNERFU},
      {"DGDMODE", &GameConstants::DGDMODE},
      {"MAXHLFS", &GameConstants::MAXHLFS},
      {"DFHTHINCF", &GameConstants::DFHTHINCF},
      {"DBSPEED", &GameConstants::DBSPEED},
      {"DBSIZE", &GameConstants::DBSIZE},
      {"DTPMUSIC", &GameConstants::DTPMUSIC},
      {"DTCDEF", &GameConstants::DTCDEF},
      {"MINTCF", &GameConstants::MINTCF},
      {"MINDCF", &GameConstants::MINDCF},
      {"OBOXT", &GameConstants::OBOXT},
      {"LINEPOSY", &GameConstants::LINEPOSY},
      {"LINEPOSYHI", &GameConstants::LINEPOSYHI},
      {"LINEPOSYLOW", &GameConstants::LINEPOSYLOW},
      {"PLINEPOSY", &GameConstants::PLINEPOSY},
      {"MINTSOAMN", &GameConstants::MINTSOAMN},
      {"MAXMTTAREA", &GameConstants::MAXMTTAREA},
      {"TIMEPGFR", &GameConstants::TIMEPGFR},
      {"TIMEPSFR", &GameConstants::TIMEPSFR},
      {"TIMEUDAR", &GameConstants::TIMEUDAR},
      {"TIMEMRBAR", &GameConstants::TIMEMRBAR},
      {"COUNTRYNCA", &GameConstants::COUNTRYNCA},
      {"TBNAAAOA", &GameConstants::TBNAAAOA},
      {"TIMEWLAOA", &GameConstants::TIMEWLAOA},
      {"TIMEB2NCI", &GameConstants::TIMEB2NCI},
      {"CUSWPSM", &GameConstants::CUSWPSM},
      {"UNAB", &GameConstants::UNAB},
      {"CLADSBNHRS", &GameConstants::CLADSBNHRS},
      {"ADMOBAEM", &GameConstants::ADMOBAEM},
      {"TIMEFOODS", &GameConstants::TIMEFOODS},
      {"ISLOGINBE", &GameConstants::IS_LOGIN_BONUS_ENABLED},
      {"NTPGCSOADS", &GameConstants::NTPGCSOADS},
      {"TIMECTS", &GameConstants::TIMECTS},
      {"TUTOSID", &GameConstants::TUTOSID},
      {"ISASEIF", &GameConstants::ISASEIF},
      {"ISRAE", &GameConstants::IS_REWARD_ACHIEVEMENT_ENABLED},
      {"ISLDADSSG", &GameConstants::ISLDADSSG},
      {"ISLOCKNTUP", &GameConstants::ISLOCKNTUP},
      {"ISLKSWCH", &GameConstants::ISLKSWCH},
      {"CAMDEFWITH", &GameConstants::CAMDEFWITH},
      {"TIMEYTLOAD", &GameConstants::TIMEYTLOAD},
      {"HELLMED", &GameConstants::HELLMED},
      {"HELLMEDMH", &GameConstants::HELLMEDMH},
      {"HELLMMINS", &GameConstants::HELLMMINS},
      {"TAPPOSSET", &GameConstants::TAPPOSSET},
      {"ADSVOLUME", &GameConstants::ADSVOLUME},
      {"TFDBSPEED", &GameConstants::TFDBSPEED},
      {"TFLINEPY", &GameConstants::TFLINEPY},
      {"TFMINTCF", &GameConstants::TFMINTCF},
      {"TFMINDCF", &GameConstants::TFMINDCF},
      {"TFMUW", &GameConstants::TFMUW},
      {"NUMUW", &GameConstants::NUMUW},
      {"CHMUW", &GameConstants::CHMUW},
      {"IGTSGIFT", &GameConstants::IGTSGIFT},
      {"NTSAOD", &GameConstants::NTSAOD},
      {"CHACU", &GameConstants::CHACU},
      {"SONGDTURL", &GameConstants::SONGDTURL},
      {"MTSMN", &GameConstants::MTSMN},
      {"MTMNCL", &GameConstants::MTMNCL},
      {"THMUW", &GameConstants::THMUW},
      {"SGMUW", &GameConstants::SGMUW},
      {"OMNIW", &GameConstants::OMNIW},
      {"UNLOCKCID", &GameConstants::UNLOCKCID},
      {"CTMUW", &GameConstants::CTMUW},
      {"OPTPY", &GameConstants::OPTPY},
      {"OTMUMT", &GameConstants::OTMUMT},
      {"OTTOBFV", &GameConstants::OTTOBFV},
      {"CSDISU", &GameConstants::CSDISU},
      {"CSFBU", &GameConstants::CSFBU},
      {"CSTTU", &GameConstants::CSTTU},
      {"CSYTU", &GameConstants::CSYTU},
      {"POLICYURL", &GameConstants::POLICYURL},
      {"EGABL", &GameConstants::EGABL},
      {"GABDG", &GameConstants::GABDG},
      {"ICOINSE", &GameConstants::IS_COIN_SYSTEM_ENABLED},
      {"NCOINBES", &GameConstants::NCOINBES},
      {"NCOINBESWC", &GameConstants::NCOINBESWC},
      {"NCOINBESC", &GameConstants::NCOINBESC},
      {"NCOINBESCT", &GameConstants::NCOINBESCT},
      {"NCOINBESSG", &GameConstants::NCOINBESSG},
      {"NCOINBESTF", &GameConstants::NCOINBESTF},
      {"NCOINBESTH", &GameConstants::NCOINBESTH},
      {"NCOINUES", &GameConstants::NCOINUES},
      {"NSBSMUBC", &GameConstants::NSBSMUBC},
      {"NCIFESNU", &GameConstants::NCIFESNU},
      {"NCBCMUBC", &GameConstants::NCBCMUBC},
      {"NCIFECNU", &GameConstants::NCIFECNU},
      {"NCUCHARD", &GameConstants::NCUCHARD},
      {GameExtensions::GetEnumDescription(RemoteFeature::CUSTOM_MAP_OR_SONG),
       &GameConstants::CUSTOM_MAP_OR_SONG_ENABLE},
      {"CSONGOE", &GameConstants::CUSTOM_SONG_OPTION_ENABLE},
      {GameExtensions::GetEnumDescription(RemoteFeature::CUSTOM_HEALTH_BAR_ENABLE),
       &GameConstants::CUSTOM_HEALTH_BAR_ENABLE},
      {"NHEXSONG", &GameConstants::NHEXSONG},
      {"NHEDD", &GameConstants::NHEDD},
      {"ETLSD", &GameConstants::ETLSD},
      {"ADSBANNER", &GameConstants::ADSBANNER},
      {"ADSFULLID", &GameConstants::ADSFULLID},
      {"ADSOPENID", &GameConstants::ADSOPENID},
      {"ADSREFULL", &GameConstants::ADSREFULL},
      {"ADSREWARD", &GameConstants::ADSREWARD},
  };
  // The same vector is returned on each call, so callers may keep the reference; the list itself
  // never changes, only the values behind its pointers.
  return kFields;
}

// Names here are the C++ field names, not remote keys: "IS_LOGIN_BONUS_ENABLED" finds the field,
// while its remote key "ISLOGINBE" gives null. The result points to const, so a caller can read
// the switch but not set it through this function.
const int32_t* GameConstants::FindIntByName(std::string_view name) {
  struct Named {
    std::string_view name;
    const int32_t* field;
  };
  // Addresses of static members are constant expressions, so the table needs no start-up code and
  // holds no copies of the values. A switch missing from it cannot be found by name even when it
  // has a remote key.
  static constexpr Named kNamed[] = {
      {"IS_LOGIN_BONUS_ENABLED", &IS_LOGIN_BONUS_ENABLED},
      {"IS_REWARD_ACHIEVEMENT_ENABLED", &IS_REWARD_ACHIEVEMENT_ENABLED},
      {"IS_COIN_SYSTEM_ENABLED", &IS_COIN_SYSTEM_ENABLED},
      {"CUSTOM_MAP_OR_SONG_ENABLE", &CUSTOM_MAP_OR_SONG_ENABLE},
      {"CUSTOM_MAP_ENABLE", &CUSTOM_MAP_ENABLE},
      {"CUSTOM_SONG_ENABLE", &CUSTOM_SONG_ENABLE},
      {"CUSTOM_HEALTH_BAR_ENABLE", &CUSTOM_HEALTH_BAR_ENABLE},
      {"CUSTOM_SONG_OPTION_ENABLE", &CUSTOM_SONG_OPTION_ENABLE},
  };
  for (const Named& named : kNamed)
    if (named.name == name) return named.field;
  // Null is the normal answer for an unknown name, so the caller has to test before reading.
  return nullptr;
}

// `key` serves only the warning text. `fallback` is returned as given, without the same check, so
// the caller must pass a usable length.
float GameConstants::PositiveSeconds(std::string_view key, float value, float fallback) {
  // Both tests are needed: infinity is above 0 and is stopped only by isfinite, while 0 and
  // negative numbers are finite and are stopped only by the comparison. With a fallback of 3, the
  // value 2.5 gives 2.5, and 0, -1 or NaN gives 3.
  if (std::isfinite(value) && value > 0) return value;
  // Nothing remembers that a key was already reported, so each call with a refused value logs
  // again.
  engine::Log::Warning(std::string(key) + " " + TextUtil::ShortestText(value) + " ignored, using " +
                       TextUtil::ShortestText(fallback));
  return fallback;
}
