/*
 * Opens one video file with FFmpeg and turns it into frames with times in seconds, then into RGBA
 * pixels on request. Open builds the object and Init fills it; after that Next feeds packets to
 * the codec until a frame comes out, Seek moves the read position and Convert writes a frame's
 * pixels. Next and Seek share the codec, the draining flag and the last timestamp without a lock,
 * so calls on one decoder must not overlap.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The log level belongs to the whole process, and decoders may be opened on several workers at
// once, hence the call_once.
void SilenceFfmpegLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Used when a file names no usable frame rate.
constexpr double kFallbackFrameRate = 30.0;

}  // namespace

// ---------------------------------------------------------------- DecodedFrame

DecodedFrame::DecodedFrame() : frame_(av_frame_alloc()) {}
DecodedFrame::~DecodedFrame() { av_frame_free(&frame_); }
// Moves the picture's references, not its pixels. The source keeps an allocated, empty AVFrame, so
// it can be given to Next again, as the decode thread does after keeping a candidate.
DecodedFrame::DecodedFrame(DecodedFrame&& other) noexcept : pts(other.pts), frame_(av_frame_alloc()) {
  av_frame_move_ref(frame_, other.frame_);
}
DecodedFrame& DecodedFrame::operator=(DecodedFrame&& other) noexcept {
  if (this != &other) {
    // av_frame_move_ref does not release what the destination holds, so the old picture is let go
    // first.
    av_frame_unref(frame_);
    av_frame_move_ref(frame_, other.frame_);
    pts = other.pts;
  }
  return *this;
}
bool DecodedFrame::empty() const { return frame_->buf[0] == nullptr; }
void DecodedFrame::Clear() { av_frame_unref(frame_); }

// ---------------------------------------------------------------- VideoDecoder

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string& error) {
  SilenceFfmpegLog();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no video file at " + path;
    return nullptr;
  }
  // The constructor is private, out of make_unique's reach. When Init fails, the unique_ptr
  // destroys the half-built decoder, which frees whatever had been opened.
  std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
  if (!decoder->Init(path, error)) return nullptr;
  return decoder;
}

bool VideoDecoder::Init(const std::string& path, std::string& error) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  int r = avformat_open_input(&format_, path.c_str(), nullptr, &options);
  // avformat_open_input leaves the options it did not use in the dictionary, so it is freed on
  // success and failure alike.
  av_dict_free(&options);
  if (r < 0) {
    error = "cannot open the video: " + AvError(r);
    return false;
  }
  if ((r = avformat_find_stream_info(format_, nullptr)) < 0) {
    error = "cannot read the video's streams: " + AvError(r);
    return false;
  }
  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream_ < 0 || !codec) {
    error = stream_ == AVERROR_DECODER_NOT_FOUND ? "no decoder for the video's format" : "the file has no video stream";
    return false;
  }
  AVStream* st = format_->streams[stream_];
  for (unsigned i = 0; i < format_->nb_streams; ++i)
    if (int(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;

  codec_ = avcodec_alloc_context3(codec);
  if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0) {
    error = "cannot set up the video decoder";
    return false;
  }
  // This already runs on a worker; a few slice/frame threads help large videos
  // without one player taking every core.
  codec_->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  if ((r = avcodec_open2(codec_, codec, nullptr)) < 0) {
    error = "cannot open the video decoder: " + AvError(r);
    return false;
  }
  if (codec_->width <= 0 || codec_->height <= 0) {
    error = "the video has no picture size";
    return false;
  }
  packet_ = av_packet_alloc();

  timeBase_ = av_q2d(st->time_base);
  startStamp_ = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
  info_.width = codec_->width;
  info_.height = codec_->height;
  // The stream counts its duration in its own ticks, the container in microseconds: 12,500,000
  // gives 12.5 s. When neither is known the length stays 0.
  if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
    info_.length = st->duration * timeBase_;
  } else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
    info_.length = double(format_->duration) / AV_TIME_BASE;
  }
  AVRational rate = av_guess_frame_rate(format_, st, nullptr);
  // Kept above zero in every case, because frame durations are computed by dividing by it.
  info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kFallbackFrameRate;
  // Without a stored count it is estimated: 12.5 s at 30 frames per second gives 375.
  info_.frameCount = st->nb_frames > 0 ? st->nb_frames : std::llround(info_.length * info_.frameRate);
  return true;
}

// Each of these calls accepts null, so this also works when Init stopped halfway.
VideoDecoder::~VideoDecoder() {
  sws_freeContext(sws_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

// Asks the codec for a frame first and reads another packet only when it wants more input, since
// one packet may yield no frame or several.
VideoDecoder::Result VideoDecoder::Next(DecodedFrame& out, std::string& error) {
  out.Clear();
  for (;;) {
    int r = avcodec_receive_frame(codec_, out.frame_);
    if (r == 0) {
      int64_t stamp = out.frame_->best_effort_timestamp;
      if (stamp == AV_NOPTS_VALUE) stamp = out.frame_->pts;
      if (stamp != AV_NOPTS_VALUE) {
        out.pts = (stamp - startStamp_) * timeBase_;
      } else {
        // No timestamp at all: continue one frame after the last, so 0.40 is followed by 0.44 at
        // 25 frames per second.
        out.pts = lastPts_ < 0 ? 0 : lastPts_ + 1.0 / info_.frameRate;
      }
      lastPts_ = out.pts;
      return Result::Frame;
    }
    if (r == AVERROR_EOF) return Result::End;
    if (r != AVERROR(EAGAIN)) {
      error = "video decoding failed: " + AvError(r);
      return Result::Error;
    }
    if (draining_) return Result::End;
    r = av_read_frame(format_, packet_);
    if (r < 0) {
      // The end of the file, or a read error treated as the end (see the header).
      avcodec_send_packet(codec_, nullptr);
      // The null packet tells the codec that no more input comes, so the frames it held back for
      // reordering are still delivered before End.
      draining_ = true;
      continue;
    }
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);  // a rejected packet is skipped
    av_packet_unref(packet_);
  }
}

bool VideoDecoder::Seek(double seconds, std::string& error) {
  // With 90,000 ticks per second and a start stamp of 900,000, 2 s becomes 900,000 + 180,000 =
  // 1,080,000. Rounding down keeps the stamp from passing the target.
  int64_t stamp = startStamp_ + static_cast<int64_t>(std::floor(std::max(0.0, seconds) / timeBase_));
  int r = av_seek_frame(format_, stream_, stamp, AVSEEK_FLAG_BACKWARD);
  if (r < 0) r = avformat_seek_file(format_, stream_, INT64_MIN, stamp, stamp, 0);
  if (r < 0) {
    error = "cannot seek in the video: " + AvError(r);
    return false;
  }
  // Without the flush, frames from the old position would still come out, and a drained codec
  // would accept no new packets.
  avcodec_flush_buffers(codec_);
  draining_ = false;
  lastPts_ = -1;
  return true;
}

bool VideoDecoder::Convert(const DecodedFrame& frame, std::span<uint8_t> rgba) {
  const AVFrame* f = frame.frame_;
  if (f->width != info_.width || f->height != info_.height) return false;  // mid-stream size change: not shown
  if (rgba.size() < size_t(info_.width) * info_.height * 4) return false;
  // Reuses the context while size and format stay the same; otherwise the old one is freed and
  // replaced, so the result must be stored back.
  sws_ = sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format), info_.width,
                              info_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!sws_) return false;
  uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {info_.width * 4, 0, 0, 0};
  return sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, dstStride) == f->height;
}

}  // namespace engine
