// raw_audio_check <file.raw> <min-rms>: reads a raw recording of 32-bit
// floats (what SDL's disk audio driver writes for the game's float output)
// and exits 0 when its RMS is above <min-rms>, printing the RMS either way.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: raw_audio_check <file.raw> <min-rms>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "raw_audio_check: cannot read %s\n", argv[1]);
    return 2;
  }
  double limit = std::atof(argv[2]);
  double sum = 0;
  long long count = 0;
  float sample;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
    if (!std::isfinite(sample)) continue;
    sum += double(sample) * sample;
    ++count;
  }
  double rms = count ? std::sqrt(sum / double(count)) : 0.0;
  std::printf("samples %lld rms %.6f\n", count, rms);
  return rms > limit ? 0 : 1;
}
