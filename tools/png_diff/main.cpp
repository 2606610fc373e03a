// png_diff <a.png> <b.png> [max-mean-difference]
// Compares two pictures of the same size: prints the mean absolute channel
// difference (0..255) and the share of pixels that differ by more than 32 in
// any channel; exits 1 when the sizes differ or the mean exceeds the limit
// (default 2), 2 on bad usage or an unreadable file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Texture2D.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: png_diff <a.png> <b.png> [max-mean-difference]\n");
    return 2;
  }
  double limit = argc == 4 ? std::atof(argv[3]) : 2.0;
  std::string error;
  auto a = engine::Texture2D::LoadFromFile(argv[1], &error);
  auto b = a ? engine::Texture2D::LoadFromFile(argv[2], &error) : nullptr;
  if (!a || !b) {
    std::fprintf(stderr, "png_diff: %s\n", error.c_str());
    return 2;
  }
  if (a->width() != b->width() || a->height() != b->height()) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->width(), a->height(), b->width(), b->height());
    return 1;
  }
  auto pa = a->pixels(), pb = b->pixels();
  double total = 0;
  size_t far = 0;
  for (size_t i = 0; i < pa.size(); i += 4) {
    bool differs = false;
    for (size_t c = 0; c < 3; ++c) {
      int d = std::abs(int(pa[i + c]) - int(pb[i + c]));
      total += d;
      differs |= d > 32;
    }
    far += differs;
  }
  size_t pixels = pa.size() / 4;
  double mean = total / (pixels * 3.0);
  std::printf("mean difference %.3f, %.2f%% of pixels differ\n", mean, 100.0 * far / pixels);
  return mean <= limit ? 0 : 1;
}
