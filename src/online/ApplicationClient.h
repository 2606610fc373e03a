#pragma once
// ApplicationClient: the one access point to the backend clients, a
// component kept for the whole process. Each client is made on the first
// read of its accessor, with this component as the host that runs its
// routines, and kept for the component's life; later reads return the same
// object: the two download clients, the leaderboard, supporter and banner
// clients.
//
// Instance: the first ApplicationClient created (Awake) becomes `Instance`
// and is kept across scene changes; a later one destroys its own object at
// the end of the frame, leaving the first and its clients untouched.
//
// The first instance empties "Cached/tmp/" under the data folder, where
// downloads made without caching are put for the one use they serve.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IAdsBannerClient;
class IAssetClient;
class IFileDownloaderClient;
class ILeaderboardClient;
class ISupporterClient;

class ApplicationClient : public engine::Component {
  ENGINE_COMPONENT(ApplicationClient)

 public:
  static constexpr const char* kTemporaryDownloadFolder = "Cached/tmp";

  static inline engine::Ref<ApplicationClient> Instance;

  ApplicationClient();
  ApplicationClient(const ApplicationClient& other);
  ~ApplicationClient() override;

  void Awake() override;

  IAssetClient& AssetClient();
  IFileDownloaderClient& FileDownloaderClient();
  ILeaderboardClient& LeaderboardClient();
  ISupporterClient& SupporterClient();
  IAdsBannerClient& AdsBannerClient();

  static std::string TemporaryDownloadFolder();

 private:
  std::unique_ptr<IAssetClient> assetClient_;
  std::unique_ptr<IAdsBannerClient> adsBannerClient_;
  std::unique_ptr<IFileDownloaderClient> fileDownloaderClient_;
  std::unique_ptr<ILeaderboardClient> leaderboardClient_;
  std::unique_ptr<ISupporterClient> supporterClient_;
};
