/*
 * Every load path here ends in Decode, which probes the bytes and then either keeps them encoded
 * for streaming or unpacks them to floats. DecodeFile and DecodeMemory are the silent routes that
 * the worker uses, while LoadFromFile and LoadFromMemory add the log line on failure. The async
 * loaders queue an operation on the current world's worker, or run the same decode on the spot
 * when there is no world. GetData reads both kinds of clip through a ClipReader, so callers need
 * not know how a clip is stored.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipLoadOperation.h"
#include "engine/audio/AudioDecodeWorker.h"
#include "engine/audio/AudioDecoders.h"
#include "engine/audio/ClipReader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Larger files are refused before reading, as no sound the game ships comes near.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(1) << 30;

// Both out-pointers must be non-null. An empty file succeeds with no bytes and is left for
// ProbeAudio to reject as "empty file".
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = "cannot open file";
    return false;
  }
  // Checked before the resize below, so an oversized file costs no allocation; a file of exactly 1
  // GiB still passes.
  if (size > kMaxFileBytes) {
    *error = "file too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open file";
    return false;
  }
  bytes->resize(size_t(size));
  // The size was taken before the file was opened, so a file that has shrunk since then ends the
  // read early, sets the stream's fail bit and is reported here. The size test keeps an empty
  // vector's data pointer out of the read.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), std::streamsize(size))) {
    *error = "cannot read file";
    return false;
  }
  return true;
}

}  // namespace

// Members initialise in declaration order, so samples_ takes its count from `data` before data_
// moves it away. The channel count must not be zero, because it divides here.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data.size() / size_t(channels))),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency,
                                             std::span<const float> data) {
  // These limits also protect the constructor's division by the channel count.
  if (samples <= 0 || channels < 1 || channels > 8 || frequency < 1000 || frequency > 384000) {
    Log::Error("AudioClip.Create: " + name + ": needs samples > 0, 1..8 channels and 1000..384000 Hz");
    return nullptr;
  }
  std::vector<float> pcm(size_t(samples) * size_t(channels), 0.0f);
  // Copies the shorter of the two lengths: with 4 stereo frames (8 floats) and 5 floats given, the
  // last 3 stay at the 0.0f fill, and floats beyond the eighth would be ignored.
  std::copy_n(data.begin(), std::min(data.size(), pcm.size()), pcm.begin());
  // The constructors are private, so std::make_shared could not call them.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, std::move(pcm)));
}

// Needs an already probed file, since the shape is copied straight from it. encoded_ is declared
// last, so the pointer is moved only after the other members have read through it.
AudioClip::AudioClip(std::string name, std::shared_ptr<const audio::EncodedAudio> encoded)
    : name_(std::move(name)),
      channels_(encoded->channels),
      frequency_(encoded->frequency),
      samples_(static_cast<int>(encoded->frames)),
      encoded_(std::move(encoded)) {}

// `error` may be null here, so the audio functions, which write through their pointer unchecked,
// get the local `why` instead.
std::shared_ptr<AudioClip> AudioClip::Decode(std::vector<uint8_t> bytes, std::string name, std::string* error) {
  auto encoded = std::make_shared<audio::EncodedAudio>();
  std::string why;
  if (!audio::ProbeAudio(std::move(bytes), encoded.get(), &why)) {
    if (error) *error = why;
    return nullptr;
  }
  // samples_ is an int, so the frame count has to fit before the streaming constructor narrows it.
  if (encoded->frames > int64_t(INT32_MAX)) {
    if (error) *error = "too long";
    return nullptr;
  }
  if (error) error->clear();
  // Exactly eight seconds is still decoded whole: at 48,000 Hz, 384,000 frames are unpacked and
  // 384,001 are streamed. A streamed clip returns without decoding a frame, so damage that the
  // probe did not notice is not reported here.
  if (double(encoded->frames) / encoded->frequency > kStreamAboveSeconds)
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(encoded)));
  std::vector<float> samples;
  if (!audio::DecodeWhole(*encoded, &samples, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  // The length comes from the floats decoded rather than from the probed count, so a file cut
  // short gives a shorter clip instead of one padded with silence.
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), encoded->channels, encoded->frequency, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::DecodeFile(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadFileBytes(path, &bytes, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  return Decode(std::move(bytes), std::filesystem::path(path).stem().string(), error);
}

std::shared_ptr<AudioClip> AudioClip::DecodeMemory(std::vector<uint8_t> bytes, std::string name,
                                                   std::string* error) {
  return Decode(std::move(bytes), std::move(name), error);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path, std::string* error) {
  std::string why;
  auto clip = DecodeFile(path, &why);
  if (!clip) Log::Error("AudioClip: " + path + ": " + why);
  // On success `why` is empty, so a caller's old error text is cleared.
  if (error) *error = why;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const uint8_t> bytes, std::string nameHint,
                                                     std::string* error) {
  std::string why;
  // nameHint is moved into Decode, so the log line needs its own copy.
  std::string label = nameHint;
  auto clip = Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::move(nameHint), &why);
  if (!clip) Log::Error("AudioClip: " + label + ": " + why);
  if (error) *error = why;
  return clip;
}

std::shared_ptr<AudioClipLoadOperation> AudioClip::LoadAsync(std::string path) {
  auto operation = std::make_shared<AudioClipLoadOperation>(std::move(path));
  // Either way the caller gets an operation that Finish completes, and Finish logs a failure,
  // which is why the silent DecodeFile is used.
  if (World* world = World::Current()) {
    world->Service<AudioDecodeWorker>().Enqueue(operation);
  } else {
    std::string error;
    auto clip = DecodeFile(operation->path(), &error);
    operation->Finish(std::move(clip), std::move(error));
  }
  return operation;
}

std::shared_ptr<AudioClipLoadOperation> AudioClip::LoadFromMemoryAsync(std::vector<uint8_t> bytes,
                                                                      std::string nameHint) {
  // This constructor marks the operation as coming from memory, which makes the worker decode its
  // bytes instead of opening path() as a file.
  auto operation = std::make_shared<AudioClipLoadOperation>(std::move(nameHint), std::move(bytes));
  if (World* world = World::Current()) {
    world->Service<AudioDecodeWorker>().Enqueue(operation);
  } else {
    std::string error;
    auto clip = Decode(operation->TakeBytes(), operation->path(), &error);
    operation->Finish(std::move(clip), std::move(error));
  }
  return operation;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples >= samples_) return false;
  const size_t stride = size_t(channels_);
  // Rounds down to whole frames: 7 floats for a stereo clip ask for 3 frames, and the last float
  // is left untouched.
  const size_t want = out.size() / stride;
  audio::ClipReader reader(*this);
  int64_t from = offsetSamples;
  for (size_t written = 0; written < want;) {
    // Each pass stops at the nearest of three limits: the frames still wanted, the end of the clip
    // and the reader's window. For a 10-frame clip read from frame 8 with 5 wanted, the first pass
    // copies 2 frames, `from` wraps to 0, and the second copies 3.
    const int64_t n = std::min<int64_t>(int64_t(want - written), std::min<int64_t>(samples_ - from,
                                                                                  audio::ClipReader::kWindowFrames));
    const audio::ClipReader::View view = reader.Read(from, n);
    // The view may begin before the frame asked for, so the copy skips the frames between
    // view.first and `from`.
    std::copy_n(view.data + size_t(from - view.first) * stride, size_t(n) * stride,
                out.begin() + std::ptrdiff_t(written * stride));
    written += size_t(n);
    from += n;
    if (from >= samples_) from = 0;
  }
  return true;
}

}  // namespace engine
