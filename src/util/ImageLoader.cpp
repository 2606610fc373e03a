/*
 * Runs each load as a coroutine that waits for the request, then for the worker's decoding, and at
 * the end either shows the picture or hides the object.
 */
#include "util/ImageLoader.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "util/RemotePicture.h"

void ImageLoader::LoadFromUrlWithoutCache(const std::string& imageUrl) {
  if (imageUrl.empty()) {
    Hide();
    return;
  }
  StartCoroutine(Download(engine::Ref<ImageLoader>(this), imageUrl));
}

engine::Routine ImageLoader::Download(engine::Ref<ImageLoader> self, std::string imageUrl) {
  std::shared_ptr<engine::WebRequest> request = RemotePicture::Request(imageUrl, "ImageLoader");
  if (!request) {
    self->Hide();
    co_return;
  }
  co_await request;
  // The component may have been destroyed during the wait, so self is tested before it is used
  // again.
  if (!self) co_return;
  if (request->isConnectionError()) {
    engine::Log::Info(request->error());
    self->Hide();
    co_return;
  }
  auto picture = std::make_shared<RemotePicture::Decoded>();
  std::shared_ptr<bool> decoded = RemotePicture::DecodeOnWorker(request->bytes(), /*encodePng=*/false, picture);
  while (!*decoded) co_await engine::NextFrame{};
  // Decoding can take several frames, so the reference is looked up afresh; no wait follows, so
  // the pointer serves to the end.
  ImageLoader* loader = self.get();
  if (!loader) co_return;
  if (!picture->texture) {
    engine::Log::Info("Download " + engine::RedactUrl(imageUrl) + " gave no image (status " +
                      std::to_string(request->responseCode()) + "): " + picture->failure);
    loader->Hide();
    co_return;
  }
  engine::Log::Info("Download " + engine::RedactUrl(imageUrl) + " succes");
  picture->texture->Apply();
  loader->gameObject()->SetActive(true);
  if (engine::RawImage* image = loader->rawImage.get()) image->texture = std::move(picture->texture);
}

void ImageLoader::Hide() {
  // Deactivating the object also stops its routines, so Download does nothing more after calling
  // this.
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}
