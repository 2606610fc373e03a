#include "util/RemotePicture.h"

#include "app/GameConstants.h"
#include "engine/assets/AssetWorker.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

std::atomic<std::thread::id> RemotePicture::lastDecodeThread;

namespace {

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { RemotePicture::lastDecodeThread = std::thread::id(); });
  return true;
}();

// Runs on the asset worker: no engine object is touched here.
void Decode(const std::vector<uint8_t>& body, bool encodePng, RemotePicture::Decoded& result) {
  RemotePicture::lastDecodeThread = std::this_thread::get_id();
  std::string why;
  result.texture = engine::Texture2D::LoadImage(body, &why);
  if (!result.texture) {
    result.failure = "the answer is not an image (" + why + ")";
    return;
  }
  if (!encodePng) return;
  result.png = result.texture->EncodeToPNG();
  result.texture.reset();  // a caller that stores the file keeps no pixels
}

}  // namespace

std::shared_ptr<engine::WebRequest> RemotePicture::Request(const std::string& url, std::string_view what) {
  if (!engine::WebRequest::IsWebAddress(url)) {
    engine::Log::Warning(std::string(what) + ": " + engine::WebRequest::kNotWebAddress + " (" +
                         engine::RedactUrl(url) + ")");
    return nullptr;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  // Redirects stay on (content delivery networks send them); the engine
  // follows only http and https ones, and the limit holds for the final answer.
  request->SetMaxBodyBytes(GameConstants::MAXIMGBYTES);
  request->SetLowSpeedWindowSeconds(GameConstants::LOWSPDSEC);
  return request;
}

std::shared_ptr<bool> RemotePicture::DecodeOnWorker(std::vector<uint8_t> body, bool encodePng,
                                                    std::shared_ptr<Decoded> result) {
  engine::World& world = *engine::World::Current();
  auto finished = std::make_shared<bool>(false);
  world.Service<engine::AssetWorker>().Run(
      [result, finished, encodePng, body = std::move(body), epoch = world.epoch()] {
        Decode(body, encodePng, *result);
        engine::AssetWorker::PostToWorld(epoch, [finished] { *finished = true; });
      });
  return finished;
}
