#pragma once
// SoundFontData: a stage character's sound font read from its description,
// a JSON array of region objects (SFZItem field names as keys).
//
// Reading: regions are taken in array order; a key that names no field is
// ignored; a value of the wrong JSON type keeps the field's default (one
// warning per description). Then regions with neither `key` nor
// `pitch_keycenter` are dropped, and when any region has an explicit `key`
// every region without one is dropped too. `averageKey` is the mean root
// key (truncating division), replaced by the first region's root when it
// comes out 0. The list is then sorted by `key`, regions of equal key in
// file order. The log gets "Sfz item count N average key K".
//
// A description that is not JSON, or whose root is not an array, makes no
// font (Load gives none, with one error line). A font that keeps no region
// holds an empty list: GetSoundItem gives none and nothing is played from it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "media/SFZItem.h"

class LevelData;

class SoundFontData {
 public:
  static constexpr int kDefaultSampleRate = 48000;

  // The regions, sorted by key; absent when no description was given.
  std::optional<std::vector<SFZItem>> Items;
  int averageKey = 0;
  int minKey = 128;  // smallest explicit key read (before any region is dropped)
  int maxKey = 0;    // largest explicit key read
  int offsetKey = 0;  // whole octaves added to chart keys
  std::shared_ptr<engine::AudioClip> SfzClip;
  std::shared_ptr<engine::TextAsset> SfzTextAsset;
  int soundSampleRate = kDefaultSampleRate;  // not read by the note player

  // Reads the description; none for one that is not a JSON array. Without a
  // description the font has no region list.
  static std::shared_ptr<SoundFontData> Load(std::shared_ptr<engine::AudioClip> clip,
                                             std::shared_ptr<engine::TextAsset> description);

  bool HasRegions() const { return Items && !Items->empty(); }
  // The region that plays key `id`, searching the sorted list from the
  // start: the region of that key; else one whose lokey..hikey holds it;
  // else the first whose key is at least `id`; else the first region when
  // `id` is below the first key, otherwise the last. None without regions.
  const SFZItem* GetSoundItem(int id) const;
  // offsetKey = ((averageKey - level.averageBfMidi) / 12) * 12, truncating.
  void SetOffsetKey(const LevelData& level);
};
