/*
 * Creates the backend clients on demand and keeps them for as long as the surviving component
 * lives. Awake settles which instance survives before it clears the temporary downloads; each
 * accessor then makes its client on first use with this component as host.
 */
#include "online/ApplicationClient.h"

#include <filesystem>
#include <system_error>

#include "catalogue/FileDownloader.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/store/AppPaths.h"
#include "engine/store/KeptDataFiles.h"
#include "online/AdsBannerService.h"
#include "online/CachedFileDownloader.h"
#include "online/SupporterClient.h"
#include "online/leaderboards/LeaderboardService.h"

namespace {
// Done by a static initializer, so the folder is declared without needing an instance of the
// component.
const bool kKept = engine::KeptDataFiles::Declare({ApplicationClient::kTemporaryDownloadFolder});
}  // namespace

// Constructors and destructor are defined here because the header only forward-declares the client
// interfaces, and unique_ptr needs the complete types to delete them.
ApplicationClient::ApplicationClient() = default;

// A copy (Instantiate) starts without clients: they belong to their host.
ApplicationClient::ApplicationClient(const ApplicationClient& other) : engine::Component(other) {}

ApplicationClient::~ApplicationClient() = default;

std::string ApplicationClient::TemporaryDownloadFolder() {
  return (engine::AppPaths::persistentDataPath() / kTemporaryDownloadFolder).string();
}

void ApplicationClient::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    // Leaves before the folder is touched: a duplicate that emptied it could delete files the
    // first instance has just downloaded.
    return;
  }
  Instance = engine::Ref<ApplicationClient>(this);
  engine::DontDestroyOnLoad(gameObject());
  std::error_code ec;
  // This overload reports through ec instead of throwing, and a folder that does not exist is no
  // error. A failure is only logged, and the component stays usable.
  std::filesystem::remove_all(TemporaryDownloadFolder(), ec);
  if (ec) engine::Log::Warning("ApplicationClient: could not empty " + TemporaryDownloadFolder() + ": " + ec.message());
}

IAssetClient& ApplicationClient::AssetClient() {
  if (!assetClient_) assetClient_ = std::make_unique<CachedFileDownloader>(this);
  return *assetClient_;
}

IFileDownloaderClient& ApplicationClient::FileDownloaderClient() {
  if (!fileDownloaderClient_) fileDownloaderClient_ = std::make_unique<FileDownloader>(this);
  return *fileDownloaderClient_;
}

ILeaderboardClient& ApplicationClient::LeaderboardClient() {
  if (!leaderboardClient_) leaderboardClient_ = std::make_unique<LeaderboardService>(this);
  return *leaderboardClient_;
}

ISupporterClient& ApplicationClient::SupporterClient() {
  // The leading :: is needed because inside this class the plain name SupporterClient means the
  // accessor itself.
  if (!supporterClient_) supporterClient_ = std::make_unique<::SupporterClient>(this);
  return *supporterClient_;
}

IAdsBannerClient& ApplicationClient::AdsBannerClient() {
  if (!adsBannerClient_) adsBannerClient_ = std::make_unique<AdsBannerService>(this);
  return *adsBannerClient_;
}
