// The rules of the Skipstone game controller on the real scene: the
// opponent's sings, the camera, the time skip, a miss's cost, the note
// theme, the coins, leaving, and the road laid after the audio.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkipstoneGameFixture.h"
#include "../InterstitialReady.h"
#include "gameplay/EventBusFixture.h"
#include "rewards/LuckyItemFixture.h"
#include "achievements/ChallengeResult.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Ads.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "gameplay/NoteThemeLookup.h"
#include "gameplay/TimeMusicTrigger.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "modes/skipstone/TileNote.h"
#include "save/PlayerDataPrefs.h"

namespace skipstone_test {

// The icons of the platforms laid with `theme` stored, tinted or not.
void SkipstoneController::ExpectThemedRoad(const std::string& theme, bool tinted) {
  // The theme and its colour are stored before the game starts, because they are applied while the
  // road is being laid.
  engine::PreferenceStore::Default().SetString(NoteThemeLookup::kThemeKey, theme);
  PlayerDataPrefs::SetNoteColor(theme, {0.25f, 0.5f, 0.75f, 1});
  StartHopping();
  EXPECT_EQ(game->appliedCosmetics.note, theme);
  int dressed = 0;
  for (const auto& object : road->activePlatforms) {
    const Platform* platform = object->GetComponent<Platform>();
    // Platforms without a note have no icon to tint and say nothing about the theme.
    if (!platform->noteData) continue;
    ++dressed;
    const engine::Color colour = platform->sprite->color;
    // Quarters and halves are exact in a float, so plain equality works. Comparing the result with
    // `tinted` lets one line check both directions: the colour must be there or must be absent.
    EXPECT_EQ(colour.r == 0.25f && colour.g == 0.5f && colour.b == 0.75f, tinted);
  }
  // Without a least number of platforms with notes, an empty road would pass.
  EXPECT_GE(dressed, 3);
}

// Leaving by the base's way home, with or without an interstitial shown.
void SkipstoneController::ExpectLeaveToTheList(bool withAd) {
  Start();
  // The ad has to be ready before leaving is requested, or the way home would run without one.
  if (withAd) modes_test::MakeInterstitialReady(app);
  const double start = app.world().time().time;
  game->GoToHome();
  // 55 frames are a little under a second at 60 a second, so the old scene must still be there.
  app.RunFrames(55);
  EXPECT_EQ(Scene(), SkipstoneGameScene::kName) << "the leave waits 1 s";
  if (withAd) {
    ASSERT_TRUE(app.RunUntil([] { return engine::Ads::Get().isShowingFullScreen(); }, 60));
    EXPECT_EQ(Scene(), SkipstoneGameScene::kName) << "nothing loads while the ad is up";
  }
  // The limit of 300 frames leaves room for the ad to close and the list to load.
  ASSERT_TRUE(app.RunUntil([] { return Scene() == SceneController::SCENE_LEVEL_SELECT_SKIPSTONE; }, 300));
  EXPECT_GE(app.world().time().time - start, 1.0);
}

}  // namespace skipstone_test

namespace {

using namespace Skipstone;
using skipstone_test::SkipstoneController;
using skipstone_test::RecordingCharacter;

TEST_F(SkipstoneController, TheOpponentSingsOneDueNotePerFrameAndEachPieceOfAHold) {
  StartHopping();
  Quiet();
  RecordingCharacter* rival = Record(false);
  struct Piece {
    int id;
    float length;
    bool holdPart, holdEnd;
  };
  struct Case {
    const char* name;
    std::vector<Piece> notes;
    // The outer list has one entry per frame. An empty last entry proves that a note, once sung,
    // is not sung again.
    std::vector<std::vector<std::string>> frames;  // the rival's calls, frame by frame
  };
  const float twoSteps = 2 * SkipstoneLevelConfig::holdStep;
  // A due note is expected to give two calls in its frame. In the long hold one of the two is the
  // long call of the first or last piece, so its middle pieces are left with a single sing.
  const Case cases[] = {
      {"a short note", {{2, 0, false, false}}, {{"sing 2", "sing 2"}, {}}},
      {"a hold of two steps", {{1, twoSteps, false, false}, {1, twoSteps, true, true}},
       {{"sing 1", "sing 1"}, {"sing 1", "sing 1"}, {}}},
      {"a long hold",
       {{3, 1, false, false}, {3, 1, true, false}, {3, 1, true, false}, {3, 1, true, true}},
       {{"long start 3", "sing 3"}, {"sing 3"}, {"sing 3"}, {"long end 3", "sing 3"}, {}}},
      {"three due together",
       {{0, 0, false, false}, {1, 0, false, false}, {2, 0, false, false}},
       {{"sing 0", "sing 0"}, {"sing 1", "sing 1"}, {"sing 2", "sing 2"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkipstoneLevelData::TileList notes;
    // All of them due by now, on the opponent's side.
    const float due = MusicTime() - 0.5f;
    for (const Piece& p : c.notes) {
      // Negating isMustHit puts the note on the side that the player does not have to play.
      auto note = std::make_shared<TileNote>(int(notes.size()), due, p.id, !game->isMustHit, p.length, "");
      note->isHoldPart = p.holdPart;
      note->isHoldEnd = p.holdEnd;
      // Marked as already handled, so the camera check skips these notes and can't turn to a side
      // in the middle of the test.
      note->isLineHandled = true;
      notes.push_back(note);
    }
    Tiles().listNotesData = notes;
    // The index points into the list that was just replaced, so it has to go back to 0 or the new
    // notes would be skipped.
    Music().currentOpNoteIndex = 0;
    for (const auto& frame : c.frames) {
      rival->calls.clear();
      app.RunFrame();
      EXPECT_EQ(rival->calls, frame);
    }
  }
}

TEST_F(SkipstoneController, TheCameraTurnsToTheSideWhoseNotesComeAndNoMoreThanOnceASecond) {
  StartHopping();
  Quiet();
  enum Side { kNone = -1, kOpponent = 0, kPlayer = 1 };
  struct Case {
    const char* name;
    bool first;  // no note before it
    Side side, next;
    float sinceChange;
    bool onOpponentBefore, onOpponentAfter, turned;
  };
  // The least number of seconds between two turns; the cases stand half a second to either side of
  // it.
  const float least = GameConstants::MINTCF;
  // The first note ignores the least time, as its sinceChange of 0 shows. For later notes both
  // must hold: enough time has passed, and this note or the next one belongs to the side not
  // shown. With the player shown, a player's note followed by an opponent's one turns the camera
  // at least + 0.5 seconds but not at least - 0.5.
  const Case cases[] = {
      {"the first note shows its next note's side at once", true, kPlayer, kOpponent, 0, false, true, true},
      {"a first note alone shows its own side", true, kPlayer, kNone, 0, true, false, true},
      {"a side change is anticipated a note ahead", false, kPlayer, kOpponent, least + 0.5f, false, true, true},
      {"but not within the least time", false, kPlayer, kOpponent, least - 0.5f, false, false, false},
      {"a note of the side not shown turns the camera", false, kOpponent, kOpponent, least + 0.5f, false, true, true},
      {"not within the least time either", false, kOpponent, kOpponent, least - 0.5f, false, false, false},
      {"a note of the side shown keeps it", false, kPlayer, kPlayer, least + 5, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The three notes stand at 4, 5 and 6 seconds; which of the outer two are linked decides
    // whether the middle one counts as first or last.
    auto note = std::make_shared<TileNote>(1, 5, 0, c.side == kPlayer, 0, "");
    auto before = std::make_shared<TileNote>(0, 4, 0, true, 0, "");
    auto after = std::make_shared<TileNote>(2, 6, 0, c.next == kPlayer, 0, "");
    if (!c.first) note->prev = before;
    if (c.next != kNone) note->next = after;
    game->isFocusOnOpponent = c.onOpponentBefore;
    const float now = engine::Time::timeSinceLevelLoad();
    game->lastFocusChangeTime = now - c.sinceChange;
    game->OnBoxTriggerPrefectLine(note.get());
    EXPECT_EQ(game->isFocusOnOpponent, c.onOpponentAfter);
    EXPECT_TRUE(note->isLineHandled) << "checked once, turned or not";
    // Exact equality is fine here, because the level's time stands still within a frame: a turn
    // stores this very value, and without a turn the older one stays.
    EXPECT_EQ(game->lastFocusChangeTime == now, c.turned);
    // Handled: a second arrival, however late, changes nothing.
    game->isFocusOnOpponent = c.onOpponentBefore;
    // Set 100 seconds back, so that only the handled mark, and not the least time, can stop a
    // second turn.
    game->lastFocusChangeTime = now - 100;
    game->OnBoxTriggerPrefectLine(note.get());
    EXPECT_EQ(game->isFocusOnOpponent, c.onOpponentBefore);
  }
  // A null note must be accepted without a crash.
  game->OnBoxTriggerPrefectLine(static_cast<TileNote*>(nullptr));  // a platform without a note
}

TEST_F(SkipstoneController, FocusingACharacterPansTheStageOnBothAxesInHalfASecond) {
  StartHopping();
  Quiet();
  // The stage moves and not the camera, so bringing a character into view means shifting the
  // background the opposite way.
  engine::Transform* stage = game->background->transform();
  Character* hero = game->mapData->myPlayer.get();
  ASSERT_NE(hero, nullptr);
  engine::GameObject* mark = engine::GameObject::New("FocusMark");
  mark->transform()->set_position({3, 2, 0});
  hero->focusCameraTranform = engine::Ref<engine::Transform>(mark->transform());
  const engine::Vec3 from = stage->localPosition();
  // The mark lies at 3, 2, so the stage has to go 3 to the left and 2 down; its depth stays as it
  // was.
  const engine::Vec3 target{from.x - 3, from.y - 2, from.z};
  game->FocusCharacter(hero);
  EXPECT_EQ(game->focusedCharacter.get(), hero);
  app.RunFor(0.25);
  const engine::Vec3 half = stage->localPosition();
  // Halfway through, both axes must lie strictly between start and target, which rules out a jump
  // as well as a pan along one axis.
  EXPECT_TRUE(half.x < from.x && half.x > target.x) << half.x;
  EXPECT_TRUE(half.y < from.y && half.y > target.y) << half.y;
  // Together with the quarter second before, this makes 0.55 seconds, just past the end of the
  // pan.
  app.RunFor(0.3);
  EXPECT_NEAR(stage->localPosition().x, target.x, 1e-3f);
  EXPECT_NEAR(stage->localPosition().y, target.y, 1e-3f);

  game->FocusCharacter(nullptr);
  EXPECT_EQ(game->focusedCharacter.get(), nullptr);
  app.RunFor(0.55);
  EXPECT_EQ(stage->localPosition(), (engine::Vec3{0, 0, from.z})) << "no one to show: the stage centred";

  // While this is set, a request to focus is ignored altogether: the character isn't stored and
  // the stage doesn't move.
  game->isFocusingObject = true;
  game->FocusCharacter(hero);
  app.RunFor(0.55);
  EXPECT_EQ(game->focusedCharacter.get(), nullptr) << "a held focus is kept";
  EXPECT_EQ(stage->localPosition(), (engine::Vec3{0, 0, from.z}));
}

TEST_F(SkipstoneController, ASkipReplaysTheTimedEffectsUpToTheNewTimeWithinTheCallAndTakesTheNotesBefore) {
  StartHopping();
  Quiet();
  struct Case {
    const char* name;
    float at, skip, timeScale;
    std::vector<std::string> fired;  // of the effects and chart events at 0.5, 3.9, 8.9 and 9.5 s
  };
  // song1 lasts about 12 s.
  const Case cases[] = {
      {"5 s from 4", 4, 5, 1, {"0.5", "3.9", "8.9"}},
      {"5 s from 4 with the clock stopped", 4, 5, 0, {"0.5", "3.9", "8.9"}},
      {"nothing from 0", 0, 0, 1, {}},
  };
  const std::vector<std::pair<float, std::string>> moments = {
      {0.5f, "0.5"}, {3.9f, "3.9"}, {8.9f, "8.9"}, {9.5f, "9.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::set_timeScale(c.timeScale);
    // One frame passes under the new scale, so that in the stopped case the time step is 0 when
    // the skip is made.
    app.RunFrame();  // the frame's time step follows the scale
    Music().resetData();
    Music().SetTimePlayMusic(c.at);
    std::vector<TimeMusicTrigger*> triggers;
    gameplay_test::EventBusFixture events;
    // Every moment gets both a stage effect and a chart event with the same label, so the two
    // lists can be held against the same expectation.
    for (const auto& [time, label] : moments) {
      triggers.push_back(engine::GameObject::New("Effect")->AddComponent<TimeMusicTrigger>());
      triggers.back()->timeTrigger = time;
      events.Add(GameEventPoint::DATA_MUSIC_TRIGGER, int(triggers.size()), "", true, label)->AddTime(time);
    }
    events.runner->ExportNoteEventData();
    // No frame runs between this call and the checks, so whatever fired did so inside it, even
    // with the clock stopped.
    game->SkipTime(c.skip);
    const float target = c.at + c.skip;
    EXPECT_NEAR(MusicTime(), target, 0.02f);
    std::vector<std::string> fired;
    for (size_t i = 0; i < triggers.size(); ++i)
      if (triggers[i]->isTriggered) fired.push_back(moments[i].second);
    EXPECT_EQ(fired, c.fired) << "the stage's timed effects";
    EXPECT_EQ(events.fired, c.fired) << "the chart events";
    // The comparison is strict: a note exactly at the new time is still to be played.
    for (const auto& note : Tiles().listNotesData) EXPECT_EQ(note->isTaken, note->time < target) << note->time;
    // Removed at once, so that the next case finds only its own effects and events.
    for (TimeMusicTrigger* trigger : triggers) engine::DestroyImmediate(trigger->gameObject());
    engine::DestroyImmediate(events.bus->gameObject());
    engine::DestroyImmediate(events.runner->gameObject());
  }
  // The time scale is global and one case leaves it at 0 for a while, so it is set back to normal
  // for whatever runs next.
  engine::Time::set_timeScale(1);
}

TEST_F(SkipstoneController, AMissIsAWrongNoteThatCostsTheDefaultDamageOrTheStagesUnlessALuckyItemSparesIt) {
  StartHopping();
  Quiet();
  ASSERT_TRUE(PreGameOverController::Instance);
  // Different from the default damage on purpose, so the health lost tells which of the two was
  // used.
  game->mapData->hpReduceWhenPressWrong = 7;
  lucky_test::LuckyItems lucky;
  LuckyItemController* protection = lucky.Add({.wrongTapProtection = true});
  struct Case {
    const char* name;
    float defaultDamage;  // -1: as the game set it
    bool luckyItem;
    float lost;
  };
  // The lucky item must come last: once taken it is not given back, and it would spare the misses
  // of later cases too.
  const Case cases[] = {
      {"the default damage", -1, false, float(GameConstants::HDCSAM)},
      {"no default damage: the stage's", 0, false, 7},
      {"a lucky item", -1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.defaultDamage >= 0) game->damageReceivedWhenMissNote = c.defaultDamage;
    if (c.luckyItem) lucky_test::LuckyItems::Taken(*protection);
    // Reset before each miss, so that the reason found afterwards comes from this one.
    PreGameOverController::Instance->gameOverReason = GameOverReason::NONE;
    const float health = game->healthBar->currentHealth;
    game->MissPressButton(1, false);
    EXPECT_FLOAT_EQ(health - game->healthBar->currentHealth, c.lost);
    // Expected with the lucky item as well: it spares the health, but the miss still counts as a
    // wrong note.
    EXPECT_EQ(PreGameOverController::Instance->gameOverReason, GameOverReason::WRONG_NOTE);
    // The second case sets the default damage to 0; without this the last case would start from
    // that value.
    game->damageReceivedWhenMissNote = float(GameConstants::HDCSAM);
  }
  lucky.Destroy();
}

TEST_F(SkipstoneController, TheStageStartsAndEndsWithoutAnimationsAndNoteEventsOfTouchesNeverFire) {
  Start();
  // The lists are already empty after the start. Each gets an object, so that the direct call
  // below has something to clear.
  for (auto* list : {&game->mapData->listStartAnimation, &game->mapData->listEndAnimation,
                     &game->mapData->listLoseAnimation}) {
    EXPECT_TRUE(list->empty());
    list->emplace_back(engine::GameObject::New("Animation"));
  }
  game->CheckSkipMapAnimations();
  EXPECT_TRUE(game->mapData->listStartAnimation.empty());
  EXPECT_TRUE(game->mapData->listEndAnimation.empty());
  EXPECT_TRUE(game->mapData->listLoseAnimation.empty());

  gameplay_test::EventBusFixture events;
  using Point = GameEventPoint;
  const auto touched = events.Add(Point::TOUCHED_NOTE, 1, "", true, "touched");
  const auto missed = events.Add(Point::MISS_NOTE, 1, "", true, "missed");
  const auto generated = events.Add(Point::GENERATE_NOTE, 1, "", true, "generated");
  // Turns the events for touched and missed notes into NONE, while the one for generated notes
  // keeps its type.
  game->OnGameReady();
  EXPECT_EQ(touched->eventType, Point::NONE);
  EXPECT_EQ(missed->eventType, Point::NONE);
  EXPECT_TRUE(touched->ignoreGenerateNote && missed->ignoreGenerateNote);
  EXPECT_EQ(generated->eventType, Point::GENERATE_NOTE);
}

TEST_F(SkipstoneController, AStoredNoteThemeColoursThePlatformsIcons) { ExpectThemedRoad("neon", true); }
// The helper stores a colour for this theme too, so the test shows that a stored colour is ignored
// for the default notes.
TEST_F(SkipstoneController, TheDefaultNotesLeaveTheIconsUntinted) { ExpectThemedRoad("default-note", false); }

TEST_F(SkipstoneController, AWonSongPaysItsBonusOrTheModesDefaultAndALostOneNothing) {
  Start();
  std::shared_ptr<Song> song = LevelController::ins->GetCurrentSong();
  const int own = song->numCoinBonusNormal;
  struct Case {
    const char* name;
    ChallengeResult result;
    int songBonus;
    int coins;
  };
  // A bonus of -1 stands for none and falls back to the mode's default. The lost case keeps the
  // song's own bonus, to show that the result alone decides there.
  const Case cases[] = {
      {"won song1 on normal", ChallengeResult::WIN, own, 20},
      {"won, no bonus of its own", ChallengeResult::WIN, -1, GameConstants::NCOINBESTH},
      {"lost", ChallengeResult::LOSE, own, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    song->numCoinBonusNormal = c.songBonus;
    EXPECT_EQ(game->GetCoinBonus(c.result), c.coins);
  }
  // The default is pinned to its number here, since the second case compares it only with itself.
  EXPECT_EQ(GameConstants::NCOINBESTH, 5);
}
TEST_F(SkipstoneController, LeavingWaitsASecondThenOpensTheSkipstoneList) { ExpectLeaveToTheList(false); }
TEST_F(SkipstoneController, LeavingWaitsForAShownAdToClose) { ExpectLeaveToTheList(true); }

TEST_F(SkipstoneController, TheRoadIsLaidASecondAfterTheAudioAndALaterStartIsSkippedTo) {
  Open(5);
  SkipstoneMusicController& music = Music();
  // totalTimePlay turns positive once the audio has loaded, so it serves as the signal for that.
  ASSERT_TRUE(app.RunUntil([&] { return music.totalTimePlay > 0; }, 600)) << "the audio loads";
  const double loaded = app.world().time().time;
  // Played, moved on to the start and paused there, the notes before it passed.
  EXPECT_NEAR(MusicTime(), 5, 0.02f);
  for (const auto& note : Tiles().listNotesData) EXPECT_EQ(note->isTaken, note->time < 5) << note->time;
  app.RunFrame();
  // After a further frame the time must still be 5, which shows that the music is paused and not
  // running on.
  EXPECT_NEAR(MusicTime(), 5, 0.02f);
  EXPECT_TRUE(road->activePlatforms.empty());
  app.RunFor(0.9);
  EXPECT_TRUE(road->activePlatforms.empty()) << "not before a second has passed";
  // 0.9 seconds have passed, so 30 more frames are ample for the rest of the one-second delay.
  ASSERT_TRUE(app.RunUntil([&] { return !road->activePlatforms.empty(); }, 30));
  EXPECT_NEAR(app.world().time().time - loaded, SkipstoneMusicController::kInitGameDelay, 0.05);
  for (const auto& object : road->activePlatforms) {
    // Platforms without a note carry no time to compare, so they are passed over.
    if (const auto& note = object->GetComponent<Platform>()->noteData) {
      EXPECT_GE(note->time, 5);
    }
  }
}

// The rule of every clock: a start at or beyond the audio's end plays from 0
// (a catalogue's start of 1e6 s once replayed a million seconds of effects
// and never let the road be laid).
TEST_F(SkipstoneController, AStartBeyondTheAudiosEndPlaysFromTheBeginning) {
  Open(1e6f);
  SkipstoneMusicController& music = Music();
  ASSERT_TRUE(app.RunUntil([&] { return music.totalTimePlay > 0; }, 600)) << "the audio loads";
  // The start stored in the song itself is put back to 0, so whatever reads it later gets the
  // corrected value.
  EXPECT_EQ(music.currentSong->startTime, 0);
  EXPECT_LT(MusicTime(), 0.1f);
  // With a start of 0 no note lies before it, so none may be marked as taken.
  for (const auto& note : Tiles().listNotesData) EXPECT_FALSE(note->isTaken) << note->time;
  // 90 frames are about a second and a half, enough for the one-second delay before the road is
  // laid.
  ASSERT_TRUE(app.RunUntil([&] { return !road->activePlatforms.empty(); }, 90)) << "the road is laid";
}

TEST_F(SkipstoneController, InBotPlayALandingRatesAndCountsButScoresNothing) {
  StartHopping();
  Quiet();
  LevelController::ins->isBotPlay = true;
  const int score = game->score, combo = game->combo, perfect = game->perfectCount, cool = game->coolCount;
  const int texts = game->ratingSortOrder;
  // A distance of 0.1 is rated perfect and one of 1 cool, so the two landings raise two different
  // counts.
  manager->AddScore(0.1f);
  manager->AddScore(1);
  EXPECT_EQ(game->score, score);
  EXPECT_EQ(game->combo, combo + 2);
  EXPECT_EQ(game->perfectCount, perfect + 1);
  EXPECT_EQ(game->coolCount, cool + 1);
  // The sort order grows by one with each rating text, which makes it a count of the texts shown.
  EXPECT_EQ(game->ratingSortOrder, texts + 2) << "a rating text for each";
  EXPECT_EQ(game->ratingComboText, std::to_string(combo + 2));
}

}  // namespace
