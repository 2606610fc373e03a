/*
 * Keeps one set of ads ids per world in `stored` and hands it out through Load, which fills it
 * from the JSON asset and later lays remote ids over it. Reading is strict about the label rules,
 * where one bad rule rejects the whole asset, but lenient about the ids, where a bad one becomes
 * empty. ImportFromText is a separate path that fills the same id fields from pasted text, using
 * those rules.
 */
#include "ads/AdsData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/GameConstants.h"
#include "engine/assets/DataResources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "util/TextUtil.h"

namespace {

// Each world (each test) reads the asset afresh.
std::shared_ptr<AdsData> stored;
// The constant exists to run the lambda during static initialisation, which registers the reset
// once. Without it a new world would keep the ids of the last one.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { stored.reset(); });
  return true;
}();

// Lines are split at '\n' alone, so text with Windows line ends leaves a '\r' on each value that
// would become part of the id.
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which plain
// char can give for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The import's own label test: the rule's key as stored (not lower-cased), so
// a key written with capitals never matches the lower-cased label.
bool LabelMatches(const std::string& label, const MappingKey& rule) {
  return label.find(rule.key) != std::string::npos &&
         (rule.notKey.empty() || label.find(rule.notKey) == std::string::npos);
}

// A missing key and a value of another type both give an empty string, so this never throws over a
// wrong type.
std::string Text(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Three outcomes: a missing or null rule gives a default one, a value that is not an object gives
// nullopt, and an object is converted, which may throw when its members do not fit.
std::optional<MappingKey> Rule(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return MappingKey{};
  if (!it->is_object()) return std::nullopt;
  return it->get<MappingKey>();
}

}  // namespace

std::shared_ptr<AdsData>& AdsData::Stored() { return stored; }

const std::shared_ptr<AdsData>& AdsData::ins() { return Stored(); }

std::shared_ptr<AdsData> AdsData::Load() {
  std::shared_ptr<AdsData>& stored = Stored();
  if (stored) {
    // The overrides change the shared object in place, so holders of a pointer from an earlier
    // Load see the new ids too. The call that reads the asset applies none.
    stored->ApplyRemoteOverrides();
  } else {
    stored = ReadAsset();
  }
  return stored;
}

std::shared_ptr<AdsData> AdsData::ReadAsset() {
  const std::string path(kAssetPath);
  auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset || !asset->json().is_object()) {
    engine::Log::Warning("AdsData: no ads data asset at " + path);
    return nullptr;
  }
  const nlohmann::json& root = asset->json();
  auto data = std::make_shared<AdsData>();
  // Both a rule of the wrong kind and a failed conversion end in the catch below. For example, a
  // "bannerUnitIdMapping" of 5 gives nullopt, throws, logs a warning and drops the half-filled
  // data.
  try {
    // Pairs each JSON key with a pointer to its member, so one loop reads the five rules alike.
    struct RuleField {
      const char* key;
      MappingKey AdsData::*field;
    };
    for (const RuleField& rule : {RuleField{"bannerUnitIdMapping", &AdsData::bannerUnitIdMapping},
                                  RuleField{"interstitialUnitIdMapping", &AdsData::interstitialUnitIdMapping},
                                  RuleField{"rewardedUnitIdMapping", &AdsData::rewardedUnitIdMapping},
                                  RuleField{"rewardedInterstitialUnitIdMapping", &AdsData::rewardedInterstitialUnitIdMapping},
                                  RuleField{"appOpenUnitIdMapping", &AdsData::appOpenUnitIdMapping}}) {
      std::optional<MappingKey> value = Rule(root, rule.key);
      if (!value) throw std::invalid_argument(std::string(rule.key) + " is not an object");
      (*data).*rule.field = std::move(*value);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("AdsData: " + path + ": " + e.what());
    return nullptr;
  }
  data->importText = Text(root, "importText");
  data->adsAppId = Text(root, "adsAppId");
  data->bannerUnitId = Text(root, "bannerUnitId");
  data->interstitialUnitId = Text(root, "interstitialUnitId");
  data->rewardedUnitId = Text(root, "rewardedUnitId");
  data->rewardedInterstitialUnitId = Text(root, "rewardedInterstitialUnitId");
  data->appOpenUnitId = Text(root, "appOpenUnitId");
  return data;
}

void AdsData::ApplyRemoteOverrides() {
  const std::pair<const std::string*, std::string*> overrides[] = {
      {&GameConstants::ADSBANNER, &bannerUnitId},
      {&GameConstants::ADSFULLID, &interstitialUnitId},
      {&GameConstants::ADSREWARD, &rewardedUnitId},
      {&GameConstants::ADSREFULL, &rewardedInterstitialUnitId},
      {&GameConstants::ADSOPENID, &appOpenUnitId},
  };
  // An empty remote value leaves the field alone. Once copied, an override stays: emptying the
  // remote value later does not bring back the asset's id.
  for (const auto& [remote, field] : overrides)
    if (!remote->empty()) *field = *remote;
}

void AdsData::ImportFromText() {
  if (importText.empty()) engine::Log::Error("AdsData: paste the ads ids into importText first");
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = importText.find('\n', start);
    // The last line has no '\n' after it, so it runs to the end of the text. A text ending in '\n'
    // therefore adds one empty line: "a\nb\n" gives three lines, an odd count.
    lines.push_back(importText.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (lines.size() % 2 != 0) engine::Log::Error(std::string(kOddLinesError));

  struct Target {
    const MappingKey* rule;
    std::string* field;
  };
  const Target targets[] = {{&bannerUnitIdMapping, &bannerUnitId},
                            {&interstitialUnitIdMapping, &interstitialUnitId},
                            {&rewardedUnitIdMapping, &rewardedUnitId},
                            {&rewardedInterstitialUnitIdMapping, &rewardedInterstitialUnitId},
                            {&appOpenUnitIdMapping, &appOpenUnitId}};
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    engine::Log::Info(lines[i]);
    const std::string label = Lower(lines[i]);
    // There is no break, so one label can fill several ids, and a later pair overwrites an earlier
    // one. A rule's notKey keeps similar labels apart: key "rewarded" with notKey "interstitial"
    // skips "rewarded interstitial".
    for (const Target& target : targets)
      if (LabelMatches(label, *target.rule)) *target.field = WithoutCarriageReturns(lines[i + 1]);
  }
  // Taken by position, whatever the label on the first line says.
  if (lines.size() > 1) adsAppId = WithoutCarriageReturns(lines[1]);

  struct Check {
    const char* name;
    std::string* field;
    char mark;
  };
  const Check checks[] = {{"adsAppId", &adsAppId, '~'},
                          {"bannerUnitId", &bannerUnitId, '/'},
                          {"interstitialUnitId", &interstitialUnitId, '/'},
                          {"rewardedUnitId", &rewardedUnitId, '/'},
                          {"rewardedInterstitialUnitId", &rewardedInterstitialUnitId, '/'},
                          {"appOpenUnitId", &appOpenUnitId, '/'}};
  // The table order decides which bad id is reported. An id the import did not fill is checked
  // with the value it already had.
  for (const Check& check : checks) {
    if (!check.field->empty() && check.field->find(check.mark) != std::string::npos) continue;
    engine::Log::Error(std::string("AdsData: ") + check.name + " must contain '" + check.mark + "', got '" +
                       *check.field + "'");
    check.field->clear();
    // Leaving here skips the success line; the ids after this one stay unchecked and keep their
    // values.
    return;
  }
  engine::Log::Info(std::string(kImportSuccessLog));
}
