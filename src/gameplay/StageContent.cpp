/*
 * Assembles playable stages in code. Fill gives a stage object its MapData and whatever required
 * parts it lacks: two singers, a tap area and a rating anchor. The Add functions put optional
 * pieces on top, such as an intro, chart events, a companion or a scripted set of triggers, and
 * hang them under the stage's transform. Scripted events reach their targets through BindAction,
 * which looks actions up by name when an event fires. AddChartEvents and AddStageScript share one
 * DataEventHandler, so on a stage that has both, the chart events go first.
 */
#include "gameplay/StageContent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/Collider.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/AnimationTool.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/EventItem.h"
#include "gameplay/InGameAnimationControl.h"
#include "gameplay/MapData.h"
#include "gameplay/OnTapSprite.h"
#include "gameplay/StageCharacterContent.h"
#include "gameplay/TapAreaController.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "ui/ImageAnimate.h"
#include "ui/TextAnimation.h"

namespace StageContent {
namespace {

constexpr int kQuadPixels = 4;
constexpr engine::Color kHeroColor{0.35f, 0.65f, 1.0f, 1};
constexpr engine::Color kRivalColor{1.0f, 0.45f, 0.45f, 1};
// The two singers mirror each other about x 0.
constexpr engine::Vec3 kHeroPlace{1.4f, 1.2f, 0};
constexpr engine::Vec3 kRivalPlace{-1.4f, 1.2f, 0};
constexpr float kLaneTargetSize = 1.3f;
constexpr int kDifficulties = 4;
constexpr engine::Color kSecondRivalColor{1.0f, 0.75f, 0.3f, 1};
// The companion stands between the two singers, a little lower and smaller,
// so it covers neither.
constexpr engine::Color kCompanionColor{0.95f, 0.55f, 0.85f, 1};
constexpr engine::Vec3 kCompanionPlace{0, 0.6f, 0};
constexpr float kCompanionScale = 0.7f;
constexpr engine::Vec2 kLyricSize{400, 80};
// Scales the lyric canvas from pixels to world units: 400 by 80 pixels become 4 by 0.8 units.
constexpr float kLyricUnitsPerPixel = 0.01f;
constexpr engine::Vec3 kLyricPlace{0, 3.4f, 0};
constexpr int kLyricFontSize = 36;
constexpr int kLyricSeconds = 2;  // a typed lyric stays this long

// One chart event: the music time it fires at and its data.
struct ChartEvent {
  float time;
  const char* name;
  const char* data1;
  const char* data2;
  const char* data3;
};
// Spread over the song so that each effect has ended before the next; the
// shake comes after the periodic focus switch has moved the stage, so it
// runs its length on a resting stage.
constexpr ChartEvent kChartEvents[] = {
    {1.2f, "Add Camera Zoom", "", "", ""},
    {3.2f, "Screen Shake", "0.5,0.2", "", ""},
    {3.8f, "Change Scroll Speed", "1.5", "2", ""},
    {6.0f, "Lyric", "", "Sing along!", "\"FFD54F\""},
    {6.5f, "Play Animation", "Sing2", "opp", ""},
    {7.2f, "Change Character", "opp", "Rival2", ""},
};
// The six chart events take ids 100 to 105, clear of the ids 0 to 2 that the stage script uses.
constexpr int kFirstChartEventNoteId = 100;

// --- the stage script of "song1" on easy ---------------------------------
constexpr int kProps = 6;
constexpr float kPropSpacing = 1.1f;
// Centres the row: six props 1.1 apart span 5 * 1.1 = 5.5 units, from x -2.75 to 2.75. Change this
// together with the count or the spacing.
constexpr engine::Vec3 kPropsPlace{-2.75f, 2.9f, 0};
constexpr float kPropSize = 0.5f;
constexpr engine::Color kPropColor{0.95f, 0.85f, 0.4f, 1};
constexpr int kPropSortingOrder = -2;  // behind the characters
// A prop idles and answers each trigger with a short move of its own.
constexpr const char* kPropController = R"({"name": "Prop",
  "parameters": [{"name": "Pulse", "type": "trigger"}, {"name": "Bounce", "type": "trigger"},
                 {"name": "flashBeat", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1, "loop": true},
            {"name": "pulse", "length": 0.25, "curves": [{"property": "scale", "keys": [[0, [1, 1]], [0.1, [1.3, 1.3]], [0.25, [1, 1]]]}]},
            {"name": "bounce", "length": 0.25, "curves": [{"property": "position.y", "keys": [[0, 0], [0.1, 0.15], [0.25, 0]]}]},
            {"name": "flash", "length": 0.2, "curves": [{"property": "alpha", "keys": [[0, 0.3], [0.2, 1]]}]}],
  "defaultState": "idle",
  "states": [{"name": "idle"},
             {"name": "pulse", "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
             {"name": "bounce", "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
             {"name": "flash", "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]}],
  "anyState": [{"to": "pulse", "conditions": [{"parameter": "Pulse", "mode": "if"}]},
               {"to": "bounce", "conditions": [{"parameter": "Bounce", "mode": "if"}]},
               {"to": "flash", "conditions": [{"parameter": "flashBeat", "mode": "if"}]}]})";
constexpr float kNoStartTime = -1;  // AddTime ignores it

// The props the stage's triggers animate.
void BuildProps(engine::Transform* parent) {
  engine::GameObject* props = engine::GameObject::New("Props", parent);
  props->transform()->set_localPosition(kPropsPlace);
  // Parsed once and shared, like the sprite. Each prop still has an Animator of its own, so a
  // trigger set on one does not move the others.
  const auto controller = engine::AnimatorController::FromString(kPropController);
  const auto sprite = Quad(kPropColor);
  for (int i = 0; i < kProps; ++i) {
    engine::GameObject* prop = engine::GameObject::New("Prop" + std::to_string(i), props->transform());
    // The y of 0 matches the first and last keys of the bounce clip, so a bounce starts and ends
    // at the prop's resting height.
    prop->transform()->set_localPosition({i * kPropSpacing, 0, 0});
    prop->transform()->set_localScale({kPropSize, kPropSize, 1});
    auto* renderer = prop->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = kPropSortingOrder;
    prop->AddComponent<engine::Animator>(controller);
  }
}

// Shortens the long constructor call: the three data strings stay empty and no start time is set.
// An event that should fire at a point in the song gets that point afterwards, through AddTime,
// AddCurStep or AddCurBeat.
std::shared_ptr<Kovra::NoteEventItem> ScriptEvent(int id, const char* tag, bool playerSide, const char* chartEventName,
                                                  GameEventPoint point) {
  return std::make_shared<Kovra::NoteEventItem>(id, tag, chartEventName, "", "", "", playerSide, point, kNoStartTime);
}

// The stage cannot name the tool's methods, only its actions: the call goes
// through the action registry, by name, on the tool's object.
}  // namespace

// The action name labels the listener and is also the key looked up in the registry. Name and
// argument are captured by value, so they outlive the caller's strings. The receiver is the object
// the event passes in, not the captured target.
void BindAction(engine::EventAction<>& event, engine::Object* target, const std::string& action,
                engine::ActionArg argument) {
  event.AddPersistentListener(action, target, [action, argument](engine::Object* bound) {
    // A null target means the event handler instance, fetched when the event fires and not when it
    // is bound, so the handler need not exist while the stage is being built. With no instance
    // either, the call does nothing.
    engine::Object* receiver = bound ? bound : Kovra::EventHandler::ins.get();
    if (receiver) engine::ActionRegistry::Invoke(receiver, action, argument);
  });
}

// The hero flag picks both the controller's side and the place, so a second opponent lands exactly
// where the first one stands.
Character* BuildCharacter(const std::string& name, bool hero, engine::Color body, engine::Transform* parent) {
  Character* character = StageCharacterContent::Build(name, hero, body, parent);
  character->transform()->set_localPosition(hero ? kHeroPlace : kRivalPlace);
  return character;
}

TextScoreBonusEffect* AddRatingAnchor(engine::Transform* parent) {
  engine::GameObject* anchor = engine::GameObject::New("Rating", parent);
  anchor->transform()->set_localPosition({0, -1, 0});
  return RatingPopupTemplate::Dress(*anchor);
}

// Makes a plain square of one world unit: 4 pixels wide at 4 pixels per unit, with its pivot in
// the middle. Callers can therefore read an object's local scale as its size. Each call creates a
// new texture, so keep the result when several renderers need the same colour.
std::shared_ptr<engine::Sprite> Quad(engine::Color color) {
  auto texture = std::make_shared<engine::Texture2D>(kQuadPixels, kQuadPixels);
  for (int y = 0; y < kQuadPixels; ++y)
    for (int x = 0; x < kQuadPixels; ++x) texture->SetPixel(x, y, color);
  // The pixels set above take effect with this call, so it has to follow the loop.
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, kQuadPixels);
}

// One index ties a lane together: its x position, its colour and its slot in the controller's
// sNotesLayer1.
engine::GameObject* BuildTapArea(const std::string& name, engine::Transform* parent) {
  engine::GameObject* area = engine::GameObject::New(name, parent);
  auto* controller = area->AddComponent<TapAreaController>();
  for (int lane = 0; lane < 4; ++lane) {
    engine::GameObject* target = engine::GameObject::New("Lane" + std::to_string(lane), area->transform());
    target->transform()->set_localPosition({kLaneX[lane], 0, 0});
    target->transform()->set_localScale({kLaneTargetSize, kLaneTargetSize, 1});
    auto* sprite = target->AddComponent<engine::SpriteRenderer>();
    const engine::Color c = kLaneColors[lane];
    // The resting look is the lane colour at half brightness. It is also the first frame of the
    // animation below, whose second frame is the full colour.
    sprite->sprite = Quad({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
    sprite->sortingOrder = 5;
    auto* animate = target->AddComponent<ImageAnimate>();
    animate->spriteList = {sprite->sprite, Quad(c)};
    // Nothing here starts the animation, so a target rests in its dim colour.
    animate->autoPlay = false;
    animate->isLoop = false;
    controller->sNotesLayer1[lane] = engine::Ref<engine::SpriteRenderer>(sprite);
  }
  return area;
}

// The intro is just a wait: one state playing one clip that has a length but no curves. The length
// is spliced into the JSON as text, so 2.5 is written as 2.500000.
void AddStartAnimation(MapData& stage, float seconds) {
  engine::GameObject* intro = engine::GameObject::New("StartAnimation", stage.transform());
  const std::string text = R"({"name": "Intro", "clips": [{"name": "intro", "length": )" + std::to_string(seconds) +
                           R"(}], "states": [{"name": "intro"}]})";
  intro->AddComponent<engine::Animator>(engine::AnimatorController::FromString(text));
  intro->AddComponent<InGameAnimationControl>()->canIgnore = true;
  // Switched off before it is listed, so the intro does not run merely because the stage was
  // loaded.
  intro->SetActive(false);
  stage.listStartAnimation.emplace_back(intro);
}

void AddLaneTapButton(MapData& stage) {
  // Wider than the lanes, so it stays over them while the stage moves to
  // focus a side; below y 0, where a touch would otherwise press a lane.
  constexpr engine::Vec3 kPlace{0, -1.5f, 0};
  // The quad is one unit wide, so this is its size: it covers x -5 to 5 and y -1.9 to -1.1 in the
  // stage's space.
  constexpr engine::Vec3 kSize{10, 0.8f, 1};
  engine::GameObject* button = engine::GameObject::New("LaneTapButton", stage.transform());
  button->transform()->set_localPosition(kPlace);
  button->transform()->set_localScale(kSize);
  auto* sprite = button->AddComponent<engine::SpriteRenderer>();
  // White at low alpha, so the button is faintly visible and the stage shows through.
  sprite->sprite = Quad({1, 1, 1, 0.15f});
  button->AddComponent<engine::BoxCollider2D>();
  button->AddComponent<OnTapSprite>();
}

// Call it after Fill: the opponent list made below starts with the stage's current opPlayer, which
// would be empty before that.
void AddChartEvents(MapData& stage) {
  // Added without looking for an existing one. AddStageScript does look, so running it later
  // reuses this component.
  auto* events = stage.gameObject()->AddComponent<DataEventHandler>();
  int noteId = kFirstChartEventNoteId;
  for (const ChartEvent& e : kChartEvents)
    events->listNoteEvents.push_back(std::make_shared<Kovra::NoteEventItem>(
        noteId++, "", e.name, e.data1, e.data2, e.data3, false, GameEventPoint::DATA_MUSIC_TRIGGER, e.time));

  // The name must equal the second data string of the "Change Character" chart event. This
  // character waits, inactive, in the first opponent's place.
  Character* second = BuildCharacter("Rival2", false, kSecondRivalColor, stage.transform());
  second->gameObject()->SetActive(false);
  stage.opPlayers = {stage.opPlayer, engine::Ref<Character>(second)};

  engine::Canvas* lyricCanvas = engine::NewCanvas("InGameShowText", engine::RenderMode::WorldSpace);
  engine::Transform* lyricRoot = lyricCanvas->transform();
  // The parent is set first, because the position and scale that follow are local to it.
  lyricRoot->SetParent(stage.transform(), false);
  lyricRoot->set_localPosition(kLyricPlace);
  lyricRoot->set_localScale({kLyricUnitsPerPixel, kLyricUnitsPerPixel, 1});
  lyricCanvas->gameObject()->rectTransform()->set_sizeDelta(kLyricSize);
  auto* lyric = lyricCanvas->gameObject()->AddComponent<TextAnimation>();
  // Starts with an empty text and fills the whole canvas, so nothing shows until a lyric is set.
  lyric->textUI = engine::NewLabel("Text", lyricRoot, kLyricSize, {}, "", kLyricFontSize);
  lyric->timeDisplayBeforeHide = kLyricSeconds;
}

void AddCompanion(MapData& stage) {
  // Goes straight to the character builder, as BuildCharacter would place it on the opponent's
  // spot.
  Character* companion = StageCharacterContent::Build("Companion", false, kCompanionColor, stage.transform());
  companion->transform()->set_localPosition(kCompanionPlace);
  companion->transform()->set_localScale({kCompanionScale, kCompanionScale, 1});
  stage.companionPlayer = engine::Ref<Character>(companion);
}

// Adds the props and the tool object, then six events. They are configured first and appended
// together at the end, behind events already in the list.
void AddStageScript(MapData& stage) {
  BuildProps(stage.transform());
  engine::GameObject* tool = engine::GameObject::New("StageTool", stage.transform());
  tool->AddComponent<AnimationTool>();

  // Reuses the handler that the chart events may have added, so both sets sit in one list.
  auto* runner = stage.GetComponent<DataEventHandler>();
  if (!runner) runner = stage.gameObject()->AddComponent<DataEventHandler>();
  // Each fits only questions no earlier event of the stage fits, so the
  // chart events before them keep their matches.
  auto veto = ScriptEvent(1, "alt", true, "None", GameEventPoint::GENERATE_NOTE);
  veto->ignoreGenerateNote = true;
  veto->delayTime = 1;
  // The null target sends this to the event handler instance, found when the event fires.
  BindAction(veto->onTrigger, nullptr, "EventHandler.SampleEvent");

  // This event and the next have no listener: they carry just their tag, side and point for
  // whoever looks them up.
  auto forgive = ScriptEvent(0, "", true, "None", GameEventPoint::MISS_NOTE);
  auto hurt = ScriptEvent(2, "", false, "None", GameEventPoint::TOUCHED_NOTE);

  auto zoom = ScriptEvent(0, "stage-zoom", true, "None", GameEventPoint::DATA_MUSIC_TRIGGER);
  // Gives the event its moment as a step count, since it was built without a start time. The reset
  // below counts in beats instead.
  zoom->AddCurStep(24);
  BindAction(zoom->onTrigger, tool, "AnimationTool.SetCameraZoom", engine::ActionArg::Text("0.2:0.5"));

  auto reset = ScriptEvent(0, "stage-reset", true, "None", GameEventPoint::DATA_MUSIC_TRIGGER);
  reset->AddCurBeat(12);
  // One event can hold several bindings: two go to the stage's tool and the third, with a null
  // target, to the event handler.
  BindAction(reset->onTrigger, tool, "AnimationTool.SetCameraZoom", engine::ActionArg::Text("0:0.5"));
  BindAction(reset->onTrigger, tool, "AnimationTool.ScreenShakePosition", engine::ActionArg::Text(":0.3,0.02"));
  BindAction(reset->onTrigger, nullptr, "EventHandler.SampleEvent");

  // Unlike the other scripted events this one has a chart event name, the same as the first entry
  // of kChartEvents, but it is set for 9.5 instead of 1.2.
  auto pulse = ScriptEvent(0, "stage-pulse", true, "Add Camera Zoom", GameEventPoint::DATA_MUSIC_TRIGGER);
  pulse->AddTime(9.5f);
  BindAction(pulse->onTrigger, tool, "AnimationTool.ChangeMainPlayerHealth", engine::ActionArg::Int(2));

  for (auto& event : {veto, forgive, hurt, zoom, reset, pulse}) runner->listNoteEvents.push_back(event);
}

// Each part is built only where its slot is empty, so a stage that brings its own singer or tap
// area keeps it, and a second call creates no duplicates. The difficulty count and the camera
// width are set on every call, whatever was there before.
MapData* Fill(engine::GameObject& stage) {
  MapData* map = stage.GetComponent<MapData>();
  if (!map) map = stage.AddComponent<MapData>();
  if (!map->myPlayer) map->myPlayer = engine::Ref<Character>(BuildCharacter("Hero", true, kHeroColor, stage.transform()));
  if (!map->opPlayer) map->opPlayer = engine::Ref<Character>(BuildCharacter("Rival", false, kRivalColor, stage.transform()));
  if (!map->tapArea) map->tapArea = engine::Ref<engine::GameObject>(BuildTapArea("TapArea", stage.transform()));
  if (!map->textScoreBonusEffect) map->textScoreBonusEffect = engine::Ref<TextScoreBonusEffect>(AddRatingAnchor(stage.transform()));
  // Keeps existing entries and adds default ones up to four; entries past the fourth are dropped.
  map->mapDataConfigV2.difficultyConfigs.resize(kDifficulties);
  map->cameraWidth = kCameraWidth;
  return map;
}

}  // namespace StageContent
