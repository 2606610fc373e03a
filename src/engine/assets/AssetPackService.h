#pragma once
// AssetPackService: asset packs, i.e. bundle files the app gets after it is
// installed, per world.
//
// Delivery modes:
//   - InstallTime: shipped with the app in the configured folder and read
//     in place; always "downloaded", never copied.
//   - FastFollow: downloaded without being asked, as soon as the pack is
//     registered and the network allows it; RetrievePack then opens it.
//   - OnDemand (also every pack never registered): downloaded when asked for.
//
// Source: a folder holding "<name>.bundle" files (what a store's download
// service stands for locally) or a base URL serving "<base>/<name>.bundle".
// Packs arrive in AppPaths::persistentDataPath()/"packs" through an atomic
// write (folder copy) or WebRequest::Download, so a pack file is whole or
// absent, never partial.
//
// Network rules: a pack that must be fetched waits in WaitingForWifi while
// Wi-Fi is off and cellular data is not allowed. RequestCellularDataConfirmation
// asks the player (locally: gives the configured answer on the next frame);
// a yes allows cellular data and waiting requests go on.
//
// A request moves Pending -> [WaitingForWifi] -> Downloading -> Retrieving ->
// Completed, or ends Failed (with an error code) or Cancelled. It never
// completes inside the call that made it. progress() is 0..0.9 while
// downloading and 1 once completed. One request per pack is in flight: a
// second RetrievePack for it gives the same request. A completed pack's
// bundle stays open; retrieving it again gives the same bundle while loaded.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/World.h"

namespace engine {

class WebRequest;

enum class AssetPackDelivery { InstallTime, FastFollow, OnDemand };
enum class AssetPackStatus { Pending, WaitingForWifi, Downloading, Retrieving, Completed, Failed, Cancelled };
enum class AssetPackError {
  None,
  NotFound,             // no such pack at the source
  NetworkError,         // connection failure or an unexpected HTTP status
  Cancelled,
  InsufficientStorage,  // not enough free space for the pack
  InvalidBundle,        // the pack arrived but is not a readable bundle
  InvalidRequest,       // a bad pack name, or no source configured
};

const char* ToString(AssetPackStatus status);
const char* ToString(AssetPackError error);

struct AssetPackConfig {
  std::filesystem::path folder{};  // holds "<name>.bundle"; used when set
  std::string baseUrl{};           // else "<baseUrl>/<name>.bundle"
  // What follows a pack's name in its file name, at the source and in the
  // packs folder; "" for packs stored under their bare name.
  std::string fileExtension = ".bundle";
  bool wifiAvailable = true;
  bool cellularAllowed = false;
  // Free space to check packs against; unset: not checked (a full disk
  // still fails the write and reports InsufficientStorage).
  std::optional<uint64_t> freeStorageBytes{};
};

class AssetPackRequest : public AsyncOperation {
 public:
  const std::string& packName() const { return name_; }
  AssetPackStatus status() const { return status_; }
  AssetPackError error() const { return error_; }
  const std::string& errorMessage() const { return message_; }
  uint64_t bytesDownloaded() const { return bytesDownloaded_; }
  // The opened pack once Completed (null for a fast-follow download nobody asked to open).
  std::shared_ptr<AssetBundle> assetBundle() const { return bundle_; }
  // Ends the request as Cancelled at once; a download in flight is stopped
  // and leaves no file. No effect once done.
  void Cancel();

 private:
  friend class AssetPackService;
  explicit AssetPackRequest(std::string name) : name_(std::move(name)) {}

  std::string name_;
  AssetPackStatus status_ = AssetPackStatus::Pending;
  AssetPackError error_ = AssetPackError::None;
  std::string message_;
  uint64_t bytesDownloaded_ = 0;
  std::shared_ptr<AssetBundle> bundle_;

  // Service bookkeeping.
  bool open_ = true;  // open the bundle once downloaded
  std::shared_ptr<WebRequest> download_;
  std::shared_ptr<AssetBundleCreateRequest> opening_;
  std::shared_ptr<std::atomic<bool>> copyCancelled_;
};

class CellularDataConfirmation : public AsyncOperation {
 public:
  bool allowed() const { return allowed_; }

 private:
  friend class AssetPackService;
  bool allowed_ = false;
};

class AssetPackService : public WorldService {
 public:
  static constexpr int kFrameOrder = 200;  // after web requests are polled

  explicit AssetPackService(World& world);
  ~AssetPackService() override;
  static AssetPackService& Get();  // the current world's; throws without one

  void Configure(AssetPackConfig config);
  const AssetPackConfig& config() const { return config_; }
  void SetWifiAvailable(bool available) { config_.wifiAvailable = available; }
  void SetCellularAllowed(bool allowed) { config_.cellularAllowed = allowed; }
  // What the next cellular confirmations answer (the player's choice; false by default).
  void SetCellularConfirmationAnswer(bool allow) { confirmationAnswer_ = allow; }

  // Unregistered packs are on-demand. Registering a fast-follow pack starts its download.
  void RegisterPack(std::string name, AssetPackDelivery delivery);
  AssetPackDelivery delivery(std::string_view name) const;

  bool IsPackDownloaded(std::string_view name) const;
  // Where the pack's file is (or would be) read from.
  std::filesystem::path PackLocation(std::string_view name) const;
  std::filesystem::path packsFolder() const;

  std::shared_ptr<AssetPackRequest> RetrievePack(std::string_view name);
  std::shared_ptr<CellularDataConfirmation> RequestCellularDataConfirmation();
  // Deletes a downloaded pack (not install-time ones); false if there was none.
  bool RemovePack(std::string_view name);
  // Start-up: removes the temporaries that pack writes killed mid-way left in
  // the packs folder; the number removed.
  size_t RemoveStaleTemporaries() const;

  // Letters, digits, '-', '_' and inner '.'; at most 64 characters.
  static bool IsValidPackName(std::string_view name);

 private:
  std::shared_ptr<AssetPackRequest> Start(std::string_view name, bool open);
  void OnFrame();
  void Advance(AssetPackRequest& r);
  void BeginDownload(AssetPackRequest& r);
  void BeginOpen(AssetPackRequest& r);
  void Fail(AssetPackRequest& r, AssetPackError error, std::string message);
  void Finish(AssetPackRequest& r);
  bool NetworkAllowed() const { return config_.wifiAvailable || config_.cellularAllowed; }
  std::filesystem::path SourcePath(std::string_view name) const;
  std::string SourceUrl(std::string_view name) const;

  World& world_;
  Subscription hook_;
  AssetPackConfig config_;
  bool confirmationAnswer_ = false;
  std::map<std::string, AssetPackDelivery, std::less<>> deliveries_;
  std::map<std::string, std::shared_ptr<AssetPackRequest>, std::less<>> inFlight_;
  std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> opened_;
};

}  // namespace engine
