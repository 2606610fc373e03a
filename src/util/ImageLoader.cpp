#include "util/ImageLoader.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

void ImageLoader::LoadFromUrlWithoutCache(const std::string& imageUrl) {
  if (imageUrl.empty()) {
    Hide();
    return;
  }
  StartCoroutine(Download(engine::Ref<ImageLoader>(this), imageUrl));
}

engine::Routine ImageLoader::Download(engine::Ref<ImageLoader> self, std::string imageUrl) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(imageUrl);
  co_await request;
  ImageLoader* loader = self.get();
  if (!loader) co_return;
  if (request->isConnectionError()) {
    engine::Log::Info(request->error());
    loader->Hide();
    co_return;
  }
  std::string why;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadImage(request->bytes(), &why);
  if (!texture) {
    engine::Log::Info("Download " + engine::RedactUrl(imageUrl) + " gave no image (status " +
                      std::to_string(request->responseCode()) + "): " + why);
    loader->Hide();
    co_return;
  }
  engine::Log::Info("Download " + engine::RedactUrl(imageUrl) + " succes");
  texture->Apply();
  loader->gameObject()->SetActive(true);
  if (engine::RawImage* image = loader->rawImage.get()) image->texture = std::move(texture);
}

void ImageLoader::Hide() {
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}
