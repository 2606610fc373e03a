// startup_art: draws the pictures the start-up scene loads, at build time:
//
//   startup_art --bundle-src <folder> --streaming <folder>
//
//   <bundle-src>/home_bg.png     the home screen's backdrop (540 x 960): a
//                                dusk sky, a striped sun and a stage floor
//                                with four coloured lanes
//   <bundle-src>/home_title.png  a title plate (400 x 120)
//   <bundle-src>/home_play.png   a round play badge (160 x 160)
//   <streaming>/logo.png         the game's mark (256 x 256)
//   <streaming>/splash.png       a plain splash backdrop (270 x 480)
// The three bundle pictures are packed into "startup_common" by bundle_pack
// with startup_common.json beside this file. Every file is written
// atomically; the same run gives the same bytes. Exit code 0 on success, 1
// on a failed write, 2 on wrong usage.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "art_common/Painting.h"

namespace fs = std::filesystem;
using engine::Color;

namespace {

using art::Mix;
using art::Paint;

const Color kLaneColors[4] = {{0.76f, 0.29f, 0.6f}, {0.0f, 1.0f, 1.0f}, {0.07f, 0.98f, 0.02f}, {0.98f, 0.22f, 0.25f}};

Color HomeBackdrop(float x, float y) {
  const float horizon = 0.6f;
  if (y < horizon) {
    Color sky = Mix({0.09f, 0.04f, 0.24f}, {0.85f, 0.25f, 0.45f}, y / horizon);
    // The sun: a disc resting on the horizon, cut by widening stripes.
    const float dx = (x - 0.5f) * 540.0f / 960.0f, dy = y - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const bool stripe = y > 0.5f && std::fmod((y - 0.5f) * 100.0f, 2.0f) < (y - 0.5f) * 14.0f;
    if (r < 0.17f && !stripe) return Mix({1.0f, 0.88f, 0.3f}, {1.0f, 0.45f, 0.2f}, (y - 0.33f) / 0.27f);
    return sky;
  }
  // The floor: four lanes running to a vanishing point on the horizon.
  const float depth = (y - horizon) / (1 - horizon);  // 0 at the horizon, 1 at the bottom
  const float across = 0.5f + (x - 0.5f) / (0.15f + 0.85f * depth);  // lane space, 0..1 over the stage
  Color floor = Mix({0.12f, 0.05f, 0.2f}, {0.05f, 0.02f, 0.08f}, depth);
  if (across < 0.1f || across > 0.9f) return floor;
  const float lane = (across - 0.1f) / 0.2f;
  const int index = std::min(3, static_cast<int>(lane));
  const float edge = std::fabs(lane - index - 0.5f);
  if (edge > 0.42f) return kLaneColors[index];
  // Bars across the lanes, closer together towards the horizon.
  const bool bar = std::fmod(std::log(depth + 0.05f) * 6.0f + 20.0f, 1.0f) < 0.12f;
  return bar ? Mix(floor, kLaneColors[index], 0.6f) : Mix(floor, kLaneColors[index], 0.12f);
}

Color TitlePlate(float x, float y) {
  const float rx = std::max(0.0f, std::fabs(x - 0.5f) * 400 - 140), ry = std::max(0.0f, std::fabs(y - 0.5f) * 120 - 0);
  const float corner = std::sqrt(rx * rx + ry * ry);
  if (corner > 60) return {0, 0, 0, 0};
  if (corner > 52) return {1, 1, 1, 1};
  return Mix({0.98f, 0.76f, 0.22f}, {0.95f, 0.35f, 0.2f}, y);
}

Color PlayBadge(float x, float y) {
  const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
  if (r > 0.5f) return {0, 0, 0, 0};
  if (r > 0.45f) return {1, 1, 1, 1};
  // A triangle pointing right.
  const bool arrow = x > 0.38f && x < 0.7f && std::fabs(dy) < (0.7f - x) * 0.75f;
  return arrow ? Color::White() : Mix({0.07f, 0.75f, 0.3f}, {0.02f, 0.45f, 0.2f}, y);
}

// Four arrows, one per lane colour, on a dark disc.
Color Logo(float x, float y) {
  const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
  if (r > 0.5f) return {0, 0, 0, 0};
  const float cells[4][2] = {{0.25f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.75f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    const float cx = x - cells[i][0], cy = y - cells[i][1];
    if (std::fabs(cx) + std::fabs(cy) < 0.11f) return kLaneColors[i];
  }
  return Mix({0.16f, 0.1f, 0.3f}, {0.06f, 0.03f, 0.12f}, r * 2);
}

Color Splash(float, float y) { return Mix({0.09f, 0.04f, 0.24f}, {0.3f, 0.08f, 0.3f}, y); }

bool Write(const fs::path& path, const engine::Texture2D& texture) { return art::WritePng("startup_art", path, texture); }

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (argc != 5 || !options.count("--bundle-src") || !options.count("--streaming")) {
    std::fprintf(stderr, "usage: startup_art --bundle-src <folder> --streaming <folder>\n");
    return 2;
  }
  const fs::path bundle = options["--bundle-src"], streaming = options["--streaming"];
  bool ok = Write(bundle / "home_bg.png", Paint(540, 960, HomeBackdrop));
  ok = Write(bundle / "home_title.png", Paint(400, 120, TitlePlate)) && ok;
  ok = Write(bundle / "home_play.png", Paint(160, 160, PlayBadge)) && ok;
  ok = Write(streaming / "logo.png", Paint(256, 256, Logo)) && ok;
  ok = Write(streaming / "splash.png", Paint(270, 480, Splash)) && ok;
  return ok ? 0 : 1;
}
