#pragma once
// FileStore: the game's one way to whole files (see IFileStore for the
// contract). It keeps no state; the store registry hands out one instance.
//
// Every replacing write goes through engine::WriteFileAtomic (temporary file
// beside the target, flush, rename): a crash or a full disk leaves the old
// file or the new one, never a cut-off file that a reader would take for
// whole. Folders created before a failure stay.
//
// Progress lines (the path, "Create directory: ...") go to DebugLog, which
// drops them; failures go to the engine log as one error line with the path
// and the system's message.
#include "save/IFileStore.h"

class FileStore : public IFileStore {
 public:
  FileStore() = default;

  bool Exists(std::string_view path) const override;
  bool Delete(std::string_view path) override;
  std::optional<std::string> ReadText(std::string_view path) const override;
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path) const override;
  std::string WriteText(std::string_view path, std::string_view text) override;
  std::string WriteBytes(std::string_view path, std::span<const uint8_t> bytes) override;
};
