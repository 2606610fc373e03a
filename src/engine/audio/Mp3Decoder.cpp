// MP3 through libmpg123 in feeder mode (the whole file is in memory), with
// float output and gapless decoding, so the encoder's delay and padding are
// cut when the file carries a LAME/Xing tag. Files without one keep up to a
// frame (1152 samples) of padding.
#include <mpg123.h>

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

struct Handle {
  mpg123_handle* h = nullptr;
  ~Handle() {
    if (h) mpg123_delete(h);
  }
};

}  // namespace

bool DecodeMp3(std::span<const uint8_t> bytes, DecodedAudio* out, std::string* error) {
  InitOnce();
  int code = MPG123_OK;
  Handle mh{mpg123_new(nullptr, &code)};
  if (!mh.h) {
    *error = std::string("MP3 decoder unavailable: ") + mpg123_plain_strerror(code);
    return false;
  }
  mpg123_param(mh.h, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0);
  // Float output at whatever rate and channel count the stream has.
  mpg123_format_none(mh.h);
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i)
    mpg123_format(mh.h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

  if (mpg123_open_feed(mh.h) != MPG123_OK) {
    *error = std::string("MP3 decoder: ") + mpg123_strerror(mh.h);
    return false;
  }
  if (mpg123_feed(mh.h, bytes.data(), bytes.size()) != MPG123_OK) {
    *error = std::string("damaged MP3: ") + mpg123_strerror(mh.h);
    return false;
  }

  long rate = 0;
  int channels = 0;
  int encoding = 0;
  std::vector<unsigned char> buffer(size_t(1) << 16);
  for (;;) {
    size_t done = 0;
    int r = mpg123_read(mh.h, buffer.data(), buffer.size(), &done);
    if (r == MPG123_NEW_FORMAT) {
      mpg123_getformat(mh.h, &rate, &channels, &encoding);
      if (encoding != MPG123_ENC_FLOAT_32 || channels <= 0 || rate <= 0) {
        *error = "MP3 decoder: unexpected output format";
        return false;
      }
    }
    if (done > 0) {
      if (channels <= 0) {
        *error = "damaged MP3: audio before a format";
        return false;
      }
      size_t count = done / sizeof(float);
      size_t old = out->samples.size();
      if ((old + count) / size_t(channels) > size_t(kMaxDecodedFrames)) {
        *error = "MP3 too long";
        return false;
      }
      out->samples.resize(old + count);
      std::memcpy(out->samples.data() + old, buffer.data(), count * sizeof(float));
    }
    if (r == MPG123_OK || r == MPG123_NEW_FORMAT) continue;
    if (r == MPG123_NEED_MORE || r == MPG123_DONE) break;  // the whole file was fed: its end
    *error = std::string("damaged MP3: ") + mpg123_strerror(mh.h);
    return false;
  }
  if (channels <= 0 || out->samples.empty()) {
    *error = "damaged MP3: no audio frames";
    return false;
  }
  out->samples.resize(out->samples.size() - out->samples.size() % size_t(channels));
  out->channels = channels;
  out->frequency = static_cast<int>(rate);
  return true;
}

}  // namespace engine::audio
