// ui_art: draws the pictures of the game's own screens at build time:
//
//   ui_art --out <folder>
//
//   <out>/lock.png          a locked mode's mark (40 x 40): a yellow padlock
//                           with a dark outline, clear around it
//   <out>/no-network.png    a failed connection (128 x 128): grey signal arcs
//                           struck through by a red bar, clear around them
//   <out>/dialog-frame.png  the dialogue box's frame (64 x 64, a nine-slice
//                           with 18-pixel borders): a cream rim round a dark
//                           violet field
//   <out>/song-disc.png     a song row's disc (96 x 96): a black record with
//                           grooves round a pink label, clear in the corners
// The screens name them "ui/<name>". Every file is written atomically; the
// same run gives the same bytes. Exit code 0 on success, 1 on a failed
// write, 2 on wrong usage.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_common/Marks.h"
#include "art_common/Painting.h"

using engine::Color;

namespace {

constexpr Color kClear{0, 0, 0, 0};

// The padlock mark, filled yellow, with a dark rim one step outside it.
Color Lock(float x, float y) {
  const float dx = (x - 0.5f) * 0.72f, dy = (y - 0.5f) * 0.72f + 0.03f;
  if (art::Padlock(dx, dy)) {
    const bool keyhole = std::fabs(dx) < 0.03f && dy > 0.06f && dy < 0.17f;
    return keyhole ? Color{0.35f, 0.22f, 0.0f} : Color{1, 0.85f, 0.2f};
  }
  constexpr float kRim = 0.035f;
  for (float ox : {-kRim, 0.0f, kRim})
    for (float oy : {-kRim, 0.0f, kRim})
      if (art::Padlock(dx + ox, dy + oy)) return {0.3f, 0.2f, 0.0f};
  return kClear;
}

// Three arcs and a dot above the bottom centre, a red bar across them.
Color NoNetwork(float x, float y) {
  const float bx = x - 0.5f, by = 0.8f - y, r = std::sqrt(bx * bx + by * by);
  const float slash = std::fabs((x - 0.5f) + (y - 0.5f)) / std::sqrt(2.0f);
  if (slash < 0.06f && std::fabs(x - y) < 0.8f) return {0.9f, 0.15f, 0.15f};
  const bool above = by > 0 && std::fabs(bx) < by * 1.1f;
  for (float arc : {0.2f, 0.36f, 0.52f})
    if (above && std::fabs(r - arc) < 0.05f) return {0.85f, 0.88f, 0.95f};
  if (r < 0.07f) return {0.85f, 0.88f, 0.95f};
  return kClear;
}

Color DialogFrame(float x, float y) {
  const float edge = std::fmin(std::fmin(x, 1 - x), std::fmin(y, 1 - y));
  if (edge < 0.08f) return {0.98f, 0.92f, 0.75f};
  if (edge < 0.14f) return {0.55f, 0.4f, 0.7f};
  return art::Mix({0.2f, 0.14f, 0.32f, 0.96f}, {0.12f, 0.08f, 0.22f, 0.96f}, y);
}

Color SongDisc(float x, float y) {
  const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
  if (r > 0.49f) return kClear;
  if (r < 0.04f) return {0.1f, 0.1f, 0.12f};
  if (r < 0.18f) return art::Mix({1.0f, 0.55f, 0.75f}, {0.85f, 0.25f, 0.55f}, y);
  // Grooves: thin lighter rings on the black, and a light sheen across.
  const bool groove = std::fmod(r * 60, 1.0f) < 0.25f;
  const float sheen = std::fmax(0.0f, 1 - std::fabs(dx + dy) * 6) * 0.18f;
  const float shade = (groove ? 0.2f : 0.08f) + sheen;
  return {shade, shade, shade + 0.02f};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: ui_art --out <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  bool ok = art::WritePng("ui_art", out / "lock.png", art::Paint(40, 40, Lock));
  ok = art::WritePng("ui_art", out / "no-network.png", art::Paint(128, 128, NoNetwork)) && ok;
  ok = art::WritePng("ui_art", out / "dialog-frame.png", art::Paint(64, 64, DialogFrame)) && ok;
  ok = art::WritePng("ui_art", out / "song-disc.png", art::Paint(96, 96, SongDisc)) && ok;
  return ok ? 0 : 1;
}
