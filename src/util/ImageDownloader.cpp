#include "util/ImageDownloader.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"
#include "engine/store/KeptDataFiles.h"
#include "online/DownloadCheck.h"
#include "util/DataFilePath.h"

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

// The bytes to store for `type`, or nothing when no file is written. Sets
// `failure` when the answer cannot be stored as that type.
std::optional<std::vector<uint8_t>> BytesToStore(const engine::WebRequest& request, const std::string& type,
                                                 std::string& failure) {
  if (type == "json") {
    // An empty answer or an HTML page sent with 200 must not replace good data.
    const engine::JsonResult parsed = engine::ParseJson(request.text());
    if (request.bytes().empty() || !parsed) {
      failure = std::string(DownloadCheck::kNotValid) +
                (request.bytes().empty() ? " (empty answer)" : " (not JSON: " + parsed.error + ")");
      return std::nullopt;
    }
    return request.bytes();
  }
  if (type != "image") return std::nullopt;
  std::string why;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadImage(request.bytes(), &why);
  if (!texture) {
    failure = "the answer is not an image (" + why + ")";
    return std::nullopt;
  }
  return texture->EncodeToPNG();
}

void Store(const engine::WebRequest& request, const std::string& path, const std::string& type,
           const ImageDownloader::Callback& callback) {
  const std::string where = " (" + engine::RedactUrl(request.url()) + ")";
  if (request.isConnectionError() || request.responseCode() >= 400) {
    engine::Log::Error("Download failed: " + FailureText(request) + where);
    return;
  }
  std::string failure;
  std::optional<std::vector<uint8_t>> bytes = BytesToStore(request, type, failure);
  if (!failure.empty()) {
    engine::Log::Error("Download failed: " + failure + where);
    return;
  }
  engine::Log::Info("Download 100%, save image to disc ...");
  if (bytes) {
    std::string why;
    if (!engine::WriteFileAtomic(path, *bytes, &why)) {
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
  // Destroy is deferred to the end of the frame, so the host goes first and
  // even a callback that throws cannot leave it behind.
  if (engine::GameObject* go = host.get()) engine::Destroy(go);
  Store(*request, path, type, callback);
}

}  // namespace

std::shared_ptr<engine::WebRequest> ImageDownloader::download(const std::string& url, const std::string& imagePath,
                                                              const std::string& type, Callback callback,
                                                              bool /*unused*/) {
  std::optional<std::string> path = DataFilePath::Resolve(imagePath);
  if (!path) return nullptr;
  engine::Log::Info("Downloading...");
  engine::Log::Info("URL :: " + engine::RedactUrl(url));
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);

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
