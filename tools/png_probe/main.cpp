// png_probe <picture.png> <x0> <y0> <x1> <y1> <r> <g> <b> <min-share> [max-share]
// Whether a colour shows in a rectangle of a screenshot, for the shell runs
// that check what a headless run drew. The rectangle is in pixels from the
// top-left, both corners included; the colour's channels are 0..1 as the
// content writes them, matched with the picture checks' tolerance. Prints
// the matching pixels and their share of the rectangle; exits 0 when the
// share is at least min-share (and at most max-share when given), 1 when it
// is not, 2 on bad usage, an unreadable picture or a rectangle outside it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Texture2D.h"
#include "hud/PictureProbe.h"

namespace {

bool ReadInt(const char* text, int* out) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 100000) return false;
  *out = static_cast<int>(value);
  return true;
}

bool ReadUnit(const char* text, float* out) {
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text, &end);
  if (errno != 0 || end == text || *end != '\0' || !(value >= 0 && value <= 1)) return false;
  *out = value;
  return true;
}

int Usage(const char* reason) {
  std::fprintf(stderr, "png_probe: %s\nusage: png_probe <picture.png> <x0> <y0> <x1> <y1> <r> <g> <b> <min-share> [max-share]\n",
               reason);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 10 && argc != 11) return Usage("wrong number of arguments");
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!ReadInt(argv[2], &x0) || !ReadInt(argv[3], &y0) || !ReadInt(argv[4], &x1) || !ReadInt(argv[5], &y1))
    return Usage("the corners are whole pixels from 0");
  if (x1 < x0 || y1 < y0) return Usage("the second corner is above or left of the first");
  engine::Color colour;
  float minShare = 0, maxShare = 1;
  if (!ReadUnit(argv[6], &colour.r) || !ReadUnit(argv[7], &colour.g) || !ReadUnit(argv[8], &colour.b))
    return Usage("the colour's channels are numbers from 0 to 1");
  if (!ReadUnit(argv[9], &minShare) || (argc == 11 && !ReadUnit(argv[10], &maxShare)))
    return Usage("the shares are numbers from 0 to 1");

  std::string error;
  auto picture = engine::Texture2D::LoadFromFile(argv[1], &error);
  if (!picture) {
    std::fprintf(stderr, "png_probe: %s\n", error.c_str());
    return 2;
  }
  if (x1 >= picture->width() || y1 >= picture->height()) {
    std::fprintf(stderr, "png_probe: the rectangle leaves the %dx%d picture\n", picture->width(), picture->height());
    return 2;
  }
  const int matching = hud_test::CountInRect(*picture, x0, y0, x1, y1, colour);
  const int total = (x1 - x0 + 1) * (y1 - y0 + 1);
  const double share = static_cast<double>(matching) / total;
  std::printf("%d of %d pixels (%.1f%%)\n", matching, total, 100.0 * share);
  return share >= minShare && share <= maxShare ? 0 : 1;
}
