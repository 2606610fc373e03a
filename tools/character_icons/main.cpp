// character_icons: draws the small character icons that the built-in song
// catalogue names (myCharacterIcon, opCharacterIcon), one face per
// character:
//
//   character_icons --out <folder>
//
//   <out>/<name>.png  64 x 64: a round face in the character's colour with
//                     two eyes and a mouth, on a transparent ground, for
//                     hero, guide, first_singer and second_singer
// Every file is written atomically; the same run gives the same bytes. Exit
// code 0 on success, 1 on a failed write, 2 on wrong usage.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/store/AtomicFile.h"

namespace fs = std::filesystem;
using engine::Color;

namespace {

constexpr int kSide = 64;

struct Face {
  const char* name;
  Color skin;
  Color hair;
  bool smile;
};

constexpr Face kFaces[] = {
    {"hero", {0.3f, 0.75f, 1.0f, 1}, {0.1f, 0.2f, 0.5f, 1}, true},
    {"guide", {0.95f, 0.8f, 0.45f, 1}, {0.55f, 0.3f, 0.1f, 1}, true},
    {"first_singer", {0.95f, 0.55f, 0.3f, 1}, {0.6f, 0.1f, 0.15f, 1}, false},
    {"second_singer", {0.7f, 0.45f, 0.95f, 1}, {0.25f, 0.1f, 0.4f, 1}, false},
};

Color Pixel(const Face& face, float x, float y) {
  const float c = kSide / 2.0f;
  const float dx = x - c, dy = y - c;  // y down
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r >= c - 2) return {0, 0, 0, 0};
  if (r >= c - 5) return {0.08f, 0.08f, 0.12f, 1};
  if (dy < -c * 0.45f) return face.hair;
  for (float eye : {-10.0f, 10.0f}) {
    const float ex = dx - eye, ey = dy + 4;
    if (ex * ex + ey * ey < 16) return {0.08f, 0.08f, 0.12f, 1};
  }
  // The mouth: an arc below the eyes, curving up for a smile.
  const float curve = face.smile ? -dx * dx / 40.0f : dx * dx / 40.0f;
  if (std::fabs(dx) < 11 && std::fabs(dy - 12 - curve * 0.5f) < 2) return {0.08f, 0.08f, 0.12f, 1};
  return face.skin;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: character_icons --out <folder>\n");
    return 2;
  }
  const fs::path out = argv[2];
  for (const Face& face : kFaces) {
    engine::Texture2D icon(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) icon.SetPixel(x, y, Pixel(face, x + 0.5f, y + 0.5f));
    icon.Apply();
    const auto png = icon.EncodeToPNG();
    const fs::path file = out / (std::string(face.name) + ".png");
    std::string error;
    if (!engine::WriteTextAtomic(file, std::string(png.begin(), png.end()), &error)) {
      std::fprintf(stderr, "character_icons: %s: %s\n", file.string().c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
