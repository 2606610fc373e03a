#pragma once
// StaleTemporaries: at start, every atomic writer of the game removes the
// temporaries ("." + target + ".tmp-XXXXXX") that a write killed mid-way left
// behind: each in its own folders and only for targets of its own pattern,
// so nothing of another owner is touched:
//   object files       the data folder, "<name>.dat"
//   the device id      the data folder, "device_id"
//   the download cache the data folder, "<id>.json"
//   the banner slots   the data folder, their pictures (BannerAds)
//   file downloads     the data folder and below, "<file>.part"
//   asset packs        the packs folder, "<pack>.bundle"
// A temporary that a live writer still holds is never removed, and only the
// process holding the preference store's writer lock sweeps at all, so a
// second copy of the game leaves the running one's files alone. One info
// line tells how many went.
//
// The writers of the folders above the app frame (the stores' object files,
// the banner slots, file downloads) hand in their sweeps through the
// composition root (AddSweep), for the current world; the device id, the
// download cache and the asset packs are swept here.
#include <cstddef>
#include <functional>

class StaleTemporaries {
 public:
  StaleTemporaries() = delete;

  // One writer's sweep, returning the number it removed; run by RemoveAll in
  // the order added. Until the next World starts.
  static void AddSweep(std::function<size_t()> sweep);
  // The number removed.
  static size_t RemoveAll();
};
