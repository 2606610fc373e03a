#pragma once
// SwapCharacterSelect: the second-character selector of the song options.
// So far only its list of songs whose character swap is always unlocked:
// the tutorial and the first story song. The selection-screens item adds
// the selector itself.
#include <string>
#include <vector>

class SwapCharacterSelect {
 public:
  static inline const std::vector<std::string> defaultUnlockSongIds{"tutorial", "song1"};
};
