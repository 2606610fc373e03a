#pragma once
// CatalogueContent: what the catalogue brings to a running game.
//
// The stages, looks and guns that the game's folders bring are registered
// by those folders (BuiltInStageContent and the others that
// RegisterGameTemplates calls); the catalogue keeps what reads them.
// RegisterForWorld() (after each World is made): the "prefab" asset kind,
// and the asset-pack service reading packs from the streaming folder under
// their bare names (the pack "week2" is the file "week2" there, the same
// file FileHelper::GetStreamingAssetPath("week2") addresses).
//
// Resource paths of the built-in catalogues (JSON data assets):
// kMainCatalogue, kEventCatalogue, and "SongDataCharacterTest", which the
// play state loads itself.
namespace CatalogueContent {

constexpr const char* kMainCatalogue = "data/SongData";
constexpr const char* kEventCatalogue = "EventSongData";
constexpr const char* kTutorialLessonsChart = "maps/tutorial-lessons";
// The built-in stage that the map list offers first (and previews for a map
// the song list lacks).
constexpr const char* kDefaultMapPath = "maps/default-map";

void RegisterForWorld();

}  // namespace CatalogueContent
