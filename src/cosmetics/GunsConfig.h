#pragma once
// GunsConfig: the shooting mode's guns in display order, a built-in data
// asset ("guns/GunsConfig") that names each gun's template:
//
//   {"listGuns": ["guns/gun-1", "guns/gun-2", "guns/gun-3"]}
//
// Each entry becomes the GunController of that template's object (see
// TemplateObjects); an entry that is not a path of a template with a
// GunController is left out with a warning. A missing or malformed file
// loads as none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "modes/shooting/GunController.h"

class GunsConfig {
 public:
  static constexpr std::string_view kResourcePath = "guns/GunsConfig";

  std::vector<engine::Ref<GunController>> listGuns;

  // The first gun whose gunID is `id`; when none is, the first gun of a
  // list of two or more, and none for a list of one or an empty list.
  GunController* GetGunByID(std::string_view id) const;

  static std::shared_ptr<GunsConfig> Load();
};

namespace engine {
template <>
struct ResourceLoader<GunsConfig> {
  static std::shared_ptr<GunsConfig> Load(const std::string& path);
};
}  // namespace engine
