#pragma once
// CatalogueContent: what the catalogue brings to a running game.
//
// RegisterTemplates() (once per process): the built-in stage maps
// "maps/tutorial", "maps/song1" and "maps/song1-easy", each a stage with a
// MapData and StageContent's placeholder characters, tap area and rating
// anchor ("maps/song1" also maps its charts' tag "alt" to the special note
// template DefaultNoteTemplates::kAltNotePath through the note mapping asset
// "maps/song1-mapping"; "maps/song1-easy" has a 1 s start animation that
// may be skipped, and the chart events of StageContent::AddChartEvents;
// "maps/tutorial" plays the lessons chart kTutorialLessonsChart on every
// difficulty; "maps/song1-hard", which hard and hell use, is "maps/song1"
// with the sub-stage loader of SwitchStageContent, whose sub-stages
// "maps/switch-a" .. "maps/switch-c" are registered here too), and
// the component types a bundle's "prefab" assets may name ("MapData",
// "Character"; a "MapData" stage gets StageContent's content too).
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

void RegisterTemplates();
void RegisterForWorld();

}  // namespace CatalogueContent
