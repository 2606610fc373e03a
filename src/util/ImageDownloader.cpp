#include "util/ImageDownloader.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"
#include "engine/store/KeptDataFiles.h"
#include "util/DataFilePath.h"
#include "util/DownloadFailure.h"
#include "util/RemotePicture.h"

namespace {

// The data files this cache keeps for the chart and song-data readers ("/<id>.json").
const bool kKept = engine::KeptDataFiles::Declare({"*.json"});

// Carries the routine of one download; its object lives only as long as it.
class DownloadHost : public engine::Component {
  ENGINE_COMPONENT(DownloadHost)
};

std::string FailureText(const engine::WebRequest& request) {
  if (!request.error().empty()) return request.error();
  return "HTTP " + std::to_string(request.responseCode());
}

// What an answer becomes: the bytes to store (none: no file is written), or
// why it cannot be stored.
struct Prepared {
  std::optional<std::vector<uint8_t>> bytes;
  std::string failure;
};

Prepared PrepareJson(const std::vector<uint8_t>& body) {
  // An empty answer or an HTML page sent with 200 must not replace good data.
  if (body.empty()) return {std::nullopt, std::string(DownloadFailure::kNotValid) + " (empty answer)"};
  const engine::JsonResult parsed =
      engine::ParseAnswer(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
  if (!parsed) return {std::nullopt, std::string(DownloadFailure::kNotValid) + " (not JSON: " + parsed.error + ")"};
  return {body, {}};
}

void Store(const std::string& url, const std::string& path, const Prepared& prepared,
           const ImageDownloader::Callback& callback) {
  if (!prepared.failure.empty()) {
    engine::Log::Error("Download failed: " + prepared.failure + " (" + engine::RedactUrl(url) + ")");
    return;
  }
  engine::Log::Info("Download 100%, save image to disc ...");
  if (prepared.bytes) {
    std::string why;
    if (!engine::WriteFileAtomic(path, *prepared.bytes, &why)) {
      engine::Log::Error("Download failed: cannot write " + path + ": " + why);
      return;
    }
  }
  if (callback) callback(true);
  engine::Log::Info("Downloaded finish" + path);
}

// Read failures are ordinary: a missing cache file is the usual case.
void LogReadFailure(const std::string& path) {
  engine::Log::Info((engine::FileExists(path) ? "Could not read file \"" : "Could not find file \"") + path + "\"");
}

engine::Routine RunDownload(std::shared_ptr<engine::WebRequest> request, std::string path, std::string type,
                            ImageDownloader::Callback callback, engine::Ref<engine::GameObject> host) {
  co_await request;
  auto prepared = std::make_shared<Prepared>();
  auto picture = std::make_shared<RemotePicture::Decoded>();
  std::shared_ptr<bool> decoded;
  if (request->isConnectionError() || request->responseCode() >= 400) {
    prepared->failure = FailureText(*request);
  } else if (type == "json") {
    *prepared = PrepareJson(request->bytes());
  } else if (type == "image") {
    decoded = RemotePicture::DecodeOnWorker(request->bytes(), /*encodePng=*/true, picture);
  }
  // Polled frame by frame: a WaitUntil whose predicate held the flag, awaited
  // in a branch, had that predicate destroyed twice by the compiler's
  // coroutine code (the sanitizer build caught it).
  while (decoded && !*decoded) co_await engine::NextFrame{};
  if (decoded) {
    *prepared = picture->failure.empty() ? Prepared{std::move(picture->png), {}} : Prepared{std::nullopt, picture->failure};
  }
  // Destroy is deferred to the end of the frame, so the host goes first and
  // even a callback that throws cannot leave it behind.
  if (engine::GameObject* go = host.get()) engine::Destroy(go);
  Store(request->url(), path, *prepared, callback);
}

}  // namespace

std::shared_ptr<engine::WebRequest> ImageDownloader::download(const std::string& url, const std::string& imagePath,
                                                              const std::string& type, Callback callback,
                                                              bool /*unused*/) {
  std::optional<std::string> path = DataFilePath::Resolve(imagePath);
  if (!path) return nullptr;
  engine::Log::Info("Downloading...");
  engine::Log::Info("URL :: " + engine::RedactUrl(url));
  std::shared_ptr<engine::WebRequest> request = RemotePicture::Request(url, "ImageDownloader");
  if (!request) return nullptr;

  engine::GameObject* host = engine::GameObject::New("ImageDownloader");
  engine::DontDestroyOnLoad(host);
  auto* runner = host->AddComponent<DownloadHost>();
  runner->StartCoroutine(RunDownload(request, *path, type, std::move(callback), engine::Ref<engine::GameObject>(host)));
  return request;
}

std::shared_ptr<engine::Sprite> ImageDownloader::loadSprite(std::string_view name) {
  std::optional<std::string> path = DataFilePath::Resolve(name);
  if (!path) return nullptr;
  std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(*path);
  if (!bytes) {
    LogReadFailure(*path);
    return nullptr;
  }
  if (bytes->empty()) return nullptr;
  std::string why;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadImage(*bytes, &why);
  if (!texture) {
    engine::Log::Error("Could not decode image \"" + *path + "\": " + why);
    return nullptr;
  }
  const engine::Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100);
}

std::string ImageDownloader::loadText(std::string_view name) {
  std::optional<std::string> path = DataFilePath::Resolve(name);
  if (!path) return "";
  std::optional<std::string> text = engine::ReadFileText(*path);
  if (!text) {
    LogReadFailure(*path);
    return "";
  }
  return std::move(*text);
}

bool ImageDownloader::writeText(std::string_view name, std::string_view text) {
  std::optional<std::string> path = DataFilePath::Resolve(name);
  if (!path) return false;
  std::string why;
  if (!engine::WriteTextAtomic(*path, text, &why)) {
    engine::Log::Error("Could not write file \"" + *path + "\": " + why);
    return false;
  }
  return true;
}

bool ImageDownloader::isFileExist(std::string_view name) {
  std::optional<std::string> path = DataFilePath::Resolve(name);
  return path && engine::FileExists(*path);
}

size_t ImageDownloader::RemoveStaleTemporaries() {
  return engine::RemoveStaleTemporaries(engine::AppPaths::persistentDataPath(), [](std::string_view target) {
    return target.ends_with(".json") && DataFilePath::IsSafeName(target);
  });
}
