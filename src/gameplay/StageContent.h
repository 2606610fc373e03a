#pragma once
// StageContent: the one builder of what a stage shows until stages bring
// their own art: the characters of the player (right) and the opponent
// (left), drawn and animated by StageCharacterContent; a tap area with a
// TapAreaController and four lane targets with ImageAnimate; a rating
// anchor in the built-in popup layout; one difficulty configuration per difficulty; a camera width of
// 3.2. The built-in stage templates and the delivered stages' "MapData"
// maker both call Fill, so every stage meets the stage invariant (a player
// and an opponent).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/ui/EventAction.h"

class Character;
class MapData;
class TextScoreBonusEffect;

namespace StageContent {

// The lanes' x in world units, left to right (1.6 apart).
inline constexpr float kLaneX[4] = {-2.4f, -0.8f, 0.8f, 2.4f};
inline constexpr float kCameraWidth = 3.2f;
// The lanes' colours, left to right (tap area targets, the characters' arrows).
inline constexpr engine::Color kLaneColors[4] = {
    {0.75f, 0.35f, 0.9f, 1}, {0.3f, 0.75f, 1.0f, 1}, {0.35f, 0.9f, 0.45f, 1}, {1.0f, 0.4f, 0.4f, 1}};

// A plain quad one world unit wide and high.
std::shared_ptr<engine::Sprite> Quad(engine::Color color);
// Content's binding of `event` to the registered action `action`
// ("Type.Method") on `target`, with a fixed argument. A null target stands
// for the scene's chart-event bus, which a stage template cannot name: the
// call reaches the registered bus when it runs.
void BindAction(engine::EventAction<>& event, engine::Object* target, const std::string& action,
                engine::ActionArg argument = {});
// A placeholder character in the player's (hero) or the opponent's place.
Character* BuildCharacter(const std::string& name, bool hero, engine::Color body, engine::Transform* parent);
// The rating anchor "Rating" under `parent`, in the built-in popup layout.
TextScoreBonusEffect* AddRatingAnchor(engine::Transform* parent);
// The stage's content on `stage`, which carries (or gets) its MapData.
MapData* Fill(engine::GameObject& stage);
// A start animation of `seconds` that the player may skip (an animator
// whose one clip lasts that long), appended to the stage's start list.
void AddStartAnimation(MapData& stage, float seconds);
// A tappable button (OnTapSprite with a box collider) across the lanes,
// between the spawn row and the hit line, so a touch on it is kept from the
// lanes behind it.
void AddLaneTapButton(MapData& stage);
// The chart events of the built-in "song1" easy stage, one of each kind the
// game answers (see kChartEvents in StageContent.cpp) on a DataEventHandler
// of the stage; the second opponent "Rival2" (inactive, in opPlayers) that
// its character change brings in, and the lyric label "InGameShowText"
// under the stage.
void AddChartEvents(MapData& stage);
// The stage's companion "Companion", between and below the two singers and
// smaller than they are, so it covers neither (the built-in "song1" stage).
void AddCompanion(MapData& stage);
// What the built-in "song1" easy stage scripts itself with, appended to the
// DataEventHandler of AddChartEvents (call it after that): six props
// "Prop0".."Prop5" under "Props" (quads whose animator has the triggers
// "Pulse", "Bounce" and "flashBeat"), the stage action tool on "StageTool",
// and six note events: a veto (1 s later, a sample event) of the
// tagged player note, forgiven misses of the player's id-0 notes, hurt
// opponent hits of id 2, a camera zoom in on a step and out on a beat with
// a shake, and a map zoom with a heal at a set time.
void AddStageScript(MapData& stage);
// A tap area: four lane targets at kLaneX under one object.
engine::GameObject* BuildTapArea(const std::string& name, engine::Transform* parent);

}  // namespace StageContent
