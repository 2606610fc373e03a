#pragma once
// GSHelper: the game's three questions to the REST backend (GSRestAPI) and
// what their answers become. Every request needs ISCLLAPI >= 1: below it
// nothing is sent and no callback ever runs. With no endpoint in place one
// is made (with the deployment's settings) and the request goes through it.
//
// - RQGetAdsData(gameId, adsId, callback): body {"get_banner_ads": true,
//   "gameId", "adsId"}; backup object "ads_master.json" (the endpoint's
//   isUseBackupServer is set from ISUSEBSER > 0 just before). Logs
//   "Banner + <gameId> - <adsId> : <n> bytes, <m> banners" (the answer is
//   never logged whole); an answer that is "", "{}",
//   contains "No have function" or is not a JSON object gives none, as does
//   a failure; otherwise the BannerDataList.
// - RQGetAllSongData(version, id, callback): body {"get_all_song_data": true,
//   "version", "id"}; logs the answer's size and song count, never the
//   answer. The answer is read before anything is stored or
//   answered: "" or "No have function" answers false, text that is not JSON
//   false with one error line; a JSON object stores each "list_songs" entry
//   that is an object under its "song_id" (GameStatic::setSongInfo, a later
//   entry of the same id winning) and answers true; any other JSON (an
//   array, an object without "list_songs") answers true and stores nothing.
// - RQGetSongData(songId, callback): body {"get_song_data": true, "song_id"}.
//   An id that SafeFileId refuses answers false at once, sending nothing.
//   An answer that is JSON (not containing "No have function") is written
//   atomically as data folder + "/" + id + ".json" and answers true; a
//   failure, other text or a failed write answers false and leaves an older
//   file whole.
// Failures from the endpoint (connection errors, non-2xx statuses, answers
// over the answer limit) give none / false. Answers are read off the frame
// (AnswerReader), so a large one answers a frame or more after it arrived.
// Callbacks run at most once, on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/homebanners/BannerDataList.h"
#include "app/SingletonComponent.h"
#include "engine/routine/Routine.h"

class GSHelper : public SingletonComponent<GSHelper> {
  ENGINE_COMPONENT(GSHelper)

 public:
  static constexpr const char* kNoFunction = "No have function";
  static constexpr const char* kBackupObject = "ads_master.json";

  using BannerCallback = std::function<void(std::optional<BannerDataList>)>;
  using BoolCallback = std::function<void(bool)>;

  void RQGetAdsData(std::string gameId, std::string adsId, BannerCallback callback);
  void RQGetAllSongData(int version, int id, BoolCallback callback);
  void RQGetSongData(std::string songId, BoolCallback callback);

  static nlohmann::ordered_json GetRequestBaseData();

  // A catalogue answer read into its songs: (song id, entry JSON text) in
  // order, and the new version. `parsed` is false for text that is not JSON
  // or nests deeper than answers may (why in `error`); `isObject` false for
  // JSON that is not an object.
  struct Catalogue {
    bool parsed = false;
    std::string error;
    bool isObject = false;
    int newVersion = 0;
    size_t songCount = 0;  // every "list_songs" entry, objects or not
    std::vector<std::pair<std::string, std::string>> songs;
  };
  static Catalogue ReadCatalogue(std::string_view text);

 private:
  // What an answer becomes: the routine that reads it on this helper.
  using AnswerStep = std::function<engine::Routine(std::string answer)>;

  // Sends one request through the endpoint. With none, onFail answers at
  // once; otherwise the answer's routine runs on this helper while it lives.
  void Send(std::string body, AnswerStep onAnswer, std::function<void()> onFail, std::string backupObject);
};
