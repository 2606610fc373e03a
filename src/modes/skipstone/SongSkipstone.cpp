/*
 * Turns a JSON asset into a song in two stages. The loader returns null without a message for an
 * asset of another kind; FromJson then checks the fields, resolves the audio clip and passes the
 * first failure back as text, which the loader logs with the path. The star count parsed here
 * lasts only until LoadStars replaces it.
 */
#include "modes/skipstone/SongSkipstone.h"

#include <filesystem>

#include "engine/assets/DataResources.h"
#include "engine/audio/AudioResources.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"

namespace Skipstone {

void SongSkipstone::LoadStars() { stars = engine::PreferenceStore::Default().GetInt(StarsKey(), 0); }

std::shared_ptr<SongSkipstone> SongSkipstone::FromJson(const std::string& assetName, const nlohmann::json& json,
                                                       std::string* error) {
  // Lets each check below give its reason and return null in one statement; a null `error` drops
  // the reason.
  auto fail = [error](const std::string& why) -> std::shared_ptr<SongSkipstone> {
    if (error) *error = why;
    return nullptr;
  };
  if (!json.is_object()) return fail("not an object");
  auto song = std::make_shared<SongSkipstone>();
  song->name = assetName;
  const auto audio = json.find("song");
  if (audio == json.end() || !audio->is_string()) return fail("\"song\" is not an audio path");
  const auto bpm = json.find("BPM");
  if (bpm == json.end() || !bpm->is_number_integer()) return fail("\"BPM\" is not a whole number");
  song->BPM = bpm->get<int>();
  // Optional: an absent key keeps the default 0, but a present value such as 1.5 rejects the song.
  if (const auto stars = json.find("stars"); stars != json.end()) {
    if (!stars->is_number_integer()) return fail("\"stars\" is not a whole number");
    song->stars = stars->get<int>();
  }
  const std::string path = audio->get<std::string>();
  song->song = engine::Resources::Load<engine::AudioClip>(path);
  if (!song->song) return fail("no audio at \"" + path + "\"");
  return song;
}

}  // namespace Skipstone

std::shared_ptr<Skipstone::SongSkipstone> engine::ResourceLoader<Skipstone::SongSkipstone>::Load(
    const std::string& path) {
  auto asset = Resources::Load<JsonAsset>(path);
  if (!asset || !asset->json().is_object()) return nullptr;
  const auto kind = asset->json().find("kind");
  if (kind == asset->json().end() || *kind != Skipstone::SongSkipstone::kKind) return nullptr;
  std::string error;
  // Only the last path component becomes the name: "Songs/Abc" gives "Abc", and so the stars key
  // "AbcStars".
  auto song = Skipstone::SongSkipstone::FromJson(std::filesystem::path(path).filename().string(), asset->json(), &error);
  if (!song) Log::Error("SongSkipstone: '" + path + "' is not a song: " + error);
  return song;
}
