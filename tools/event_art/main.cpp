// event_art: draws the reward icons of the built-in week event, at build
// time:
//
//   event_art --out <folder>
//
//   <out>/event-hero.png       a hero badge (96 x 96): a star on an
//                              orange disc
//   <out>/event-companion.png  a companion badge (96 x 96): a heart on a
//                              rose disc
//   <out>/event-arrow.png      a note-theme badge (96 x 96): an up arrow on
//                              a cyan disc
// The event catalogue names them "Event/event-hero", "Event/event-companion"
// and "Event/event-arrow". Every file is written atomically; the same run gives
// the same bytes. Exit code 0 on success, 1 on a failed write, 2 on wrong
// usage.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_common/Marks.h"
#include "art_common/Painting.h"

using engine::Color;

namespace {

constexpr int kSize = 96;

Color Hero(float x, float y) {
  return art::Badge(x, y, {1.0f, 0.75f, 0.3f}, {0.85f, 0.35f, 0.05f}, art::Star);
}

Color Companion(float x, float y) {
  return art::Badge(x, y, {0.98f, 0.45f, 0.65f}, {0.7f, 0.15f, 0.4f}, [](float dx, float dy) {
    // The heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, scaled into the disc.
    const float u = dx / 0.26f, v = -dy / 0.26f + 0.15f;
    const float a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
  });
}

Color Arrow(float x, float y) {
  return art::Badge(x, y, {0.3f, 0.95f, 1.0f}, {0.05f, 0.5f, 0.7f}, [](float dx, float dy) {
    const bool head = dy < -0.02f && dy > -0.3f && std::fabs(dx) < (dy + 0.3f) * 0.95f;
    const bool shaft = dy >= -0.02f && dy < 0.28f && std::fabs(dx) < 0.08f;
    return head || shaft;
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: event_art --out <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  bool ok = art::WritePng("event_art", out / "event-hero.png", art::Paint(kSize, kSize, Hero));
  ok = art::WritePng("event_art", out / "event-companion.png", art::Paint(kSize, kSize, Companion)) && ok;
  ok = art::WritePng("event_art", out / "event-arrow.png", art::Paint(kSize, kSize, Arrow)) && ok;
  return ok ? 0 : 1;
}
