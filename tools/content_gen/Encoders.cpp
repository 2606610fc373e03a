/*
 * Encodes test media with FFmpeg: one channel of float samples to MP3 bytes in memory, and a
 * generated colour fade with a moving bar to an MP4 file. Both functions open an encoder, then
 * send one frame at a time and drain the finished packets after each, and at the end send a null
 * frame to flush what the encoder still holds. Bit-exact flags and a single thread ask for
 * repeatable output. Failures return false with a message in error, and the small owner structs
 * release the FFmpeg objects on every return path.
 */
#include "Encoders.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace contentgen {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The free function takes the address of the pointer and accepts a null one, so the destructor may
// run before anything was allocated.
struct CodecContext {
  AVCodecContext* c = nullptr;
  ~CodecContext() { avcodec_free_context(&c); }
};
struct Frame {
  AVFrame* f = av_frame_alloc();
  ~Frame() { av_frame_free(&f); }
};
struct Packet {
  AVPacket* p = av_packet_alloc();
  ~Packet() { av_packet_free(&p); }
};

}  // namespace

bool EncodeMp3(const std::vector<float>& samples, int rate, std::vector<uint8_t>& out, std::string& error) {
  const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
  if (!codec) {
    error = "libavcodec has no libmp3lame encoder";
    return false;
  }
  CodecContext ctx;
  ctx.c = avcodec_alloc_context3(codec);
  AVCodecContext* c = ctx.c;
  c->bit_rate = 128000;
  c->sample_rate = rate;
  c->sample_fmt = AV_SAMPLE_FMT_FLTP;
  c->flags |= AV_CODEC_FLAG_BITEXACT;
  c->thread_count = 1;
  // One channel in planar float format means that data[0] holds all the samples of a frame.
  av_channel_layout_default(&c->ch_layout, 1);
  if (int r = avcodec_open2(c, codec, nullptr); r < 0) {
    error = "cannot open the MP3 encoder: " + AvError(r);
    return false;
  }
  Frame frame;
  Packet packet;
  // The encoder sets frame_size when it is opened, so the frame can be sized only after
  // avcodec_open2.
  frame.f->nb_samples = c->frame_size;
  frame.f->format = c->sample_fmt;
  frame.f->sample_rate = rate;
  av_channel_layout_copy(&frame.f->ch_layout, &c->ch_layout);
  if (int r = av_frame_get_buffer(frame.f, 0); r < 0) {
    error = "cannot allocate an audio frame: " + AvError(r);
    return false;
  }
  auto drain = [&]() -> bool {
    for (;;) {
      int r = avcodec_receive_packet(c, packet.p);
      // EAGAIN means the encoder wants more input, and EOF that the flush is complete; both end
      // the drain as a success.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) {
        error = "MP3 encoding failed: " + AvError(r);
        return false;
      }
      out.insert(out.end(), packet.p->data, packet.p->data + packet.p->size);
      av_packet_unref(packet.p);
    }
  };
  // A set-up failure above leaves out as it was; an encoding failure below can leave part of the
  // stream in it.
  out.clear();
  int64_t pts = 0;
  for (size_t at = 0; at < samples.size(); at += size_t(c->frame_size)) {
    // The encoder may still hold a reference to the buffer of the last frame sent, so it must be
    // made writable before it is refilled.
    av_frame_make_writable(frame.f);
    auto* data = reinterpret_cast<float*>(frame.f->data[0]);
    for (int i = 0; i < c->frame_size; ++i) {
      size_t k = at + size_t(i);
      // The last frame is filled up with silence: with a frame size of 1152, 3000 samples make
      // three frames, the third with 456 zeros.
      data[i] = k < samples.size() ? samples[k] : 0.0f;
    }
    frame.f->pts = pts;
    pts += c->frame_size;
    if (int r = avcodec_send_frame(c, frame.f); r < 0) {
      error = "MP3 encoding failed: " + AvError(r);
      return false;
    }
    if (!drain()) return false;
  }
  // Without this flush the packets the encoder has delayed, and with them the end of the sound,
  // would be lost.
  avcodec_send_frame(c, nullptr);
  return drain();
}

bool EncodeVideo(const std::filesystem::path& path, double seconds, Rgb from, Rgb to, std::string& error) {
  const int width = 160, height = 96, fps = 25;
  // 2 seconds give 50 frames; 0.5 seconds give 12.5, rounded to 13.
  const int frames = int(std::lround(seconds * fps));
  AVFormatContext* format = nullptr;
  if (int r = avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()); r < 0 || !format) {
    error = "cannot make an MP4 writer: " + AvError(r);
    return false;
  }
  // Declared before the codec context, frame and packet, so it is destroyed after them. The output
  // must be closed before the format context that holds its pointer is freed.
  struct FormatGuard {
    AVFormatContext* f;
    ~FormatGuard() {
      if (f->pb) avio_closep(&f->pb);
      avformat_free_context(f);
    }
  } guard{format};
  format->flags |= AVFMT_FLAG_BITEXACT;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!codec) {
    error = "libavcodec has no MPEG-4 encoder";
    return false;
  }
  AVStream* stream = avformat_new_stream(format, nullptr);
  CodecContext ctx;
  ctx.c = avcodec_alloc_context3(codec);
  AVCodecContext* c = ctx.c;
  c->width = width;
  c->height = height;
  c->time_base = AVRational{1, fps};
  c->framerate = AVRational{fps, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->gop_size = 12;
  c->bit_rate = 400000;
  c->thread_count = 1;
  c->flags |= AV_CODEC_FLAG_BITEXACT;
  // This must be set before the encoder is opened: MP4 keeps the codec configuration in the file
  // header, and the parameters copied to the stream after opening carry it there.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (int r = avcodec_open2(c, codec, nullptr); r < 0) {
    error = "cannot open the MPEG-4 encoder: " + AvError(r);
    return false;
  }
  avcodec_parameters_from_context(stream->codecpar, c);
  stream->time_base = c->time_base;
  if (int r = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE); r < 0) {
    error = "cannot open " + path.string() + ": " + AvError(r);
    return false;
  }
  AVDictionary* options = nullptr;
  av_dict_set(&options, "fflags", "+bitexact", 0);
  int headerResult = avformat_write_header(format, &options);
  av_dict_free(&options);
  if (headerResult < 0) {
    error = "cannot write the MP4 header: " + AvError(headerResult);
    return false;
  }
  Frame frame;
  Packet packet;
  frame.f->format = c->pix_fmt;
  frame.f->width = width;
  frame.f->height = height;
  av_frame_get_buffer(frame.f, 0);
  auto drain = [&]() -> bool {
    for (;;) {
      int r = avcodec_receive_packet(c, packet.p);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) {
        error = "video encoding failed: " + AvError(r);
        return false;
      }
      // Writing the header may replace the stream's time base, so packet times are converted from
      // 1/25 s units. If the muxer chose 1/12800, frame 1 would land at 512.
      av_packet_rescale_ts(packet.p, c->time_base, stream->time_base);
      packet.p->stream_index = stream->index;
      // This call takes over the packet's reference and leaves the packet blank, so no unref is
      // needed before the next receive.
      if (int w = av_interleaved_write_frame(format, packet.p); w < 0) {
        error = "cannot write a video packet: " + AvError(w);
        return false;
      }
    }
  };
  for (int i = 0; i < frames; ++i) {
    av_frame_make_writable(frame.f);
    // k runs from 0 on the first frame to 1 on the last; a single frame stays at 0 instead of
    // dividing by zero.
    double k = frames > 1 ? double(i) / (frames - 1) : 0;
    double r = from.r + (to.r - from.r) * k, g = from.g + (to.g - from.g) * k, b = from.b + (to.b - from.b) * k;
    // Converts RGB on a 0 to 255 scale to limited-range YUV: black gives 16, 128, 128, and white a
    // luma of 235.
    int y = int(std::lround(0.257 * r + 0.504 * g + 0.098 * b + 16));
    int u = int(std::lround(-0.148 * r - 0.291 * g + 0.439 * b + 128));
    int v = int(std::lround(0.439 * r - 0.368 * g - 0.071 * b + 128));
    // The bar moves 4 pixels a frame and starts over after 40 frames. It is 7 columns wide, but
    // only 4 at position 0, because it does not wrap round the edge.
    int bar = (i * 4) % width;
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        frame.f->data[0][row * frame.f->linesize[0] + col] = uint8_t(std::abs(col - bar) < 4 ? 235 : y);
    // In YUV420P one chroma sample covers 2 by 2 pixels, so these planes are 80 by 48. Rows are
    // stepped by linesize, which may be wider than the picture.
    for (int row = 0; row < height / 2; ++row)
      for (int col = 0; col < width / 2; ++col) {
        frame.f->data[1][row * frame.f->linesize[1] + col] = uint8_t(std::clamp(u, 16, 240));
        frame.f->data[2][row * frame.f->linesize[2] + col] = uint8_t(std::clamp(v, 16, 240));
      }
    frame.f->pts = i;
    if (int s = avcodec_send_frame(c, frame.f); s < 0) {
      error = "video encoding failed: " + AvError(s);
      return false;
    }
    if (!drain()) return false;
  }
  avcodec_send_frame(c, nullptr);
  if (!drain()) return false;
  // The trailer completes the file's index, so it has to follow the last drained packet.
  if (int r = av_write_trailer(format); r < 0) {
    error = "cannot finish the MP4 file: " + AvError(r);
    return false;
  }
  return true;
}

}  // namespace contentgen
