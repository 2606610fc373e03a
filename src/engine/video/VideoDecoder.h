#pragma once
// VideoDecoder: one video file opened with FFmpeg (libavformat demuxes,
// libavcodec decodes, libswscale converts to RGBA). No threads of its own;
// VideoDecodeThread runs it on a worker.
//
// - Only local files are opened: FFmpeg's protocols are limited to "file", so
//   a path can never make it reach the network or a pipe.
// - Only the best video stream is decoded; audio and other streams are skipped.
// - Times are seconds from the stream's first timestamp, so a file whose
//   timestamps start late still starts at 0.
// - A packet the decoder rejects is skipped (one bad packet does not end the
//   video); a read error other than the end of the file is treated as the end,
//   so a truncated file plays as far as it goes.
// - FFmpeg's own log is silenced; failures come back as our own messages.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

struct VideoInfo {
  int width = 0;
  int height = 0;
  double length = 0;     // seconds; 0 when the file does not say
  double frameRate = 0;  // frames per second (a guess for variable-rate files)
  int64_t frameCount = 0;
};

// A decoded frame kept in the decoder's pixel format until it is converted.
class DecodedFrame {
 public:
  DecodedFrame();
  ~DecodedFrame();
  DecodedFrame(DecodedFrame&& other) noexcept;
  DecodedFrame& operator=(DecodedFrame&& other) noexcept;
  DecodedFrame(const DecodedFrame&) = delete;
  DecodedFrame& operator=(const DecodedFrame&) = delete;

  bool empty() const;
  void Clear();
  double pts = 0;  // seconds from the start of the video

 private:
  friend class VideoDecoder;
  AVFrame* frame_;
};

class VideoDecoder {
 public:
  // Opens `path`; nullptr with the reason in `error` when it cannot be played.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  const VideoInfo& info() const { return info_; }

  enum class Result { Frame, End, Error };
  // Decodes the next frame into `out`.
  Result Next(DecodedFrame& out, std::string& error);
  // Moves to the key frame at or before `seconds`; the frames that follow
  // start there (the caller skips up to its target).
  bool Seek(double seconds, std::string& error);
  // Writes the frame as RGBA8, top row first, into `rgba` (width*height*4 bytes).
  bool Convert(const DecodedFrame& frame, std::span<uint8_t> rgba);

 private:
  VideoDecoder() = default;
  bool Init(const std::string& path, std::string& error);

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  int stream_ = -1;
  double timeBase_ = 0;     // seconds per timestamp tick
  int64_t startStamp_ = 0;  // timestamp of the stream's start
  double lastPts_ = -1;
  bool draining_ = false;
  VideoInfo info_;
};

}  // namespace engine
