#pragma once
// SongMapCheck: what a song's map bundle must hold, checked before a
// downloaded copy is kept and before a kept copy is used. The bundle opens,
// and its map, the template object of the first asset whose name contains
// ".prefab" (MapOf, the one AssetDeliveryDownload::GetMap takes), loads and
// is a stage (`isStage`). A bundle that opens but holds no such map is the
// song's data damaged; one that does not open is not a bundle at all.
//
//   Inspect(file, &why)  the verdict on a file, with the reason of a
//                        refusal ("no \".prefab\" asset", ...); nothing is
//                        logged, and the file is opened only for the look
//   Check(verdict)       the download check: a refused body is logged as
//                        "Downloaded file <file> is not an asset bundle: ..."
//                        or "Downloaded file <file> holds no map: ..." and
//                        its verdict written to `verdict`, when given
//   MapOf(bundle)        the map's template object of an open bundle, or none
//
// `isStage` is the game's word on a template object; the game fills it in
// each world (with the stage component's maker). Left empty, any template
// object is taken as a stage.
#include <functional>
#include <memory>
#include <string>

#include "online/DownloadCheck.h"

namespace engine {
class AssetBundle;
class GameObject;
}  // namespace engine

class SongMapCheck {
 public:
  SongMapCheck() = delete;

  enum class Verdict { kHoldsMap, kNotABundle, kNoMap };

  static inline std::function<bool(const engine::GameObject& templateObject)> isStage;

  static Verdict Inspect(const std::string& file, std::string* why);
  static DownloadCheck Check(std::shared_ptr<Verdict> verdict);
  static engine::GameObject* MapOf(engine::AssetBundle& bundle);
};
