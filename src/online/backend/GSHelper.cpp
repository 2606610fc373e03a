/*
 * Turns three backend questions into JSON bodies, sends them through the shared endpoint and turns
 * each answer into a callback. An RQ method builds the body and hands Send two handlers, one for
 * an answer and one for a failure. The answer handler makes one of the Answer routines, which runs
 * as a coroutine on the helper, waits for AnswerReader to parse the text and then calls back.
 * Catalogue songs end up in GameStatic and a single song's data in a file, in both cases before
 * the callback runs.
 */
#include "online/backend/GSHelper.h"

#include <memory>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "online/AnswerReader.h"
#include "online/backend/GSRestAPI.h"
#include "util/ImageDownloader.h"
#include "util/SafeFileId.h"

namespace {

// The marker counts wherever it stands in the text, even inside valid JSON.
bool IsNoData(std::string_view text) {
  return text.empty() || text.find(GSHelper::kNoFunction) != std::string_view::npos;
}

// The live endpoint, made with the deployment's settings when there is none.
GSRestAPI* Endpoint() {
  if (GSRestAPI* endpoint = GSRestAPI::Instance.get()) return endpoint;
  engine::World::Current()->BuildWithHooksHeld(
      [] { engine::GameObject::New("GSRestAPI")->AddComponent<GSRestAPI>(); });
  // GSRestAPI::Awake sets Instance, so it is read again only after the build; Send still tests the
  // result for null.
  return GSRestAPI::Instance.get();
}

// With the replace handler, invalid UTF-8 in an id becomes U+FFFD, where the library's default
// handler would throw. The indent of -1 keeps the body on one line.
std::string Dump(const nlohmann::ordered_json& body) {
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only the exact text "{}" is caught here; the same object written with a space inside goes on to
// BannerDataList::Read.
std::optional<BannerDataList> ReadBanners(std::string_view answer) {
  if (IsNoData(answer) || answer == "{}") return std::nullopt;
  return BannerDataList::Read(answer, "REST banners");
}

// The answers are read off the frame (AnswerReader): a large one would hold it.

engine::Routine AnswerBanners(std::string answer, std::string gameId, std::string adsId,
                              std::shared_ptr<GSHelper::BannerCallback> done) {
  // Taken now for the log line, because the answer is moved into the reader below.
  const size_t bytes = answer.size();
  // The outer optional is the reader's result slot, filled by the time the wait ends; the inner
  // one is empty when ReadBanners found no banner data.
  auto read = std::make_shared<std::optional<std::optional<BannerDataList>>>();
  co_await AnswerReader::Read<std::optional<BannerDataList>>(std::move(answer), &ReadBanners, read);
  std::optional<BannerDataList> list = std::move(**read);
  // The answer's size and count, never the answer: it may be large.
  const size_t count = list && list->list ? list->list->size() : 0;
  engine::Log::Info("Banner + " + gameId + " - " + adsId + " : " + std::to_string(bytes) + " bytes, " +
                    std::to_string(count) + " banners");
  if (*done) (*done)(std::move(list));
}

engine::Routine AnswerCatalogue(std::string answer, std::shared_ptr<GSHelper::BoolCallback> done) {
  // Tested before the read, so an answer without data costs no parse and no error line.
  if (IsNoData(answer)) {
    if (*done) (*done)(false);
    co_return;
  }
  auto read = std::make_shared<std::optional<GSHelper::Catalogue>>();
  co_await AnswerReader::Read<GSHelper::Catalogue>(std::move(answer), &GSHelper::ReadCatalogue, read);
  const GSHelper::Catalogue& catalogue = **read;
  // Stored before answering, so a caller told "true" finds the songs.
  if (!catalogue.parsed) {
    engine::Log::Error("ALL SONG DATA DOWNLOAD: " + catalogue.error);
    if (*done) (*done)(false);
    co_return;
  }
  if (catalogue.isObject) {
    engine::Log::Info("ALL SONG DATA DOWNLOAD new song count  : " + std::to_string(catalogue.songCount) +
                      " new version " + std::to_string(catalogue.newVersion));
    for (const auto& [songId, entry] : catalogue.songs) GameStatic::setSongInfo(songId, entry);
  }
  if (*done) (*done)(true);
}

engine::Routine AnswerSongData(std::string answer, std::string songId, std::shared_ptr<GSHelper::BoolCallback> done) {
  // Stays false on every path except a successful write, so the single callback at the end covers
  // all outcomes.
  bool stored = false;
  if (!IsNoData(answer)) {
    // Why the answer is no JSON to keep; empty when it is.
    auto why = std::make_shared<std::optional<std::string>>();
    // The answer is passed without std::move because the same text is written to the file below.
    co_await AnswerReader::Read<std::string>(answer, [](std::string_view text) {
      engine::JsonResult parsed = engine::ParseAnswer(text);
      // An empty string is the mark for success, so text that fails to parse needs a reason that
      // is not empty.
      return parsed ? std::string() : parsed.tooDeep ? parsed.error : std::string("the answer is not JSON");
    }, why);
    if ((*why)->empty()) {
      // The text is saved as it was received, not dumped again from the parsed JSON.
      stored = ImageDownloader::writeText(songId + ".json", answer);
    } else {
      engine::Log::Error("Song data " + songId + ": " + **why);
    }
  }
  if (*done) (*done)(stored);
}

}  // namespace

nlohmann::ordered_json GSHelper::GetRequestBaseData() { return nlohmann::ordered_json::object(); }

// Works only on its argument and its result, since AnswerReader runs it off the frame. Errors
// therefore go back as text, and AnswerCatalogue does the logging and storing.
GSHelper::Catalogue GSHelper::ReadCatalogue(std::string_view text) {
  Catalogue catalogue;
  engine::JsonResult parsed = engine::ParseAnswer(text);
  if (!parsed) {
    catalogue.error = parsed.tooDeep ? parsed.error : "the answer is not JSON";
    return catalogue;
  }
  const nlohmann::json& json = parsed.value;
  // Set before the shape checks, so the early returns below still count as a successful parse.
  catalogue.parsed = true;
  if (!json.is_object()) return catalogue;
  catalogue.isObject = true;
  // A missing version, or one that is not an integer, leaves newVersion at 0; 3.0 is a float to
  // the parser and is ignored too.
  if (auto version = json.find("new_version"); version != json.end() && version->is_number_integer())
    catalogue.newVersion = version->get<int>();
  auto songs = json.find("list_songs");
  if (songs == json.end() || !songs->is_array()) return catalogue;
  catalogue.songCount = songs->size();
  catalogue.songs.reserve(songs->size());
  for (const auto& entry : *songs) {
    // Skipped entries still count in songCount: a list of two objects and a number gives songCount
    // 3 and two songs.
    if (!entry.is_object()) continue;
    auto id = entry.find("song_id");
    std::string songId = id != entry.end() && id->is_string() ? id->get<std::string>() : std::string();
    // The entry is serialised again from the parsed value, so its spacing may differ from the
    // answer's.
    catalogue.songs.emplace_back(std::move(songId), engine::DumpJson(entry));
  }
  return catalogue;
}

void GSHelper::RQGetAdsData(std::string gameId, std::string adsId, BannerCallback callback) {
  if (GameConstants::ISCLLAPI < 1) return;
  nlohmann::ordered_json body = GetRequestBaseData();
  body["get_banner_ads"] = true;
  body["gameId"] = gameId;
  body["adsId"] = adsId;
  // Both handlers share this one callback. The move leaves the parameter unusable, so from here on
  // only `shared` may be called.
  auto shared = std::make_shared<BannerCallback>(std::move(callback));
  Send(
      Dump(body),
      [gameId, adsId, shared](std::string answer) { return AnswerBanners(std::move(answer), gameId, adsId, shared); },
      [shared] {
        if (*shared) (*shared)(std::nullopt);
      },
      kBackupObject);
}

void GSHelper::RQGetAllSongData(int version, int id, BoolCallback callback) {
  if (GameConstants::ISCLLAPI < 1) return;
  nlohmann::ordered_json body = GetRequestBaseData();
  body["get_all_song_data"] = true;
  body["version"] = version;
  body["id"] = id;
  // Kept under a name because the answer handler logs the request text again once the answer
  // arrives.
  const std::string text = Dump(body);
  auto shared = std::make_shared<BoolCallback>(std::move(callback));
  Send(
      text,
      [text, shared](std::string answer) {
        engine::Log::Info("ALL SONG DATA DOWNLOAD parrams : " + text);
        // Its size here and its song count once read, never the answer itself.
        engine::Log::Info("ALL SONG DATA DOWNLOAD respons : " + std::to_string(answer.size()) + " bytes");
        return AnswerCatalogue(std::move(answer), shared);
      },
      [shared] {
        if (*shared) (*shared)(false);
      },
      "");
}

void GSHelper::RQGetSongData(std::string songId, BoolCallback callback) {
  if (GameConstants::ISCLLAPI < 1) return;
  // The id becomes a file name; a downloaded catalogue may carry any text.
  if (!SafeFileId::IsSafe(songId)) {
    engine::Log::Warning("Song data: refused a song id that is not a safe file name");
    // Runs before RQGetSongData returns, so the caller must be ready for its callback inside the
    // call.
    if (callback) callback(false);
    return;
  }
  nlohmann::ordered_json body = GetRequestBaseData();
  body["get_song_data"] = true;
  body["song_id"] = songId;
  auto shared = std::make_shared<BoolCallback>(std::move(callback));
  Send(
      Dump(body),
      [songId, shared](std::string answer) { return AnswerSongData(std::move(answer), songId, shared); },
      [shared] {
        if (*shared) (*shared)(false);
      },
      "");
}

void GSHelper::Send(std::string body, AnswerStep onAnswer, std::function<void()> onFail, std::string backupObject) {
  GSRestAPI* endpoint = Endpoint();
  if (!endpoint) {
    onFail();
    return;
  }
  // Only a request with a backup object can go to the backup server.
  if (!backupObject.empty()) endpoint->isUseBackupServer = GameConstants::ISUSEBSER > 0;
  // The request runs on the endpoint's object, which outlives scene changes and so may outlive
  // this helper. The Ref lets the handler notice that; a bare `this` would dangle. With the helper
  // gone, an arriving answer leads to no callback.
  engine::Ref<GSHelper> self(this);
  // GetRequest copies the endpoint's settings during this call, so the backup switch has to be set
  // before it.
  endpoint->GetRequest(
      std::move(body),
      [self, onAnswer = std::move(onAnswer)](const std::string& answer) {
        // The step runs (and logs) even when the helper is gone; its routine then never starts.
        engine::Routine read = onAnswer(answer);
        if (GSHelper* helper = self.get()) helper->StartCoroutine(std::move(read));
      },
      std::move(onFail), std::move(backupObject));
}
