#include "select/SongUI.h"

void SongUI::SetInfo(const std::string&, const std::shared_ptr<Song>&, int, int, bool, bool, int) {}
