#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipLoadOperation.h"
#include "engine/audio/AudioDecodeWorker.h"
#include "engine/audio/AudioDecoders.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Larger files are refused before reading, as no sound the game ships comes near.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(1) << 30;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = "cannot open file";
    return false;
  }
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
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), std::streamsize(size))) {
    *error = "cannot read file";
    return false;
  }
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data.size() / size_t(channels))),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency,
                                             std::span<const float> data) {
  if (samples <= 0 || channels < 1 || channels > 8 || frequency < 1000 || frequency > 384000) {
    Log::Error("AudioClip.Create: " + name + ": needs samples > 0, 1..8 channels and 1000..384000 Hz");
    return nullptr;
  }
  std::vector<float> pcm(size_t(samples) * size_t(channels), 0.0f);
  std::copy_n(data.begin(), std::min(data.size(), pcm.size()), pcm.begin());
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, std::move(pcm)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string name, std::string* error) {
  audio::DecodedAudio decoded;
  std::string why;
  if (!audio::DecodeAudio(bytes, &decoded, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  if (decoded.samples.size() / size_t(decoded.channels) > size_t(INT32_MAX)) {
    if (error) *error = "too long";
    return nullptr;
  }
  if (error) error->clear();
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), decoded.channels, decoded.frequency, std::move(decoded.samples)));
}

std::shared_ptr<AudioClip> AudioClip::DecodeFile(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadFileBytes(path, &bytes, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  return Decode(bytes, std::filesystem::path(path).stem().string(), error);
}

std::shared_ptr<AudioClip> AudioClip::DecodeMemory(std::span<const uint8_t> bytes, std::string name,
                                                   std::string* error) {
  return Decode(bytes, std::move(name), error);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path, std::string* error) {
  std::string why;
  auto clip = DecodeFile(path, &why);
  if (!clip) Log::Error("AudioClip: " + path + ": " + why);
  if (error) *error = why;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const uint8_t> bytes, std::string nameHint,
                                                     std::string* error) {
  std::string why;
  std::string label = nameHint;
  auto clip = Decode(bytes, std::move(nameHint), &why);
  if (!clip) Log::Error("AudioClip: " + label + ": " + why);
  if (error) *error = why;
  return clip;
}

std::shared_ptr<AudioClipLoadOperation> AudioClip::LoadAsync(std::string path) {
  auto operation = std::make_shared<AudioClipLoadOperation>(std::move(path));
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
  auto operation = std::make_shared<AudioClipLoadOperation>(std::move(nameHint), std::move(bytes));
  if (World* world = World::Current()) {
    world->Service<AudioDecodeWorker>().Enqueue(operation);
  } else {
    std::string error;
    std::vector<uint8_t> data = operation->TakeBytes();
    auto clip = Decode(data, operation->path(), &error);
    operation->Finish(std::move(clip), std::move(error));
  }
  return operation;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples >= samples_) return false;
  const size_t total = data_.size();
  size_t want = out.size() - out.size() % size_t(channels_);
  size_t from = size_t(offsetSamples) * size_t(channels_);
  for (size_t written = 0; written < want;) {
    size_t n = std::min(want - written, total - from);
    std::copy_n(data_.begin() + std::ptrdiff_t(from), n, out.begin() + std::ptrdiff_t(written));
    written += n;
    from = 0;
  }
  return true;
}

}  // namespace engine
