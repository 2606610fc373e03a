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
#include <array>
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

// The size of the table of contents in a Xing/Info tag, its flag, and what
// may follow it in the tag: the VBR scale and the encoder's extension (the
// gapless delay and padding), up to the extension's CRC.
constexpr int kXingTocBytes = 100;
constexpr uint32_t kXingTocFlag = 4;
constexpr int kAfterXingTocBytes = 4 + 36;
constexpr int kXingPatchBytes = 4 + 8 + kXingTocBytes + kAfterXingTocBytes;

// The file's bytes as the stream libmpg123 reads through its reader hooks,
// with one change: the table of contents of a Xing/Info tag is taken out of
// the tag (its flag cleared, the rest of the tag moved up over it, zeros
// after). The library copies such a table into a block of its own at every
// open, which would make a seek allocate; the probe's frame index serves
// seeks instead, and the tag's frame is never decoded, so the samples are the
// same.
struct MemoryFile {
  const uint8_t* data = nullptr;
  int64_t size = 0;
  int64_t at = 0;
  int64_t patchAt = -1;  // the first changed byte; -1 for none
  int64_t patchSize = 0;  // the changed bytes: up to the tag's end
  std::array<uint8_t, kXingPatchBytes> patch{};
};

uint32_t BigEndian32(const uint8_t* b) {
  return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

// Where the first MPEG frame header lies: after an ID3v2 tag, if any.
int64_t FirstFrameAt(const uint8_t* d, int64_t size) {
  if (size < 10 || std::memcmp(d, "ID3", 3) != 0) return 0;
  const int64_t tag = int64_t(d[6] & 0x7f) << 21 | int64_t(d[7] & 0x7f) << 14 | int64_t(d[8] & 0x7f) << 7 |
                      int64_t(d[9] & 0x7f);
  return 10 + tag + ((d[5] & 0x10) ? 10 : 0);
}

void TakeOutXingToc(MemoryFile* file) {
  const uint8_t* d = file->data;
  const int64_t frame = FirstFrameAt(d, file->size);
  if (frame < 0 || frame + 4 > file->size) return;
  const uint8_t* h = d + frame;
  if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || ((h[1] >> 1) & 3) != 1) return;  // a Layer III header
  const bool mpeg1 = ((h[1] >> 3) & 3) == 3;
  const bool mono = ((h[3] >> 6) & 3) == 3;
  const bool crc = (h[1] & 1) == 0;
  const int sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  const int64_t tag = frame + 4 + (crc ? 2 : 0) + sideInfo;
  if (tag + 8 > file->size) return;
  const uint8_t* t = d + tag;
  if (std::memcmp(t, "Xing", 4) != 0 && std::memcmp(t, "Info", 4) != 0) return;
  const uint32_t flags = BigEndian32(t + 4);
  if (!(flags & kXingTocFlag)) return;
  const int64_t toc = tag + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0);
  const int64_t end = toc + kXingTocBytes + kAfterXingTocBytes;
  if (end > file->size) return;
  file->patchAt = tag + 4;
  file->patchSize = end - file->patchAt;
  uint8_t* p = file->patch.data();
  const uint32_t kept = flags & ~kXingTocFlag;
  p[0] = uint8_t(kept >> 24);
  p[1] = uint8_t(kept >> 16);
  p[2] = uint8_t(kept >> 8);
  p[3] = uint8_t(kept);
  std::memcpy(p + 4, d + tag + 8, size_t(toc - tag - 8));
  std::memcpy(p + (toc - file->patchAt), d + toc + kXingTocBytes, kAfterXingTocBytes);
}

mpg123_ssize_t ReadMemory(void* handle, void* buffer, size_t count) {
  auto* file = static_cast<MemoryFile*>(handle);
  const int64_t n = std::clamp<int64_t>(file->size - file->at, 0, static_cast<int64_t>(count));
  std::memcpy(buffer, file->data + file->at, size_t(n));
  if (file->patchAt >= 0) {
    const int64_t from = std::max(file->at, file->patchAt);
    const int64_t to = std::min(file->at + n, file->patchAt + file->patchSize);
    if (from < to)
      std::memcpy(static_cast<uint8_t*>(buffer) + (from - file->at), file->patch.data() + (from - file->patchAt),
                  size_t(to - from));
  }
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
// Open() (again) starts the stream over on the handle the constructor made:
// libmpg123 resets every decoding state on a close and keeps the buffers it
// sized for the format, so a reopened handle decodes as a new one does and
// never allocates.
class Mp3Handle {
 public:
  explicit Mp3Handle(const std::vector<uint8_t>& bytes) : file_{bytes.data(), int64_t(bytes.size()), 0} {
    TakeOutXingToc(&file_);
    InitOnce();
    int code = MPG123_OK;
    h_ = mpg123_new(nullptr, &code);
    if (!h_) {
      error_ = std::string("MP3 decoder unavailable: ") + mpg123_plain_strerror(code);
      return;
    }
    // ID3v2 tags are skipped, not parsed: their texts would be allocated at
    // every open.
    mpg123_param(h_, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
    mpg123_format_none(h_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(h_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_replace_reader_handle(h_, ReadMemory, SeekMemory, nullptr) != MPG123_OK) {
      error_ = std::string("MP3 decoder: ") + mpg123_strerror(h_);
      return;
    }
    Open();
  }
  ~Mp3Handle() {
    if (h_) mpg123_delete(h_);
  }
  Mp3Handle(const Mp3Handle&) = delete;
  Mp3Handle& operator=(const Mp3Handle&) = delete;

  // The stream from its first byte, its format read; false when it will not
  // open or holds no audio (error() says why).
  bool Open() {
    open_ = false;
    if (!h_) return false;
    file_.at = 0;
    mpg123_param(h_, MPG123_PREFRAMES, kLeastPreFrames, 0);
    if (mpg123_open_handle(h_, &file_) != MPG123_OK) {
      if (error_.empty()) error_ = std::string("MP3 decoder: ") + mpg123_strerror(h_);
      return false;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(h_, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32 ||
        channels <= 0 || rate <= 0 || (channels_ != 0 && (channels != channels_ || rate != rate_))) {
      if (error_.empty()) error_ = "damaged MP3: no audio frames";
      return false;
    }
    channels_ = channels;
    rate_ = static_cast<int>(rate);
    open_ = true;
    return true;
  }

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

// A decoder on one handle, made with the probe's frame index: a seek starts
// the stream over on that handle, so nothing is allocated after the make.
class Mp3Stream final : public StreamDecoder {
 public:
  explicit Mp3Stream(const EncodedAudio& audio)
      : handle_(audio.bytes),
        channels_(audio.channels),
        index_(audio.mp3Index.begin(), audio.mp3Index.end()),
        indexStep_(static_cast<off_t>(audio.mp3IndexStep)) {
    started_ = handle_.open() && handle_.channels() == channels_ && SetIndex();
  }

  // The stream opened as probed, at frame 0.
  bool started() const { return started_; }

  // From the stream's start (the synthesis cycle and every state as a new
  // handle has them): to the MPEG frame holding `frame`, restarting the
  // decode on a multiple of kSynthCycleFrames at least kLeastPreFrames before
  // it, then on to the sample by reading. The half-length frames of the low
  // sample rates keep a state that a restart does not rebuild to the last
  // bit, so those streams are decoded from their start instead.
  bool Seek(int64_t frame) override {
    failed_ = !handle_.Open() || !SetIndex();
    if (failed_) return false;
    mpg123_handle* h = handle_.get();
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
    const int r = mpg123_read(handle_.get(), out, size_t(frames) * frameBytes, &done);
    if (r != MPG123_OK && r != MPG123_DONE && r != MPG123_NEW_FORMAT) failed_ = true;
    // A later format with other channels would be read as these: take it as the end.
    if (r == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(handle_.get(), &rate, &channels, &encoding);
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

  // The probe's index, so that a seek needs no scan: the same size at every
  // open, which libmpg123 copies into the room it already has.
  bool SetIndex() {
    if (index_.empty()) return true;
    return mpg123_set_index(handle_.get(), index_.data(), indexStep_, index_.size()) == MPG123_OK;
  }

  static constexpr int kScratchFrames = 1152;
  Mp3Handle handle_;
  int channels_;
  std::vector<off_t> index_;
  off_t indexStep_;
  bool started_ = false;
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
  auto stream = std::make_unique<Mp3Stream>(audio);
  if (!stream->started()) return nullptr;
  return stream;
}

}  // namespace engine::audio
