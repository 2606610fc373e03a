/*
 * Fetches asset packs and opens them as bundles, driven by a frame hook. Requests wait in
 * inFlight_ under the pack name, and OnFrame passes each unfinished one to Advance, which switches
 * on its status: find the pack on disk or fetch it, open it if someone wants the bundle, then
 * complete. A pack comes from a local folder, copied on the AssetWorker, or from a web download
 * polled each frame. Opened bundles stay in opened_, so a later retrieval can reuse them.
 */
#include "engine/assets/AssetPackService.h"

#include <stdexcept>

#include "engine/assets/AssetWorker.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr float kDownloadShare = 0.9f;  // progress while downloading runs 0..0.9

bool LooksLikeDiskFull(const std::string& error) {
  return error.find("No space") != std::string::npos || error.find("ENOSPC") != std::string::npos ||
         error.find("quota") != std::string::npos;
}
}  // namespace

const char* ToString(AssetPackStatus status) {
  switch (status) {
    case AssetPackStatus::Pending: return "pending";
    case AssetPackStatus::WaitingForWifi: return "waiting for Wi-Fi";
    case AssetPackStatus::Downloading: return "downloading";
    case AssetPackStatus::Retrieving: return "retrieving";
    case AssetPackStatus::Completed: return "completed";
    case AssetPackStatus::Failed: return "failed";
    case AssetPackStatus::Cancelled: return "cancelled";
  }
  return "unknown";
}

const char* ToString(AssetPackError error) {
  switch (error) {
    case AssetPackError::None: return "none";
    case AssetPackError::NotFound: return "not found";
    case AssetPackError::NetworkError: return "network error";
    case AssetPackError::Cancelled: return "cancelled";
    case AssetPackError::InsufficientStorage: return "insufficient storage";
    case AssetPackError::InvalidBundle: return "invalid bundle";
    case AssetPackError::InvalidRequest: return "invalid request";
  }
  return "unknown";
}

// The fields are final before Complete. The entry stays in inFlight_ until OnFrame sweeps it out,
// and a running copy sees the shared flag.
void AssetPackRequest::Cancel() {
  if (isDone()) return;
  status_ = AssetPackStatus::Cancelled;
  error_ = AssetPackError::Cancelled;
  message_ = "cancelled";
  if (download_) download_->Abort();  // an aborted download leaves no file
  if (copyCancelled_) *copyCancelled_ = true;
  Complete();
}

AssetPackService::AssetPackService(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { OnFrame(); }, kFrameOrder);
}

// The hook's callback uses this, so it is removed before any member is destroyed.
AssetPackService::~AssetPackService() { hook_.reset(); }

AssetPackService& AssetPackService::Get() {
  World* world = World::Current();
  if (!world) throw std::logic_error("AssetPackService used with no current World");
  return world->Service<AssetPackService>();
}

void AssetPackService::Configure(AssetPackConfig config) { config_ = std::move(config); }

// The name becomes a file name and part of a URL, so separators, spaces and runs of dots are
// refused. Length runs from 1 to 64. In "level.2" each character passes; "a..b" stops at the
// second dot, because previous is then a dot.
bool AssetPackService::IsValidPackName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.' || name.back() == '.') return false;
  char previous = 0;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.';
    if (!ok || (c == '.' && previous == '.')) return false;
    previous = c;
  }
  return true;
}

void AssetPackService::RegisterPack(std::string name, AssetPackDelivery delivery) {
  // Stored first, since IsPackDownloaded looks the delivery up to decide which folder to check.
  deliveries_[name] = delivery;
  if (delivery == AssetPackDelivery::FastFollow && IsValidPackName(name) && !IsPackDownloaded(name) &&
      !inFlight_.count(name))
    Start(name, /*open=*/false);
}

AssetPackDelivery AssetPackService::delivery(std::string_view name) const {
  auto it = deliveries_.find(name);
  return it == deliveries_.end() ? AssetPackDelivery::OnDemand : it->second;
}

fs::path AssetPackService::packsFolder() const { return AppPaths::persistentDataPath() / "packs"; }

size_t AssetPackService::RemoveStaleTemporaries() const {
  // The qualified name reaches the free function, which this member hides. The extension is tested
  // before the subtraction, so the length cannot wrap below zero: with ".pak", "level1.pak" leaves
  // "level1" to be checked.
  return engine::RemoveStaleTemporaries(packsFolder(), [&](std::string_view target) {
    const std::string_view extension = config_.fileExtension;
    return target.ends_with(extension) && IsValidPackName(target.substr(0, target.size() - extension.size()));
  });
}

fs::path AssetPackService::SourcePath(std::string_view name) const {
  return config_.folder / (std::string(name) + config_.fileExtension);
}

std::string AssetPackService::SourceUrl(std::string_view name) const {
  std::string base = config_.baseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + WebRequest::Escape(name) + config_.fileExtension;
}

fs::path AssetPackService::PackLocation(std::string_view name) const {
  if (delivery(name) == AssetPackDelivery::InstallTime) return SourcePath(name);
  return packsFolder() / (std::string(name) + config_.fileExtension);
}

bool AssetPackService::IsPackDownloaded(std::string_view name) const {
  if (!IsValidPackName(name)) return false;
  // With no folder set, SourcePath would be a bare relative name and be looked up in the working
  // directory.
  if (delivery(name) == AssetPackDelivery::InstallTime && config_.folder.empty()) return false;
  return FileExists(PackLocation(name));
}

bool AssetPackService::RemovePack(std::string_view name) {
  if (!IsValidPackName(name) || delivery(name) == AssetPackDelivery::InstallTime) return false;
  // The bundle lets go of its archive before the file is deleted. Unload(false) leaves assets the
  // game holds usable.
  if (auto it = opened_.find(name); it != opened_.end()) {
    it->second->Unload(false);
    opened_.erase(it);
  }
  std::error_code ec;
  return fs::remove(PackLocation(name), ec);
}

std::shared_ptr<AssetPackRequest> AssetPackService::RetrievePack(std::string_view name) {
  // A finished request can remain in the map until the next sweep, so it is not handed out again;
  // Start puts a new one in its place.
  if (auto it = inFlight_.find(name); it != inFlight_.end() && !it->second->isDone()) {
    it->second->open_ = true;  // a fast-follow download now has someone waiting for the bundle
    return it->second;
  }
  return Start(name, /*open=*/true);
}

// Only files the request. A bad name or a missing source is reported through it by Advance on a
// later frame, so the caller gets a request back either way.
std::shared_ptr<AssetPackRequest> AssetPackService::Start(std::string_view name, bool open) {
  auto request = std::shared_ptr<AssetPackRequest>(new AssetPackRequest(std::string(name)));
  request->open_ = open;
  inFlight_[std::string(name)] = request;  // advanced from the next frame on
  return request;
}

// The answer is read now but takes effect in the post, together with the completion. A no leaves
// cellularAllowed as it was.
std::shared_ptr<CellularDataConfirmation> AssetPackService::RequestCellularDataConfirmation() {
  auto op = std::make_shared<CellularDataConfirmation>();
  bool answer = confirmationAnswer_;
  Log::Info(std::string("AssetPackService: asked to download over cellular data; answer: ") + (answer ? "yes" : "no"));
  AssetWorker::PostToWorld(world_.epoch(), [this, op, answer] {
    if (answer) config_.cellularAllowed = true;
    op->allowed_ = answer;
    op->Complete();
  });
  return op;
}

void AssetPackService::OnFrame() {
  // Copy: advancing may start requests (and a completion callback may retrieve more).
  auto requests = inFlight_;
  // A callback earlier in this pass may have cancelled a request, hence the test on each turn. The
  // copy also shares ownership, so the reference stays valid if the live map changes.
  for (auto& [name, request] : requests)
    if (!request->isDone()) Advance(*request);
  std::erase_if(inFlight_, [](const auto& entry) { return entry.second->isDone(); });
}

void AssetPackService::Fail(AssetPackRequest& r, AssetPackError error, std::string message) {
  r.status_ = AssetPackStatus::Failed;
  r.error_ = error;
  r.message_ = std::move(message);
  Log::Warning("AssetPackService: pack '" + r.name_ + "' failed (" + ToString(error) + "): " + r.message_);
  r.Complete();
}

void AssetPackService::Finish(AssetPackRequest& r) {
  r.status_ = AssetPackStatus::Completed;
  r.Complete();
}

// Takes one step and returns; work that is still running leaves the status as it is for the next
// frame. Waiting for Wi-Fi shares the Pending case, so the whole check, including the look on
// disk, runs again each frame.
void AssetPackService::Advance(AssetPackRequest& r) {
  switch (r.status_) {
    case AssetPackStatus::Pending:
    case AssetPackStatus::WaitingForWifi: {
      if (!IsValidPackName(r.name_)) return Fail(r, AssetPackError::InvalidRequest, "not a valid pack name");
      // An opened bundle is reused only while it is loaded, as the game may have called Unload on
      // it. A request that needs no bundle goes on to the disk check.
      if (auto it = opened_.find(r.name_); it != opened_.end() && it->second->isLoaded() && r.open_) {
        r.bundle_ = it->second;
        return Finish(r);
      }
      bool installTime = delivery(r.name_) == AssetPackDelivery::InstallTime;
      if (installTime || IsPackDownloaded(r.name_)) {
        // An install-time pack never reaches the download below: it is either in the shipped
        // folder or NotFound.
        if (!IsPackDownloaded(r.name_)) return Fail(r, AssetPackError::NotFound, "not shipped with the app");
        return r.open_ ? BeginOpen(r) : Finish(r);
      }
      if (config_.folder.empty() && config_.baseUrl.empty())
        return Fail(r, AssetPackError::InvalidRequest, "no pack source configured");
      if (!NetworkAllowed()) {
        r.status_ = AssetPackStatus::WaitingForWifi;
        return;
      }
      return BeginDownload(r);
    }
    case AssetPackStatus::Downloading: {
      if (!r.download_) return;  // a folder copy reports back by itself
      WebRequest& d = *r.download_;
      if (!d.isDone()) {
        if (!NetworkAllowed()) {
          // Wi-Fi went away mid-download: stop, and start over once allowed.
          auto stopped = std::move(r.download_);
          stopped->Abort();
          r.status_ = AssetPackStatus::WaitingForWifi;
          r.SetProgress(0);
          return;
        }
        r.bytesDownloaded_ = d.downloadedBytes();
        uint64_t announced = 0;
        // A missing or unreadable length leaves announced at 0, and then the bytes received so far
        // decide. With 100 bytes free, an announced 500 fails at once, a download without the
        // header fails when its count passes 100, and exactly 100 fits.
        try {
          std::string length = d.responseHeader("Content-Length");
          if (!length.empty()) announced = std::stoull(length);
        } catch (const std::exception&) {
        }
        if (config_.freeStorageBytes && std::max(announced, r.bytesDownloaded_) > *config_.freeStorageBytes) {
          auto stopped = std::move(r.download_);
          stopped->Abort();
          return Fail(r, AssetPackError::InsufficientStorage, "the pack does not fit in the free space");
        }
        // Half a download shows as 0.45; the last tenth is left for opening the bundle.
        r.SetProgress(kDownloadShare * d.progress());
        return;
      }
      auto done = std::move(r.download_);
      if (done->isConnectionError()) {
        bool full = LooksLikeDiskFull(done->error());
        return Fail(r, full ? AssetPackError::InsufficientStorage : AssetPackError::NetworkError, done->error());
      }
      if (done->responseCode() == 404) return Fail(r, AssetPackError::NotFound, "the server has no such pack");
      if (done->responseCode() < 200 || done->responseCode() >= 300)
        return Fail(r, AssetPackError::NetworkError, "HTTP status " + std::to_string(done->responseCode()));
      r.bytesDownloaded_ = done->downloadedBytes();
      return r.open_ ? BeginOpen(r) : Finish(r);
    }
    case AssetPackStatus::Retrieving: {
      if (!r.opening_ || !r.opening_->isDone()) return;
      auto bundle = r.opening_->assetBundle();
      // Copied, because error() refers into the operation that the next line lets go.
      std::string error = r.opening_->error();
      r.opening_.reset();
      if (!bundle) {
        // A damaged download is dropped so the next retrieval fetches it again.
        if (delivery(r.name_) != AssetPackDelivery::InstallTime) {
          std::error_code ec;
          fs::remove(PackLocation(r.name_), ec);
        }
        return Fail(r, AssetPackError::InvalidBundle, error);
      }
      // opened_ takes its copy before the move empties bundle.
      opened_[r.name_] = bundle;
      r.bundle_ = std::move(bundle);
      return Finish(r);
    }
    case AssetPackStatus::Completed:
    case AssetPackStatus::Failed:
    case AssetPackStatus::Cancelled:
      return;
  }
}

void AssetPackService::BeginDownload(AssetPackRequest& r) {
  r.status_ = AssetPackStatus::Downloading;
  r.SetProgress(0);
  fs::path target = packsFolder() / (r.name_ + config_.fileExtension);
  if (config_.folder.empty()) {
    r.download_ = WebRequest::Download(SourceUrl(r.name_), target);
    return;
  }
  fs::path source = SourcePath(r.name_);
  std::error_code ec;
  uint64_t size = fs::file_size(source, ec);
  if (ec || !FileExists(source)) return Fail(r, AssetPackError::NotFound, "no " + source.filename().string() + " in the pack folder");
  if (config_.freeStorageBytes && size > *config_.freeStorageBytes)
    return Fail(r, AssetPackError::InsufficientStorage, "the pack does not fit in the free space");

  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  // The flag is shared and atomic: Cancel sets it on the main thread, while the job tests it
  // before the read and again before the write.
  r.copyCancelled_ = cancelled;
  // The job needs an owning handle, not the reference r. The call to at() relies on the request
  // being filed under its own name, as Start does.
  std::shared_ptr<AssetPackRequest> request = inFlight_.at(r.name_);
  uint64_t epoch = world_.epoch();
  world_.Service<AssetWorker>().Run([this, request, source, target, cancelled, epoch] {
    std::string error;
    bool ok = false;
    if (!*cancelled) {
      auto bytes = ReadFileBytes(source);
      if (!bytes) error = "cannot read " + source.string();
      else if (!*cancelled) ok = WriteFileAtomic(target, *bytes, &error);
    }
    // `this` is only touched on the main thread, and only while the world
    // that owns this service is still the current one.
    AssetWorker::PostToWorld(epoch, [this, request, target, ok, error] {
      if (request->isDone()) {  // cancelled meanwhile: the pack must not stay
        std::error_code ec;
        if (ok) fs::remove(target, ec);
        return;
      }
      request->copyCancelled_.reset();
      // A copy that fails for a reason other than space counts as NetworkError, as a failed
      // download does.
      if (!ok) {
        return Fail(*request, LooksLikeDiskFull(error) ? AssetPackError::InsufficientStorage : AssetPackError::NetworkError,
                    error);
      }
      std::error_code ec;
      request->bytesDownloaded_ = fs::file_size(target, ec);
      request->SetProgress(kDownloadShare);
      return request->open_ ? BeginOpen(*request) : Finish(*request);
    });
  });
}

// Also used for a pack already on disk, whose progress then jumps straight to 0.9. Advance polls
// opening_ on the following frames.
void AssetPackService::BeginOpen(AssetPackRequest& r) {
  r.status_ = AssetPackStatus::Retrieving;
  r.SetProgress(kDownloadShare);
  r.opening_ = AssetBundle::LoadFromFileAsync(PackLocation(r.name_));
}

}  // namespace engine
