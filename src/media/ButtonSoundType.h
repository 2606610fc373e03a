#pragma once
// ButtonSoundType: the three button effects; a value's name is its clip's name.
#include <string_view>

enum class ButtonSoundType { se_bt, se_bt_ok, se_bt_cancel };

constexpr std::string_view NameOf(ButtonSoundType type) {
  switch (type) {
    case ButtonSoundType::se_bt_ok:
      return "se_bt_ok";
    case ButtonSoundType::se_bt_cancel:
      return "se_bt_cancel";
    case ButtonSoundType::se_bt:
      break;
  }
  return "se_bt";
}
