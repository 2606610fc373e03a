#pragma once
// Short videos made with the ffmpeg command when the suite first needs them,
// in a temporary folder removed at exit. In each, frame N is one flat colour
// whose red channel is N * 8, so a picture tells which frame it is. Key
// frames come every 12 frames, so seeks have frames to decode past.
#include <string>

#include "engine/render/Texture2D.h"

namespace videotest {

constexpr double kFrameStep = 1.0 / 30;  // the videos' frame rate, and the tests' frame length

struct TestVideos {
  bool available = false;  // false when ffmpeg is missing or failed
  std::string folder;
  std::string mp4;         // 64x48, 30 fps, 30 frames, the mpeg4 codec in MP4
  std::string webm;        // the same as VP8 in WebM (no per-stream duration)
  std::string audioOnly;   // a WAV tone: no video stream
  std::string spacedPath;  // a copy of mp4 under a folder with a space in its name

  static const TestVideos& Get();
};

// The frame number shown by a texture of one of the videos above (-1 when empty).
int ShownFrame(const engine::Texture2D& texture);
// The frame due at `seconds` of one of the videos above.
int FrameAt(double seconds);

}  // namespace videotest
