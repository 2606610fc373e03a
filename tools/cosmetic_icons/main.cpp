// cosmetic_icons: draws the icons of the shipped characters and note themes
// that rewards grant and the reward popup shows, of the health-bar skins,
// and of the song backgrounds and songs that login days grant, one
// distinct colour each:
//
//   cosmetic_icons --out <folder>
//
//   <out>/<id>.png  64 x 64 round badges: a character's face mark (two eyes),
//                   a note theme's arrow, a background's hills under a sun
//                   or a song's note, shaded in the item's colours
// Every file is written atomically; the same run gives the same bytes. Exit
// code 0 on success, 1 on a failed write, 2 on wrong usage.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_common/Marks.h"
#include "art_common/Painting.h"

namespace {

constexpr int kSide = 64;

enum class Kind { Face, Arrow, Scenery, Song };

struct Icon {
  const char* id;
  engine::Color top;
  engine::Color bottom;
  Kind kind;
};

constexpr Icon kIcons[] = {
    {"default-bf", {0.3f, 0.75f, 1.0f, 1}, {0.1f, 0.3f, 0.7f, 1}, Kind::Face},
    {"hero-azure", {0.2f, 0.9f, 0.95f, 1}, {0.0f, 0.45f, 0.6f, 1}, Kind::Face},
    {"hero-lime", {0.7f, 1.0f, 0.3f, 1}, {0.25f, 0.6f, 0.05f, 1}, Kind::Face},
    {"hero-crimson", {1.0f, 0.35f, 0.35f, 1}, {0.55f, 0.05f, 0.1f, 1}, Kind::Face},
    {"hero-star", {1.0f, 0.9f, 0.3f, 1}, {0.8f, 0.5f, 0.0f, 1}, Kind::Face},
    {"default-gf", {1.0f, 0.6f, 0.8f, 1}, {0.7f, 0.2f, 0.45f, 1}, Kind::Face},
    {"companion-azure", {0.55f, 0.7f, 1.0f, 1}, {0.2f, 0.25f, 0.75f, 1}, Kind::Face},
    {"companion-lime", {0.85f, 1.0f, 0.6f, 1}, {0.45f, 0.7f, 0.2f, 1}, Kind::Face},
    {"default-op", {0.75f, 0.5f, 1.0f, 1}, {0.35f, 0.1f, 0.6f, 1}, Kind::Face},
    {"opponent-azure", {0.35f, 0.55f, 0.8f, 1}, {0.1f, 0.15f, 0.4f, 1}, Kind::Face},
    {"opponent-lime", {0.55f, 0.85f, 0.45f, 1}, {0.1f, 0.4f, 0.25f, 1}, Kind::Face},
    {"default-note", {0.85f, 0.85f, 0.9f, 1}, {0.45f, 0.45f, 0.55f, 1}, Kind::Arrow},
    {"neon", {0.2f, 1.0f, 0.8f, 1}, {0.9f, 0.1f, 1.0f, 1}, Kind::Arrow},
    {"ember", {1.0f, 0.7f, 0.2f, 1}, {0.7f, 0.15f, 0.0f, 1}, Kind::Arrow},
    {"event-star", {1.0f, 1.0f, 0.55f, 1}, {0.95f, 0.35f, 0.6f, 1}, Kind::Arrow},
    {"default-health-bar", {0.3f, 0.85f, 0.4f, 1}, {0.7f, 0.15f, 0.2f, 1}, Kind::Arrow},
    {"bar-red", {1.0f, 0.3f, 0.3f, 1}, {0.4f, 0.02f, 0.05f, 1}, Kind::Arrow},
    {"bar-gold", {1.0f, 0.85f, 0.3f, 1}, {0.5f, 0.35f, 0.05f, 1}, Kind::Arrow},
    {"bar-event", {1.0f, 0.5f, 0.85f, 1}, {0.3f, 0.1f, 0.55f, 1}, Kind::Arrow},
    {"reward-background", {0.45f, 0.8f, 1.0f, 1}, {0.1f, 0.45f, 0.3f, 1}, Kind::Scenery},
    {"reward-music", {1.0f, 0.65f, 0.3f, 1}, {0.75f, 0.2f, 0.35f, 1}, Kind::Song},
};

// Two eyes for a character; an up arrow for a note theme; a sun over two
// hills for a background; a quaver for a song.
bool Mark(const Icon& icon, float dx, float dy) {
  if (icon.kind == Kind::Arrow) return art::UpArrow(dx, dy);
  if (icon.kind == Kind::Scenery) {
    const float sx = dx - 0.14f, sy = dy + 0.14f;
    const bool sun = sx * sx + sy * sy < 0.09f * 0.09f;
    const bool hills = dy > 0.02f + std::fabs(dx + 0.12f) * 0.8f || dy > 0.1f + std::fabs(dx - 0.16f) * 0.7f;
    return sun || (hills && dy < 0.34f);
  }
  if (icon.kind == Kind::Song) return art::Note(dx, dy);
  for (float eye : {-0.13f, 0.13f}) {
    const float ex = dx - eye, ey = dy + 0.05f;
    if (ex * ex + ey * ey < 0.006f) return true;
  }
  return std::fabs(dx) < 0.15f && std::fabs(dy - 0.18f) < 0.03f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: cosmetic_icons --out <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  for (const Icon& icon : kIcons) {
    engine::Texture2D texture = art::Paint(kSide, kSide, [&icon](float x, float y) {
      return art::Badge(x, y, icon.top, icon.bottom, [&icon](float dx, float dy) { return Mark(icon, dx, dy); });
    });
    texture.Apply();
    if (!art::WritePng("cosmetic_icons", out / (std::string(icon.id) + ".png"), texture)) return 1;
  }
  return 0;
}
