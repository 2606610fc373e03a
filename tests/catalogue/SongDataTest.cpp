// The catalogue: its JSON form (lenient types, unsafe ids dropped), the
// built-in catalogues, the download address and cache path, the offline and
// favourite lists, and the cleaning of expired song assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CatalogueFixture.h"
#include "app/GameConstants.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/SongData.h"
#include "engine/assets/AssetPackService.h"
#include "engine/store/PreferenceStore.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

namespace {

using catalogue_test::CatalogueWorld;
using engine::LogLevel;
using nlohmann::json;

// Keeps the order of the songs, so that one comparison checks both which songs are in a list and
// how they are sorted.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<Song>>& songs) {
  std::vector<std::string> ids;
  for (const auto& song : songs) ids.push_back(song->id);
  return ids;
}

class CatalogueData : public CatalogueWorld {};

// The values differ from the defaults checked at the end, such as week 3 against 1 and hasVocal
// false against true, so a field that was not read would show.
TEST_F(CatalogueData, EveryFieldReadsFromItsJsonName) {
  auto data = SongData::FromJson(json::parse(R"({
    "listSong": [{"id": "s", "songName": "Name", "singer": "Who", "fileId": "sf", "speedMultipleHard": 1.5,
                  "hasVocal": false, "week": 3, "weekId": "w3", "isDataSwap": true, "isSelectBackground": false,
                  "isIncludeInBuild": false, "isFastFollow": true, "isInstallTime": true, "isMappingNote": true,
                  "hasNoteUpMode": false, "isFreePlayOnly": true, "startTime": 2.5, "endTime": 9,
                  "isConvertData": true, "numCoinBonusHell": 7, "unlockType": 3, "numCoinUnlock": 50,
                  "myCharacterIcon": "no/such/sprite", "bfIconAssetUrl": "b", "opIconAssetUrl": "o",
                  "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "https://cdn.test/s"}]},
                  "someFutureKey": {"nested": true}}],
    "eventData": {"eventId": "E", "eventName": "Event",
                  "listEventReward": [{"weekIndex": 1, "rewardType": 2, "rewardId": "r", "rewardName": "R", "number": 4}],
                  "listWeekSetting": [{"index": 0, "weekName": "W", "hardMode": 3}]},
    "listNewSongsID": ["s"],
    "weeksRelationships": [{"weekId": "w3", "nextWeeksId": ["w4"], "previousWeeksId": ["w2"], "nextWeeksIdCanUnlock": []}],
    "cloudSongDataUrl": "https://cdn.test/catalogue"})"));
  ASSERT_NE(data, nullptr);
  const Song& s = *data->listSong.at(0);
  EXPECT_EQ(s.songName, "Name");
  EXPECT_EQ(s.GetFileId(), "sf");
  // The JSON sets the hard multiplier alone, and the other difficulty checked stays at 1.
  EXPECT_EQ(s.GetSpeedMultiple(Difficulty::hard), 1.5f);
  EXPECT_EQ(s.GetSpeedMultiple(Difficulty::easy), 1.0f);
  EXPECT_FALSE(s.hasVocal);
  EXPECT_EQ(s.week, 3);
  EXPECT_TRUE(s.isDataSwap && s.isFastFollow && s.isInstallTime && s.isMappingNote && s.isFreePlayOnly && s.isConvertData);
  EXPECT_FALSE(s.isSelectBackground || s.isIncludeInBuild || s.hasNoteUpMode);
  EXPECT_EQ(s.startTime, 2.5f);
  EXPECT_EQ(s.endTime, 9.0f);
  EXPECT_EQ(s.GetCoinBonus(Difficulty::hell), 7);
  // Enums are stored as numbers: 3 reads as BY_EVENT here, and further down rewardType 2 as
  // OpponentCharacter and hardMode 3 as hell.
  EXPECT_EQ(s.unlockType, SongUnlockType::BY_EVENT);
  EXPECT_EQ(s.numCoinUnlock, 50);
  EXPECT_EQ(s.myCharacterIcon, nullptr) << "a missing sprite reads as none";
  // A list in the JSON replaces the default one instead of adding to it: one entry here, against
  // the four a song has when it names none.
  EXPECT_EQ(s.songUrlCollection.songUrls.size(), 1u);
  EXPECT_EQ(s.songUrlCollection.AssetUrl(Difficulty::hard), "https://cdn.test/s");
  EXPECT_EQ(data->eventData.listEventReward.at(0).rewardType, EventRewardType::OpponentCharacter);
  EXPECT_EQ(data->eventData.listEventReward.at(0).number, 4);
  EXPECT_EQ(data->eventData.listWeekSetting.at(0).hardMode, Difficulty::hell);
  EXPECT_EQ(data->listNewSongsID, std::vector<std::string>{"s"});
  EXPECT_EQ(data->weeksRelationships.at(0)->previousWeeksId, std::vector<std::string>{"w2"});
  EXPECT_EQ(data->cloudSongDataUrl, "https://cdn.test/catalogue");
  // Neither the unknown key someFutureKey nor the missing sprite may raise a warning, so a newer
  // catalogue can carry extra keys.
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning), 0);

  // A song with nothing but an id is valid and shows the defaults. A coin bonus that was not given
  // reads as -1, which keeps it apart from a bonus of 0.
  auto defaults = SongData::FromJson(json::parse(R"({"listSong": [{"id": "plain"}]})"));
  ASSERT_NE(defaults, nullptr);
  const Song& plain = *defaults->listSong.at(0);
  EXPECT_EQ(plain.week, 1);
  EXPECT_TRUE(plain.hasVocal);
  EXPECT_EQ(plain.unlockType, SongUnlockType::BY_ADS);
  EXPECT_EQ(plain.GetCoinBonus(Difficulty::easy), -1);
  EXPECT_EQ(plain.songUrlCollection.songUrls.size(), 4u);
}

// Five values are wrong: week, hasVocal and unlockType in the first song, speedMultiple and
// songUrls in the second. They are added up into one warning, and both songs stay in the list.
TEST_F(CatalogueData, WrongTypesKeepDefaultsWithOneWarningPerCatalogue) {
  auto data = SongData::FromJson(json::parse(R"({"listSong": [
      {"id": "a", "week": "one", "hasVocal": 1, "unlockType": 9},
      {"id": "b", "speedMultiple": "fast", "songUrlCollection": {"songUrls": "none"}}]})"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->listSong.at(0)->week, 1);
  // The number 1 is not taken as a boolean; the field keeps its default of true and the value is
  // counted as wrong.
  EXPECT_TRUE(data->listSong.at(0)->hasVocal);
  // 9 has the right JSON type but names no unlock type, so it is treated like a wrong type.
  EXPECT_EQ(data->listSong.at(0)->unlockType, SongUnlockType::BY_ADS);
  EXPECT_EQ(data->listSong.at(1)->speedMultiple, 1.0f);
  EXPECT_EQ(data->listSong.at(1)->songUrlCollection.songUrls.size(), 4u);
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning), 1);
  EXPECT_TRUE(app_.logs().Contains("5 value(s) of the wrong type"));
}

// A song's start and end: seconds of 0 or more, each clock holding them to
// the audio once it has loaded (a start of 1e6 s plays from 0 there).
TEST_F(CatalogueData, StartAndEndTimesAreSecondsOfZeroOrMore) {
  const struct {
    const char* field;
    // JSON text rather than a number, so that forms such as 1e39, which no float can hold, reach
    // the parser as written.
    const char* written;
    // The value the field must hold afterwards. A negative or oversized time becomes 0, while 1e6
    // is kept, since there is no upper limit short of what a float holds.
    float read;
    // The warning prints the parsed number and not the source text, which is why 1e39 appears as
    // 1e+39.
    const char* warning;  // "" for none
  } cases[] = {
      {"startTime", "0", 0, ""},
      {"startTime", "2.5", 2.5f, ""},
      {"startTime", "1e6", 1e6f, ""},
      {"startTime", "-0.001", 0, "song s startTime -0.001 replaced by 0"},
      {"startTime", "-1", 0, "song s startTime -1 replaced by 0"},
      {"startTime", "1e39", 0, "song s startTime 1e+39 replaced by 0"},
      {"endTime", "0", 0, ""},
      {"endTime", "9", 9, ""},
      {"endTime", "-5", 0, "song s endTime -5 replaced by 0"},
      {"endTime", "-1e39", 0, "song s endTime -1e+39 replaced by 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.written);
    // Without this, the count below would include the warnings of earlier rows.
    app_.logs().Clear();
    // Splices the row into a one-song catalogue, for example {"listSong": [{"id": "s",
    // "startTime": -1}]}. The raw string ends with the quote that opens the field name.
    auto data = SongData::FromJson(
        json::parse(std::string(R"({"listSong": [{"id": "s", ")") + c.field + "\": " + c.written + "}]}"));
    ASSERT_NE(data, nullptr);
    const Song& song = *data->listSong.at(0);
    EXPECT_EQ(std::string(c.field) == "startTime" ? song.startTime : song.endTime, c.read);
    // Looks at the first character: a terminating zero there means that the row expects no
    // warning.
    EXPECT_EQ(app_.logs().Count(LogLevel::Warning), *c.warning ? 1 : 0);
    if (*c.warning) {
      EXPECT_TRUE(app_.logs().Contains(c.warning));
    }
  }
  // A decimal no float holds is of the wrong kind, as a text would be.
  auto data = SongData::FromJson(json::parse(R"({"listSong": [{"id": "s", "speedMultiple": 1e39}]})"));
  ASSERT_NE(data, nullptr);
  // Unlike the two times, which fall back to 0, this field returns to its default of 1.
  EXPECT_EQ(data->listSong.at(0)->speedMultiple, 1.0f);
}

// The id, fileId and weekId are all checked, and one bad value drops the whole song. Letters,
// digits, hyphen, underscore and dot pass, as in "week-2_b.c"; slashes, backslashes and an empty
// id do not.
TEST_F(CatalogueData, SongsWhoseIdsCannotNameFilesAreDropped) {
  auto data = SongData::FromJson(json::parse(R"({"listSong": [
      {"id": "../x"}, {"id": "a/b"}, {"id": ""}, {"id": "ok"}, {"id": "f", "fileId": "../f"},
      {"id": "w", "weekId": "a\\b"}, {"id": "fine", "weekId": "week-2_b.c"}]})"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Ids(data->listSong), (std::vector<std::string>{"ok", "fine"}));
  // The five are "../x", "a/b", the empty id, the song with fileId "../f" and the one whose weekId
  // holds a backslash.
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "dropped"), 5);

  std::string error;
  // When no song survives, the result is null and not an empty catalogue, and the reason goes into
  // the error string.
  EXPECT_EQ(SongData::FromJson(json::parse(R"({"listSong": [{"id": "../x"}, {"id": "a/b"}]})"), &error), nullptr);
  EXPECT_NE(error.find("no song is left"), std::string::npos);
  // A catalogue must be a JSON object; an array at the top gives null as well.
  EXPECT_EQ(SongData::FromJson(json::parse(R"([1, 2])"), &error), nullptr);
}

// Pins the shipped content, so adding, removing or reordering songs in the built-in catalogues
// means changing these lists too.
TEST_F(CatalogueData, TheBuiltInCataloguesLoadFromTheirResourcePaths) {
  auto main = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Ids(main->listSong), (std::vector<std::string>{"tutorial", "song1", "song2", "song3", "encore"}));
  EXPECT_EQ(main->listNewSongsID, std::vector<std::string>{"song3"});
  EXPECT_EQ(main->weeksRelationships.size(), 1u);
  EXPECT_EQ(main->cloudSongDataUrl, "");
  // Every song plays offline: built in, or (song3) from its week's pack.
  for (const auto& song : main->listSong) {
    // song3 is the one song outside the build, yet the next check holds for it as well: coming
    // from a pack does not count as needing a download.
    EXPECT_EQ(song->isIncludeInBuild, song->id != "song3") << song->id;
    EXPECT_FALSE(song->NeedToDownloadAsset()) << song->id;
    EXPECT_EQ(song->songUrlCollection.AssetUrl(Difficulty::normal), "") << song->id;
  }
  EXPECT_FALSE(main->listSong[0]->hasVocal);

  auto events = engine::Resources::Load<SongData>(CatalogueContent::kEventCatalogue);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->listSong.size(), 2u);
  EXPECT_EQ(events->eventData.listEventReward.size(), 3u);
  EXPECT_EQ(events->eventData.listWeekSetting.size(), 2u);
  auto characterTest = engine::Resources::Load<SongData>("SongDataCharacterTest");
  ASSERT_NE(characterTest, nullptr);
  EXPECT_EQ(characterTest->listSong.size(), 1u);
}

// The remote setting SONGDTURL, once filled, takes precedence over the address stored in the
// catalogue itself.
TEST_F(CatalogueData, DownloadAddressAndCachePath) {
  SongData data;
  data.cloudSongDataUrl = "https://own.test/catalogue";
  EXPECT_EQ(data.CloudSongDataUrl(), "https://own.test/catalogue");
  GameConstants::SONGDTURL = "https://remote.test/catalogue";
  EXPECT_EQ(data.CloudSongDataUrl(), "https://remote.test/catalogue");
  // The cached catalogue lies below the data folder, and its file name has no extension.
  EXPECT_EQ(SongData::AbsoluteCachedSongDataAssetPath(), Data().string() + "/Cached/SongData/cachedSongData");
  EXPECT_TRUE(SongData::IsExpired()) << "nothing stored";
}

// The same catalogue is asked again after each change on disk, so the offline list has to be
// worked out anew on every call.
TEST_F(CatalogueData, OfflineAndFavouriteListsAreNewListsInCatalogueOrder) {
  auto data = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
  ASSERT_NE(data, nullptr);
  // A song delivered by download, after the catalogue's own.
  auto delivered = std::make_shared<Song>();
  // Not in the build and given a download address, this song becomes playable offline only once
  // its bundle is on disk.
  delivered->id = "delivered";
  delivered->isIncludeInBuild = false;
  delivered->SaveAssetUrl("https://cdn.test/bundles/delivered", Difficulty::normal);
  data->listSong.push_back(delivered);
  auto offline = data->listSongOffline();
  // song3 waits for its pack, the delivered song for its bundle.
  EXPECT_EQ(Ids(offline), (std::vector<std::string>{"tutorial", "song1", "song2", "encore"}));
  // Emptying the returned list must leave the catalogue alone: it still has its five songs plus
  // the delivered one.
  offline.clear();
  EXPECT_EQ(data->listSong.size(), 6u);

  // The file's presence is enough to make the song offline. Its content is not a real bundle, so
  // the check cannot depend on opening it.
  catalogue_test::WriteFile(Data() / "bundles" / "delivered", "bundle bytes");
  EXPECT_EQ(Ids(data->listSongOffline()), (std::vector<std::string>{"tutorial", "song1", "song2", "encore", "delivered"}));

  const auto packs = Data() / "packs-source";
  // The pack is named after the week and not the song: week2 holds song3.
  catalogue_test::WriteFile(packs / "week2", catalogue_test::BundleText({{"song3", "prefab", catalogue_test::Prefab("song3")}}));
  engine::AssetPackConfig config;
  config.folder = packs;
  config.fileExtension = "";
  engine::AssetPackService::Get().Configure(config);
  auto request = engine::AssetPackService::Get().RetrievePack("week2");
  // The request takes some frames, and the list is compared after it is done, when the pack counts
  // as present.
  ASSERT_TRUE(app_.RunUntil([&] { return request->isDone(); }, 1'000'000));
  // song3 appears between song2 and encore, its place in the catalogue, and not at the end where a
  // list in order of arrival would put it.
  EXPECT_EQ(Ids(data->listSongOffline()),
            (std::vector<std::string>{"tutorial", "song1", "song2", "song3", "encore", "delivered"}));

  // The key joins the game mode and the song id, so a favourite marked in one mode does not show
  // up in the other.
  engine::PreferenceStore::Default().SetInt("favorite_song_FreePlay_song2", 1);
  engine::PreferenceStore::Default().SetInt("favorite_song_StoryMode_song1", 1);
  EXPECT_EQ(Ids(data->GetFavoriteSongs(GameMode::FreePlay)), std::vector<std::string>{"song2"});
  EXPECT_EQ(Ids(data->GetFavoriteSongs(GameMode::StoryMode)), std::vector<std::string>{"song1"});
}

TEST_F(CatalogueData, ExpiredSongAssetsAreCleanedAndFreshOnesKept) {
  // The clock has to be faked before the times are stored below, because they are taken from it.
  // It also lets 73 hours pass without waiting.
  engine::WallClock::Fake({2026, 3, 1, 12, 0, 0});
  auto data = SongData::FromJson(json::parse(R"({"listSong": [
      {"id": "song2", "isIncludeInBuild": false, "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "http://h/a"}]}},
      {"id": "fresh", "isIncludeInBuild": false, "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "http://h/b"}]}}]})"));
  ASSERT_NE(data, nullptr);
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  profile.SetSongAssetTime("song2", engine::WallClock::LocalNow());
  // Stamped 72 hours ahead of song2. After the clock moves on by 73 hours, song2 is 73 hours old
  // and this one 1 hour.
  profile.SetSongAssetTime("fresh", engine::WallClock::LocalNow().AddSeconds(72 * 3600));
  // The bundle file is named after the song's id, not after the last part of its address, which is
  // "a" for this song.
  catalogue_test::WriteFile(Data() / "bundles" / "song2", "old");
  catalogue_test::WriteFile(Data() / "bundles" / "fresh", "new");
  engine::WallClock::Advance(73 * 3600);

  data->ClearExpiredSongAssets();
  EXPECT_FALSE(std::filesystem::exists(Data() / "bundles" / "song2"));
  // The stored time goes together with the file, so no stamp is left behind for a bundle that no
  // longer exists.
  EXPECT_EQ(engine::PreferenceStore::Default().FindString("SongAssetKey_song2"), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(Data() / "bundles" / "fresh"));
  EXPECT_FALSE(profile.IsSongAssetExpired("fresh"));

  // This one ignores age: the bundle that just survived the expiry check is removed as well.
  EXPECT_TRUE(data->CleanAllSongCaches());
  EXPECT_FALSE(std::filesystem::exists(Data() / "bundles" / "fresh"));
}

}  // namespace
