#pragma once
// ClipReader: reads a clip's frames from any place, whether the clip is held
// whole or streamed. A whole clip is one view of all its frames. A streamed
// clip is read through a decoder of its own into a window of kWindowFrames
// frames: a read inside the window costs nothing, one just past it decodes
// on from where the window ends (keeping the frames still asked for), any
// other seeks the decoder first. Memory stays at the window, however long
// the clip.
//
// Frames the decoder cannot give (a file cut short, damage) read as silence.
// One reader serves one consumer (a playing voice, an analyser) on one thread
// at a time; it allocates only when it is made. The clip must outlive it.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::audio {

class StreamDecoder;

class ClipReader {
 public:
  static constexpr int kWindowFrames = 16384;

  // Frames [first, end) of the clip, interleaved, the frame `first` at data.
  struct View {
    const float* data = nullptr;
    int64_t first = 0;
    int64_t end = 0;
  };

  explicit ClipReader(const AudioClip& clip);
  ~ClipReader();
  ClipReader(const ClipReader&) = delete;
  ClipReader& operator=(const ClipReader&) = delete;

  // A view holding at least frames [first, first + count) that lie inside
  // the clip (count at most kWindowFrames, first clamped to the clip). The
  // view stays valid until the next call.
  View Read(int64_t first, int64_t count);
  // The view of the last Read.
  View view() const { return view_; }
  // One sample anywhere in the clip, without moving the window (a small
  // second window serves it): the neighbours across a loop's seam. 0
  // outside the clip.
  float SampleAway(int64_t frame, int channel);

 private:
  void Fill(int64_t from, int64_t to, float* into);
  void SeekDecoder(int64_t frame);

  const int channels_;
  const int64_t frames_;
  std::unique_ptr<StreamDecoder> decoder_;
  int64_t decoderAt_ = -1;  // the frame the decoder reads next; -1 unknown
  std::vector<float> window_;
  View view_;
  static constexpr int kAwayFrames = 8;
  std::vector<float> away_;
  int64_t awayFirst_ = -1;
};

}  // namespace engine::audio
