/*
 * Makes the sample videos by running ffmpeg and reads frame numbers back out of their pixels. The
 * first Get() runs Make(), and the static Folder it keeps deletes the directory when the process
 * exits. ShownFrame gives the frame a texture holds and FrameAt the one a time calls for, so a
 * test can compare the two.
 */
#include "TestVideos.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace videotest {
namespace {

namespace fs = std::filesystem;

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

const char* kCountingSource =
    "-f lavfi -i \"color=c=black:s=64x48:r=30:d=1,format=rgb24,geq=r='N*8':g='128':b='64'\" -pix_fmt yuv420p";

struct Folder {
  TestVideos videos;
  ~Folder() {
    std::error_code ec;
    if (!videos.folder.empty()) fs::remove_all(videos.folder, ec);
  }
};

std::unique_ptr<Folder> Make() {
  auto f = std::make_unique<Folder>();
  TestVideos& v = f->videos;
  // Without ffmpeg the paths stay empty and available stays false, which the fixture turns into a
  // skip.
  if (!Run("ffmpeg -version")) return f;
  fs::path dir = fs::temp_directory_path() / ("video-tests-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dir / "my videos", ec);
  v.folder = dir.string();
  v.mp4 = (dir / "count.mp4").string();
  v.webm = (dir / "count.webm").string();
  v.audioOnly = (dir / "tone.wav").string();
  v.spacedPath = (dir / "my videos" / "count.mp4").string();
  std::string ff = "ffmpeg -hide_banner -loglevel error -y ";
  v.available = Run(ff + kCountingSource + " -c:v mpeg4 -q:v 2 -g 12 -sc_threshold 1000000000 \"" + v.mp4 + "\"") &&
                Run(ff + kCountingSource + " -c:v libvpx -b:v 1M -g 12 \"" + v.webm + "\"") &&
                Run(ff + "-f lavfi -i sine=d=0.2 \"" + v.audioOnly + "\"") &&
                fs::copy_file(v.mp4, v.spacedPath, ec);
  return f;
}

}  // namespace

const TestVideos& TestVideos::Get() {
  static std::unique_ptr<Folder> folder = Make();
  return folder->videos;
}

int ShownFrame(const engine::Texture2D& texture) {
  if (texture.width() == 0 || texture.height() == 0) return -1;
  size_t centre = (size_t(texture.height() / 2) * texture.width() + texture.width() / 2) * 4;
  // Rounding absorbs small coding losses: a red of 117 instead of 120 gives 14.6 and still reads
  // as frame 15.
  return static_cast<int>(std::lround(texture.pixels()[centre] / 8.0));
}

// The 1e-3 absorbs rounding just under a frame boundary: 0.0999999 s gives 2.999997, which would
// floor to 2 instead of 3.
int FrameAt(double seconds) { return static_cast<int>(std::floor(seconds * 30 + 1e-3)); }

}  // namespace videotest
