#pragma once
// BundleLimits: how large an entry of a bundle archive may inflate to.
//
// A bundle comes from outside, and a small archive can hold an entry that
// inflates to gigabytes. Every read of an entry is bounded: an asset entry by
// maxEntryBytes (256 MiB by default), "manifest.json" by maxManifestBytes
// (4 MiB by default; it is parsed whole before anything else is known). The
// zip reader counts the bytes while inflating, so a header that lies small
// does not get past the limit either.
//
// The limits are process-wide settings rather than per archive, so that a
// bundle opened anywhere (the pack service, the game's bundle loaders) obeys
// the same bounds without each caller passing them on. They may be read on
// the asset worker, hence atomics. Each new World restores the defaults, so a
// test that lowers a limit leaves nothing behind.
#include <cstdint>

namespace engine {

class BundleLimits {
 public:
  static constexpr uint64_t kDefaultMaxEntryBytes = uint64_t(256) << 20;
  static constexpr uint64_t kDefaultMaxManifestBytes = uint64_t(4) << 20;

  static uint64_t maxEntryBytes();
  static uint64_t maxManifestBytes();
  static void set_maxEntryBytes(uint64_t bytes);
  static void set_maxManifestBytes(uint64_t bytes);
  // Back to the defaults.
  static void Reset();
};

}  // namespace engine
