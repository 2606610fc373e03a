/*
 * Serves a clip's frames as views: a whole clip through one fixed view of its own data, a streamed
 * one through window_, which Read moves along. Read and SampleAway fill separate buffers through
 * Fill, yet share one decoder. decoderAt_ ties them together: Fill skips the seek when decoding
 * simply runs on, and seeks again after the other path has moved the decoder.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoders.h"

namespace engine::audio {

ClipReader::ClipReader(const AudioClip& clip) : channels_(clip.channels()), frames_(clip.samples()) {
  if (!clip.streamed()) {
    view_ = {clip.data(), 0, frames_};
    return;
  }
  decoder_ = OpenDecoder(*clip.encoded());
  decoderAt_ = decoder_ ? 0 : -1;
  window_.resize(size_t(kWindowFrames) * size_t(channels_));
  away_.resize(size_t(kAwayFrames) * size_t(channels_));
  view_ = {window_.data(), 0, 0};
}

ClipReader::~ClipReader() = default;

void ClipReader::SeekDecoder(int64_t frame) {
  if (decoderAt_ == frame) return;
  decoderAt_ = decoder_ && decoder_->Seek(frame) ? frame : -1;
}

void ClipReader::Fill(int64_t from, int64_t to, float* into) {
  SeekDecoder(from);
  int64_t at = from;
  // Without a decoder, or after a failed seek, decoderAt_ is -1, so the loop is skipped and the
  // whole range becomes silence.
  while (at < to && decoderAt_ == at) {
    const int want = static_cast<int>(std::min<int64_t>(to - at, kWindowFrames));
    const int got = decoder_->Read(into + size_t(at - from) * size_t(channels_), want);
    if (got <= 0) {
      decoderAt_ = -1;
      break;
    }
    at += got;
    decoderAt_ = at;
  }
  std::fill(into + size_t(at - from) * size_t(channels_), into + size_t(to - from) * size_t(channels_), 0.0f);
}

ClipReader::View ClipReader::Read(int64_t first, int64_t count) {
  // A streamed clip whose decoder did not open still has a window_, so it goes on below and reads
  // as silence.
  if (!decoder_ && window_.empty()) return view_;  // whole: every frame is in view
  first = std::clamp<int64_t>(first, 0, frames_);
  const int64_t end = std::min(frames_, first + std::min<int64_t>(count, kWindowFrames));
  if (first >= view_.first && end <= view_.end) return view_;
  // Decode a whole window from `first` on, keeping what is already there.
  const int64_t to = std::min(frames_, first + kWindowFrames);
  float* data = window_.data();
  const size_t stride = size_t(channels_);
  int64_t from = first;
  // With the view at [0, 16384) of a long clip, a read at 16000 moves 384 frames to the front and
  // decodes 16384 to 32384 behind them.
  if (first >= view_.first && first < view_.end) {
    const int64_t kept = view_.end - first;
    std::memmove(data, data + size_t(first - view_.first) * stride, size_t(kept) * stride * sizeof(float));
    from = view_.end;
  }
  Fill(from, to, data + size_t(from - first) * stride);
  view_ = {data, first, to};
  return view_;
}

float ClipReader::SampleAway(int64_t frame, int channel) {
  if (frame < 0 || frame >= frames_) return 0.0f;
  if (frame >= view_.first && frame < view_.end)
    return view_.data[size_t(frame - view_.first) * size_t(channels_) + size_t(channel)];
  if (!decoder_) return 0.0f;
  // Neighbours are asked for in rising order, so a block starting at `frame` serves the next ones
  // from memory.
  if (awayFirst_ < 0 || frame < awayFirst_ || frame >= awayFirst_ + kAwayFrames) {
    awayFirst_ = frame;
    Fill(frame, std::min(frames_, frame + kAwayFrames), away_.data());
  }
  return away_[size_t(frame - awayFirst_) * size_t(channels_) + size_t(channel)];
}

}  // namespace engine::audio
