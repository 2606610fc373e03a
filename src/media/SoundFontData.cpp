/*
 * Turns a JSON region list into a key map and answers key lookups on it. Load parses, filters,
 * averages and sorts in that order, and GetSoundItem relies on the sorted result. SetOffsetKey
 * uses the average to shift a chart by whole octaves towards the font's range. A root that is not
 * an array yields no font, while a list emptied by the filters still yields one.
 */
#include "media/SoundFontData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "chart/LevelData.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "util/DebugLog.h"

namespace {

// Reads one field when present and of the right JSON type; a wrong type
// keeps the default and is remembered for the one warning.
void ReadInt(const nlohmann::json& object, const char* name, int32_t& field, bool& wrongType) {
  auto it = object.find(name);
  if (it == object.end()) return;
  // The JSON library does not count a number written as 60.0 as an integer, so it is treated as a
  // wrong type.
  if (it->is_number_integer()) {
    field = it->get<int32_t>();
  } else {
    wrongType = true;
  }
}

void ReadText(const nlohmann::json& object, const char* name, std::string& field, bool& wrongType) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_string()) {
    field = it->get<std::string>();
  } else {
    wrongType = true;
  }
}

SFZItem ReadRegion(const nlohmann::json& element, bool& wrongType) {
  SFZItem item;
  if (!element.is_object()) {
    wrongType = true;
    // An element that is not an object comes back with key -1 and pitch_keycenter 0, so Load's
    // first filter removes it.
    return item;
  }
  ReadInt(element, "key", item.key, wrongType);
  ReadInt(element, "lokey", item.lokey, wrongType);
  ReadInt(element, "hikey", item.hikey, wrongType);
  ReadInt(element, "pan", item.pan, wrongType);
  ReadText(element, "loop_mode", item.loop_mode, wrongType);
  ReadInt(element, "pitch_keycenter", item.pitch_keycenter, wrongType);
  ReadText(element, "region_label", item.region_label, wrongType);
  ReadInt(element, "tune", item.tune, wrongType);
  ReadInt(element, "offset", item.offset, wrongType);
  ReadInt(element, "end", item.end, wrongType);
  ReadInt(element, "loop_start", item.loop_start, wrongType);
  ReadInt(element, "loop_end", item.loop_end, wrongType);
  ReadText(element, "sample", item.sample, wrongType);
  ReadInt(element, "lfo06_wave", item.lfo06_wave, wrongType);
  ReadInt(element, "lfo06_pitch", item.lfo06_pitch, wrongType);
  ReadInt(element, "lfo06_pitch_oncc129", item.lfo06_pitch_oncc129, wrongType);
  ReadInt(element, "lfo06_pitch_oncc1", item.lfo06_pitch_oncc1, wrongType);
  ReadText(element, "lfo06_freq", item.lfo06_freq, wrongType);
  ReadInt(element, "amplitude_oncc11", item.amplitude_oncc11, wrongType);
  ReadInt(element, "amplitude_curvecc11", item.amplitude_curvecc11, wrongType);
  return item;
}

std::string NameOf(const std::shared_ptr<engine::AudioClip>& clip) { return clip ? clip->name() : std::string(); }

}  // namespace

std::shared_ptr<SoundFontData> SoundFontData::Load(std::shared_ptr<engine::AudioClip> clip,
                                                   std::shared_ptr<engine::TextAsset> description) {
  auto data = std::make_shared<SoundFontData>();
  data->SfzClip = std::move(clip);
  // Copied rather than moved, because the text and name are still read below.
  data->SfzTextAsset = description;
  if (!description) return data;

  const engine::JsonResult parsed = engine::ParseJson(description->text());
  const nlohmann::json& root = parsed.value;
  if (!parsed || !root.is_array()) {
    engine::Log::Error("Sound font \"" + description->name() + "\": the description is not a JSON array of regions");
    return nullptr;
  }
  std::vector<SFZItem> items;
  bool wrongType = false;
  for (const auto& element : root) {
    SFZItem item = ReadRegion(element, wrongType);
    if (item.key != -1) {
      data->maxKey = std::max(data->maxKey, item.key);
      data->minKey = std::min(data->minKey, item.key);
    }
    items.push_back(std::move(item));
  }
  if (wrongType)
    engine::Log::Warning("Sound font \"" + description->name() + "\": values of the wrong type keep their defaults");

  // A pitch_keycenter of 0 counts as not given, so a region whose only root is a written 0 goes
  // too.
  std::erase_if(items, [](const SFZItem& i) { return i.key == -1 && i.pitch_keycenter == 0; });
  if (std::any_of(items.begin(), items.end(), [](const SFZItem& i) { return i.key != -1; }))
    std::erase_if(items, [](const SFZItem& i) { return i.key == -1; });

  data->Items = std::move(items);
  std::vector<SFZItem>& kept = *data->Items;
  if (kept.empty()) {
    DebugLog::LogError("ERROR SOUNDFONT " + NameOf(data->SfzClip));
    return data;
  }
  // The 64-bit sum keeps many int keys from overflowing; roots 60, 64 and 67 give 191 / 3 = 63.
  long long sum = 0;
  for (const auto& i : kept) sum += i.RootKey();
  data->averageKey = static_cast<int>(sum / static_cast<long long>(kept.size()));
  // Has to run before the sort, while front() is still the first kept region in file order.
  if (data->averageKey == 0) data->averageKey = kept.front().RootKey();
  engine::Log::Info("Sfz item count " + std::to_string(kept.size()) + " average key " +
                    std::to_string(data->averageKey));
  // When no region has an explicit key, all of them compare equal at -1 and the stable sort leaves
  // file order untouched.
  std::stable_sort(kept.begin(), kept.end(), [](const SFZItem& a, const SFZItem& b) { return a.key < b.key; });
  return data;
}

// The result points into Items, so it is valid only while that list is unchanged. With keys 60, 64
// and 67 and no lokey..hikey range that matches, id 62 gets the region of 64 and id 70 the region
// of 67.
const SFZItem* SoundFontData::GetSoundItem(int id) const {
  if (!HasRegions()) return nullptr;
  const std::vector<SFZItem>& items = *Items;
  for (const auto& i : items)
    if (i.key == id) return &i;
  for (const auto& i : items)
    if (i.lokey <= id && id <= i.hikey) return &i;
  for (const auto& i : items)
    if (i.key >= id) return &i;
  return id < items.front().key ? &items.front() : &items.back();
}

void SoundFontData::SetOffsetKey(const LevelData& level) {
  // In 64 bits: a section chart's keys are its note ids, which may be any int.
  const int64_t octaves = (int64_t{averageKey} - level.averageBfMidi) / 12;
  // Division truncates towards zero: average 60 against 75 gives -15 / 12 = -1, so an offset of
  // -12. Both limits are multiples of 12, so a clamped offset is still a whole number of octaves.
  offsetKey = static_cast<int>(std::clamp<int64_t>(octaves * 12, std::numeric_limits<int>::min() / 12 * 12,
                                                   std::numeric_limits<int>::max() / 12 * 12));
}
