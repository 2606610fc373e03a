#pragma once
// BuiltInStageContent: the stages the game carries in its build.
//
// Register() (in each world, before a stage is built): the built-in stage
// maps "maps/tutorial", "maps/song1" and "maps/song1-easy", each a stage with
// a MapData and StageContent's placeholder characters, tap area and rating
// anchor ("maps/song1" also maps its charts' tag "alt" to the special note
// template DefaultNoteTemplates::kAltNotePath through the note mapping asset
// "maps/song1-mapping"; "maps/song1-easy" has a 1 s start animation that
// may be skipped, and the chart events of StageContent::AddChartEvents;
// "maps/tutorial" plays the lessons chart CatalogueContent::kTutorialLessonsChart
// on every difficulty; "maps/song1-hard", which hard and hell use, is
// "maps/song1" with the sub-stage loader of SwitchStageContent, whose
// sub-stages "maps/switch-a" .. "maps/switch-c" are registered here too),
// the default map CatalogueContent::kDefaultMapPath, "maps/song2" (the
// common stage, on every difficulty), the encore stages, and
// the component types a bundle's "prefab" assets may name ("MapData",
// "Character"; a "MapData" stage gets StageContent's content too), and
// SongMapCheck::isStage: a song's map is a template object with a MapData.
namespace BuiltInStageContent {

void Register();

}  // namespace BuiltInStageContent
