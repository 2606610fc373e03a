// achievement_art: draws the achievement icons at build time:
//
//   achievement_art --out <folder>
//
//   <out>/unlock_mode_icon.png  a mode unlock (96 x 96): a padlock on a gold disc
//   <out>/icon_win.png          a won song: a five-pointed star on a green disc
//   <out>/icon_song.png         a song played again: a note on a blue disc
//   <out>/icon_secret.png       a secret: a keyhole on a violet disc
//   <out>/icon_loss.png         a lost game: a cross on a red disc
// The achievement data names them "achievements/<name>". Every file is
// written atomically; the same run gives the same bytes. Exit code 0 on
// success, 1 on a failed write, 2 on wrong usage.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_common/Marks.h"
#include "art_common/Painting.h"

using engine::Color;

namespace {

constexpr int kSize = 96;
using art::Note;
using art::Padlock;
using art::Star;

bool Keyhole(float dx, float dy) {
  const float ry = dy + 0.07f;
  return dx * dx + ry * ry < 0.11f * 0.11f || (dy > -0.05f && dy < 0.24f && std::fabs(dx) < 0.02f + (dy + 0.05f) * 0.25f);
}

bool Cross(float dx, float dy) {
  const bool inside = std::fabs(dx) < 0.26f && std::fabs(dy) < 0.26f;
  return inside && (std::fabs(dx - dy) < 0.09f || std::fabs(dx + dy) < 0.09f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: achievement_art --out <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  struct Icon {
    const char* file;
    bool (*mark)(float, float);
    Color top, bottom;
  };
  const Icon icons[] = {
      {"unlock_mode_icon.png", Padlock, {1.0f, 0.85f, 0.3f}, {0.8f, 0.5f, 0.05f}},
      {"icon_win.png", Star, {0.4f, 0.95f, 0.45f}, {0.05f, 0.55f, 0.2f}},
      {"icon_song.png", Note, {0.4f, 0.7f, 1.0f}, {0.1f, 0.25f, 0.75f}},
      {"icon_secret.png", Keyhole, {0.75f, 0.5f, 1.0f}, {0.35f, 0.1f, 0.6f}},
      {"icon_loss.png", Cross, {1.0f, 0.45f, 0.4f}, {0.65f, 0.08f, 0.1f}},
  };
  bool ok = true;
  for (const Icon& icon : icons) {
    const auto shade = [&icon](float x, float y) { return art::Badge(x, y, icon.top, icon.bottom, icon.mark); };
    ok = art::WritePng("achievement_art", out / icon.file, art::Paint(kSize, kSize, shade)) && ok;
  }
  return ok ? 0 : 1;
}
