// MP3 through libmpg123 reading from memory (the file's bytes), with float
// output and gapless decoding, so the encoder's delay and padding are cut
// when the file carries a LAME/Xing tag. Files without one keep up to a
// frame (1152 samples) of padding.
//
// The probe scans the whole file once (frame headers only, no decoding) for
// the exact length and the frame index; each decoder gets that index, so a
// seek goes straight to an MPEG frame a little before the target, decodes
// from there and drops what comes before it: the samples after a seek are
// the ones a decode from the start gives, to the last bit (see Seek).
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/audio/AudioDecoders.h"

namespace engine::audio {
namespace {

// Needed by libmpg123 before 1.27; harmless after.
void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

// Frames decoded and dropped before a seek target: the reservoir of a Layer
// III frame reaches back at most 511 bytes, two frames at the lowest rates;
// more give the overlap and the synthesis filter their history.
constexpr long kLeastPreFrames = 4;
// libmpg123's synthesis filter steps through its buffer in a cycle that
// repeats every 16 MPEG frames, from the stream's first frame on. A decode
// restarted at a multiple of 16 is in the same step of that cycle as the
// decode from the start, so it computes the very same floats.
constexpr off_t kSynthCycleFrames = 16;
// Samples in an MPEG-1 frame (44.1, 48 and 32 kHz).
constexpr int kFullFrameSamples = 1152;

// The file's bytes as the stream libmpg123 reads through its reader hooks.
struct MemoryFile {
  const uint8_t* data = nullptr;
  int64_t size = 0;
  int64_t at = 0;
};

mpg123_ssize_t ReadMemory(void* handle, void* buffer, size_t count) {
  auto* file = static_cast<MemoryFile*>(handle);
  const int64_t n = std::clamp<int64_t>(file->size - file->at, 0, static_cast<int64_t>(count));
  std::memcpy(buffer, file->data + file->at, size_t(n));
  file->at += n;
  return static_cast<mpg123_ssize_t>(n);
}

off_t SeekMemory(void* handle, off_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(handle);
  int64_t to = offset;
  if (whence == SEEK_CUR) to += file->at;
  if (whence == SEEK_END) to += file->size;
  if (to < 0 || to > file->size) return -1;
  file->at = to;
  return static_cast<off_t>(to);
}

// One handle on the bytes: float output at the stream's own rate and channels.
class Mp3Handle {
 public:
  explicit Mp3Handle(const std::vector<uint8_t>& bytes) : file_{bytes.data(), int64_t(bytes.size()), 0} {
    InitOnce();
    int code = MPG123_OK;
    h_ = mpg123_new(nullptr, &code);
    if (!h_) {
      error_ = std::string("MP3 decoder unavailable: ") + mpg123_plain_strerror(code);
      return;
    }
    mpg123_param(h_, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_param(h_, MPG123_PREFRAMES, kLeastPreFrames, 0);
    mpg123_format_none(h_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(h_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_replace_reader_handle(h_, ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(h_, &file_) != MPG123_OK) {
      error_ = std::string("MP3 decoder: ") + mpg123_strerror(h_);
      return;
    }
    long rate = 0;
    int encoding = 0;
    if (mpg123_getformat(h_, &rate, &channels_, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32 ||
        channels_ <= 0 || rate <= 0) {
      error_ = "damaged MP3: no audio frames";
      channels_ = 0;
      return;
    }
    rate_ = static_cast<int>(rate);
    open_ = true;
  }
  ~Mp3Handle() {
    if (h_) mpg123_delete(h_);
  }
  Mp3Handle(const Mp3Handle&) = delete;
  Mp3Handle& operator=(const Mp3Handle&) = delete;

  bool open() const { return open_; }
  const std::string& error() const { return error_; }
  mpg123_handle* get() const { return h_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }

 private:
  MemoryFile file_;
  mpg123_handle* h_ = nullptr;
  bool open_ = false;
  int channels_ = 0;
  int rate_ = 0;
  std::string error_;
};

// A handle on the probed file with its frame index; null if it will not open.
std::unique_ptr<Mp3Handle> OpenIndexed(const EncodedAudio& audio) {
  auto handle = std::make_unique<Mp3Handle>(audio.bytes);
  if (!handle->open() || handle->channels() != audio.channels) return nullptr;
  if (!audio.mp3Index.empty()) {
    std::vector<off_t> offsets(audio.mp3Index.begin(), audio.mp3Index.end());
    mpg123_set_index(handle->get(), offsets.data(), static_cast<off_t>(audio.mp3IndexStep), offsets.size());
  }
  return handle;
}

class Mp3Stream final : public StreamDecoder {
 public:
  Mp3Stream(const EncodedAudio& audio, std::unique_ptr<Mp3Handle> handle)
      : audio_(audio), handle_(std::move(handle)), channels_(audio.channels) {}

  // On a fresh handle (the synthesis cycle and every buffer as at the
  // start): to the MPEG frame holding `frame`, restarting the decode on a
  // multiple of kSynthCycleFrames at least kLeastPreFrames before it, then on
  // to the sample by reading. The half-length frames of the low sample rates
  // keep a state that a restart does not rebuild to the last bit, so those
  // streams are decoded from their start instead.
  bool Seek(int64_t frame) override {
    failed_ = false;
    handle_ = OpenIndexed(audio_);
    if (!handle_) return false;
    mpg123_handle* h = handle_->get();
    const int spf = mpg123_spf(h);
    if (frame <= 0 || spf != kFullFrameSamples) return Skip(frame);
    off_t mpegFrame = static_cast<off_t>(frame / spf);
    off_t start = 0;
    for (;;) {
      const off_t restart = std::max<off_t>(0, (mpegFrame - kLeastPreFrames) / kSynthCycleFrames * kSynthCycleFrames);
      mpg123_param(h, MPG123_PREFRAMES, static_cast<long>(mpegFrame - restart), 0);
      if (mpg123_seek_frame(h, mpegFrame, SEEK_SET) < 0) return false;
      start = mpg123_tell(h);
      if (start < 0) return false;
      if (start <= frame || mpegFrame == 0) break;
      --mpegFrame;
    }
    return Skip(frame - start);
  }

  int Read(float* out, int frames) override {
    if (failed_) return 0;
    const size_t frameBytes = sizeof(float) * size_t(channels_);
    size_t done = 0;
    const int r = mpg123_read(handle_->get(), out, size_t(frames) * frameBytes, &done);
    if (r != MPG123_OK && r != MPG123_DONE && r != MPG123_NEW_FORMAT) failed_ = true;
    // A later format with other channels would be read as these: take it as the end.
    if (r == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(handle_->get(), &rate, &channels, &encoding);
      if (channels != channels_) failed_ = true;
    }
    return static_cast<int>(done / frameBytes);
  }

 private:
  // Reads and drops `frames` frames.
  bool Skip(int64_t frames) {
    while (frames > 0) {
      const int got = Read(scratch_, static_cast<int>(std::min<int64_t>(frames, kScratchFrames)));
      if (got <= 0) return false;
      frames -= got;
    }
    return true;
  }

  static constexpr int kScratchFrames = 1152;
  const EncodedAudio& audio_;
  std::unique_ptr<Mp3Handle> handle_;
  int channels_;
  bool failed_ = false;
  float scratch_[kScratchFrames * 2];
};

}  // namespace

bool ProbeMp3(std::vector<uint8_t> bytes, EncodedAudio* out, std::string* error) {
  Mp3Handle handle(bytes);
  if (!handle.open()) {
    *error = handle.error();
    return false;
  }
  if (mpg123_scan(handle.get()) != MPG123_OK) {
    *error = std::string("damaged MP3: ") + mpg123_strerror(handle.get());
    return false;
  }
  const off_t frames = mpg123_length(handle.get());
  if (frames <= 0) {
    *error = "damaged MP3: no audio frames";
    return false;
  }
  off_t* offsets = nullptr;
  off_t step = 0;
  size_t fill = 0;
  if (mpg123_index(handle.get(), &offsets, &step, &fill) == MPG123_OK && offsets && step > 0) {
    out->mp3Index.assign(offsets, offsets + fill);
    out->mp3IndexStep = step;
  }
  out->format = AudioFileFormat::Mp3;
  out->channels = handle.channels();
  out->frequency = handle.rate();
  out->frames = frames;
  out->bytes = std::move(bytes);
  return true;
}

std::unique_ptr<StreamDecoder> OpenMp3(const EncodedAudio& audio) {
  auto handle = OpenIndexed(audio);
  if (!handle) return nullptr;
  return std::make_unique<Mp3Stream>(audio, std::move(handle));
}

}  // namespace engine::audio
