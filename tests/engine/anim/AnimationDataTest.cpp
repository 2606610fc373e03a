// Curves, and loading clips and controllers from JSON: what they read, and
// that bad data is an error result naming the place, never a crash.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

using namespace engine;

namespace {

// Checks curve evaluation directly, then loads clips and controllers from JSON text and compares
// the resulting objects field by field. Broken JSON is run through two parameterised suites that
// share one table type: a load must return null, fill the error text with the place of the fault
// and log one error. The case descriptions double as test names, for which GoogleTest accepts only
// letters, digits and underscores, so "no keys" becomes "no_keys". The last test loads through
// Resources from a temporary content folder.
std::string TestName(std::string name) {
  // The cast in the loop matters because isalnum is undefined for negative values, which a plain
  // char can hold.
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

TEST(AnimationCurves, FloatCurvesInterpolateAndHoldTheirEnds) {
  FloatCurve curve({{1, 10}, {0, 0}, {2, 10}, {2, 30}});  // unsorted on purpose; a jump at 2
  // Between keys the value is linear: 0.25 of the way from 0 to 10 is 2.5. Before the first key
  // and after the last the end values hold. Of the two keys at time 2 the first closes the segment
  // from 1, so 1.999 still gives 10, and the second applies from 2 on, giving 30.
  const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {1.5f, 10},
                                           {1.999f, 10}, {2, 30}, {5, 30}};
  for (auto [t, v] : cases) EXPECT_NEAR(curve.Evaluate(t), v, 1e-4) << "at " << t;
  // A curve without keys evaluates to 0.
  EXPECT_FLOAT_EQ(FloatCurve().Evaluate(3), 0);
}

TEST(AnimationCurves, StepCurvesHoldEachKeyUntilTheNext) {
  StepCurve<std::string> curve;
  // Added out of time order, so AddKey has to keep the keys sorted. A time before the first key
  // gives the first value, and a key applies from its exact time: 0.49 is still "a", 0.5 is "b".
  curve.AddKey(0.5f, "b");
  curve.AddKey(0, "a");
  const std::pair<float, const char*> cases[] = {{-1, "a"}, {0, "a"}, {0.49f, "a"}, {0.5f, "b"}, {9, "b"}};
  for (auto [t, v] : cases) EXPECT_EQ(curve.Evaluate(t), v) << "at " << t;
}

TEST(AnimationClipLoading, ReadsCurvesEventsAndLength) {
  std::string error;
  // The first curve writes its keys in both accepted forms, a [time, value] pair and an object
  // with "time" and "value". The events are listed latest first to test the sorting.
  auto clip = AnimationClip::FromString(R"({"name": "Walk", "loop": true,
    "curves": [{"path": "legs", "property": "position", "keys": [[0, [0, 0, 1]], {"time": 0.5, "value": [1, 2, 3]}]},
               {"property": "color", "keys": [[0, "#FF000080"]]},
               {"property": "sprite", "component": "Image", "keys": [[0, "a"], [0.25, null]]},
               {"path": "fx", "property": "active", "keys": [[0, 0], [0.75, 1]]}],
    "events": [{"time": 0.6, "function": "A.B", "float": 1.5}, {"time": 0.2, "function": "A.C"}]})",
                                       &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), "Walk");
  EXPECT_TRUE(clip->isLooping());
  // The last key of "fx" at 0.75 decides here, as it lies after the last event at 0.6.
  EXPECT_FLOAT_EQ(clip->length(), 0.75f) << "no length: the last key or event";
  ASSERT_EQ(clip->floatCurves().size(), 7u) << "three position axes and four colour channels";
  EXPECT_EQ(clip->floatCurves()[2].property, ClipProperty::PositionZ);
  EXPECT_EQ(clip->floatCurves()[2].path, "legs");
  // Z goes from 1 at time 0 to 3 at 0.5, so halfway, at 0.25, it is 2.
  EXPECT_FLOAT_EQ(clip->floatCurves()[2].curve.Evaluate(0.25f), 2);
  // The three axes take indices 0 to 2 and the colour channels 3 to 6, so 6 is alpha. Its hex
  // digits 80 are 128 of 255.
  EXPECT_NEAR(clip->floatCurves()[6].curve.Evaluate(0), 128.0f / 255, 1e-6);
  ASSERT_EQ(clip->spriteCurves().size(), 1u);
  EXPECT_EQ(clip->spriteCurves()[0].drawable, ClipDrawable::Image);
  // Time 0.3 lies past the key at 0.25, whose null is read as an empty name and not as an error.
  EXPECT_EQ(clip->spriteCurves()[0].curve.Evaluate(0.3f), "") << "null clears the sprite";
  ASSERT_EQ(clip->activeCurves().size(), 1u);
  EXPECT_TRUE(clip->activeCurves()[0].curve.Evaluate(0.8f));
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_EQ(clip->events()[0].functionName, "A.C") << "events are kept in time order";
  EXPECT_EQ(clip->events()[1].argKind, ActionArgKind::Float);
}

// One broken input. The description becomes the test's name and must stay unique within its suite
// after the replacement of characters; the last field is a part of the error text and not the
// whole of it.
struct BadData {
  const char* what;
  const char* json;
  const char* mentions;
};

class ClipErrors : public ::testing::TestWithParam<BadData> {};

TEST_P(ClipErrors, GiveAnErrorNamingThePlace) {
  animtest::LogCapture log;
  std::string error;
  EXPECT_EQ(AnimationClip::FromString(GetParam().json, &error), nullptr);
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
  // Exactly one, so a fault deep inside a curve is not logged again by the levels above it.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Positions in the messages count from 1: "curve 1" is the first curve, and "key 2" is the [1]
// that lacks a value. Each text has a single fault, so the expected message cannot be hidden by
// another.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipErrors,
    ::testing::Values(
        BadData{"truncated", R"({"name": "A", )", "not valid JSON"},
        BadData{"no name", R"({"curves": []})", "'name' is missing"},
        BadData{"unknown property", R"({"name": "A", "curves": [{"property": "shear", "keys": [[0, 1]]}]})",
                "clip 'A': curve 1: unknown property 'shear'"},
        BadData{"no keys", R"({"name": "A", "curves": [{"property": "alpha", "keys": []}]})", "at least one key"},
        BadData{"bad key", R"({"name": "A", "curves": [{"property": "alpha", "keys": [[0, 1], [1]]}]})", "key 2"},
        BadData{"mixed sizes",
                R"({"name": "A", "curves": [{"property": "position", "keys": [[0, [0, 0]], [1, [0, 0, 0]]]}]})",
                "same number of components"},
        BadData{"text for a number", R"({"name": "A", "curves": [{"property": "alpha", "keys": [[0, "x"]]}]})",
                "must be a number"},
        BadData{"bad colour", R"({"name": "A", "curves": [{"property": "color", "keys": [[0, "#12"]]}]})", "#RRGGBB"},
        BadData{"two arguments", R"({"name": "A", "events": [{"time": 0, "function": "X.Y", "int": 1, "text": "a"}]})",
                "event 1: an event takes at most one argument"},
        BadData{"negative time", R"({"name": "A", "events": [{"time": -1, "function": "X.Y"}]})", "must not be negative"}),
    [](const ::testing::TestParamInfo<BadData>& info) { return TestName(info.param.what); });

TEST(AnimatorControllerLoading, ReadsParametersLayersAndClipsInOrder) {
  std::string error;
  // The first layer has no name and the second no default state, to show what the loader fills in.
  // The states "Walk" and "Idle" name no clip, "Alias" names one that differs from its own name,
  // and "Empty" matches none.
  auto controller = AnimatorController::FromString(R"({
    "name": "Hero",
    "parameters": [{"name": "Z", "type": "trigger"}, {"name": "A", "type": "float", "default": 0.5},
                   {"name": "M", "type": "int", "default": 3}, {"name": "B", "type": "bool", "default": true}],
    "clips": [{"name": "Walk", "length": 2}, {"name": "Idle", "length": 1, "loop": true}, {"name": "Extra", "length": 3}],
    "layers": [
      {"defaultState": "Idle",
       "states": [{"name": "Walk"}, {"name": "Idle", "speed": 2, "speedParameter": "A"},
                  {"name": "Alias", "clip": "Extra"}, {"name": "Empty"}],
       "anyState": [{"to": "Walk", "conditions": [{"parameter": "Z"}], "canTransitionToSelf": false}]},
      {"name": "Face", "states": [{"name": "Blink", "transitions": [
         {"to": "Blink", "hasExitTime": true, "exitTime": 0.5, "duration": 0.1, "offset": 0.2,
          "conditions": [{"parameter": "M", "mode": "greater", "threshold": 1}]}]}]}]})",
                                                   &error);
  ASSERT_TRUE(controller) << error;
  EXPECT_EQ(controller->name(), "Hero");
  ASSERT_EQ(controller->parameters().size(), 4u);
  EXPECT_EQ(controller->parameters()[0].name, "Z") << "declared order is kept";
  EXPECT_FLOAT_EQ(controller->parameters()[1].defaultFloat, 0.5f);
  EXPECT_EQ(controller->parameters()[2].defaultInt, 3);
  EXPECT_TRUE(controller->parameters()[3].defaultBool);
  ASSERT_EQ(controller->animationClips().size(), 3u);
  EXPECT_EQ(controller->animationClips()[0]->name(), "Walk");

  ASSERT_EQ(controller->layers().size(), 2u);
  const AnimatorLayer& base = controller->layers()[0];
  EXPECT_EQ(base.name, "Base Layer");
  // States are referred to by index after loading. "Idle" stands second in the list, so the
  // default is 1 although the JSON gives a name.
  EXPECT_EQ(base.defaultState, 1);
  EXPECT_EQ(base.states[1].clip->name(), "Idle") << "a state plays the clip of its name";
  EXPECT_EQ(base.states[2].clip->name(), "Extra");
  // A state that names no clip and shares no clip's name simply has none. Naming a clip that does
  // not exist is an error, as the "missing named clip" case shows.
  EXPECT_EQ(base.states[3].clip, nullptr);
  // Also an index, into the parameters in declared order: Z is 0 and A is 1. Reordering the
  // parameters in the JSON changes this number.
  EXPECT_EQ(base.states[1].speedParameter, 1);
  EXPECT_FALSE(base.anyStateTransitions[0].canTransitionToSelf);
  const AnimatorTransition& t = controller->layers()[1].states[0].transitions[0];
  EXPECT_TRUE(t.hasExitTime);
  EXPECT_FLOAT_EQ(t.exitTime, 0.5f);
  EXPECT_FLOAT_EQ(t.duration, 0.1f);
  EXPECT_FLOAT_EQ(t.offset, 0.2f);
  EXPECT_EQ(t.conditions[0].mode, AnimatorConditionMode::Greater);
  EXPECT_EQ(controller->layers()[1].defaultState, 0) << "without a default, the first state";
}

// A fixture of its own, because a suite's tests run for every case instantiated on it and these
// texts need the controller loader.
class ControllerErrors : public ::testing::TestWithParam<BadData> {};

TEST_P(ControllerErrors, GiveAnErrorNamingThePlace) {
  animtest::LogCapture log;
  std::string error;
  EXPECT_EQ(AnimatorController::FromString(GetParam().json, &error), nullptr);
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Most cases carry a valid state beside the fault, so the load does not fail for want of states.
// The texts put "states" at the top level without "layers", which the loader accepts as a single
// layer. The last case shows that an embedded clip's error comes through with the clip's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerErrors,
    ::testing::Values(
        BadData{"not an object", "[1, 2]", "must be an object"},
        BadData{"no states", R"({"states": []})", "at least one state"},
        BadData{"duplicate parameter",
                R"({"parameters": [{"name": "A", "type": "bool"}, {"name": "A", "type": "int"}], "states": [{"name": "S"}]})",
                "two parameters are named 'A'"},
        BadData{"unknown type", R"({"parameters": [{"name": "A", "type": "vector"}], "states": [{"name": "S"}]})",
                "parameter 'A': unknown parameter type"},
        BadData{"duplicate state", R"({"states": [{"name": "S"}, {"name": "S"}]})", "two states are named 'S'"},
        BadData{"unknown destination", R"({"states": [{"name": "S", "transitions": [{"to": "T"}]}]})",
                "state 'S': transition 1: it goes to 'T'"},
        BadData{"unknown default", R"({"defaultState": "X", "states": [{"name": "S"}]})", "default state 'X'"},
        BadData{"unknown condition parameter",
                R"({"states": [{"name": "S", "transitions": [{"to": "S", "conditions": [{"parameter": "P"}]}]}]})",
                "condition 1: 'P' is not a parameter"},
        BadData{"comparison on a trigger",
                R"({"parameters": [{"name": "P", "type": "trigger"}],
                    "states": [{"name": "S", "transitions": [{"to": "S", "conditions": [{"parameter": "P", "mode": "greater", "threshold": 1}]}]}]})",
                "a trigger or bool takes"},
        BadData{"missing threshold",
                R"({"parameters": [{"name": "P", "type": "int"}],
                    "states": [{"name": "S", "transitions": [{"to": "S", "conditions": [{"parameter": "P", "mode": "less"}]}]}]})",
                "'threshold' is missing"},
        BadData{"speed parameter not a float",
                R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "S", "speedParameter": "P"}]})",
                "is not a float"},
        BadData{"missing named clip", R"({"states": [{"name": "S", "clip": "Gone"}]})", "its clip 'Gone'"},
        BadData{"bad embedded clip", R"({"clips": [{"name": "C", "length": -1}], "states": [{"name": "C"}]})",
                "clip 'C': 'length' must not be negative"}),
    [](const ::testing::TestParamInfo<BadData>& info) { return TestName(info.param.what); });

TEST(AnimatorControllerLoading, LoadsThroughResourcesFromTheContentFolder) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("anim-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Anim");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(root / "Anim" / "hero.json") << R"({"states": [{"name": "Idle"}]})";
  std::ofstream(root / "Anim" / "wave.json") << R"({"name": "Wave", "length": 2})";
  // The content root is shared by the whole process, so the old one is kept to be put back.
  auto previous = Resources::contentRoot();
  Resources::set_contentRoot(root);

  auto controller = Resources::Load<AnimatorController>("Anim/hero");
  auto clip = Resources::Load<AnimationClip>("Anim/wave");
  auto missing = Resources::Load<AnimatorController>("Anim/nobody");

  // Restored and cleaned up before the assertions, since a failing ASSERT returns at once and
  // would leave later tests with a root that points to this folder.
  Resources::set_contentRoot(previous);
  std::filesystem::remove_all(root);
  ASSERT_TRUE(controller);
  // The file has no "layers", and its states end up in layer 0.
  EXPECT_EQ(controller->layers()[0].states[0].name, "Idle");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 2);
  EXPECT_EQ(missing, nullptr);
}

}  // namespace
