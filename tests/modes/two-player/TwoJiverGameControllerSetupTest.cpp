// The battle controller's set-up, layout and end of game on the real
// "GameTwoJiver" scene: who plays which notes, the two halves and their
// movement, and the match handed to the result scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/ActivityProbe.h"
#include "TwoJiverGameFixture.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/SongFinishedActivity.h"
#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "app/GameConstants.h"
#include "chart/ChartStats.h"
#include "util/TextUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/EventHandler.h"
#include "gameplay/EventItem.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/TapAreaController.h"
#include "hud/DataTransaction.h"
#include "hud/GameUI.h"
#include "media/AudioManager2.h"
#include "modes/two-player/TwoPlayerGameRecord.h"

namespace {

using gameplay_test::N;
using two_player_test::Options;
using two_player_test::TwoJiverGame;

// Two player-section notes (one long) and one opponent note, late enough
// that nothing moves them before a test looks.
const std::vector<N> kChart = {{20, 0, 0, true}, {21, 1, 1, true}, {22, 0, 2, false}};

// The first player is the side of the chart's player sections in both seats; the seat only decides
// which name and tag that side carries.
TEST(TwoJiverSetup, TheSidesFollowTheChosenSeat) {
  for (bool selectPlayer1 : {true, false}) {
    SCOPED_TRACE(selectPlayer1);
    TwoJiverGame battle;
    ASSERT_TRUE(battle.Start(kChart, {.selectPlayer1 = selectPlayer1}));
    const IBattlePlayer& first = *battle.Match().FirstPlayer();
    const IBattlePlayer& second = *battle.Match().SecondPlayer();
    EXPECT_EQ(first.Name(), selectPlayer1 ? "Player 1" : "Player 2");
    EXPECT_EQ(first.Tag(), selectPlayer1 ? "P1" : "P2");
    EXPECT_EQ(second.Name(), selectPlayer1 ? "Player 2" : "Player 1");
    EXPECT_EQ(second.Tag(), selectPlayer1 ? "P2" : "P1");
  }
}

TEST(TwoJiverSetup, CountsMultipliersAndIconsComeFromTheChartAndStage) {
  TwoJiverGame battle;
  auto face = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  ASSERT_TRUE(battle.Start(kChart));
  // The expected figures are worked out from the level data the controller itself has loaded, so
  // the test follows the chart instead of repeating numbers.
  const ChartStats stats(battle.game->musicController->levelData);
  const IBattlePlayer& first = *battle.Match().FirstPlayer();
  const IBattlePlayer& second = *battle.Match().SecondPlayer();
  EXPECT_EQ(first.TotalNotes(), stats.playerSegments);
  // The side has two notes, but the long one is counted by its segments, so the total is above 2.
  // The score multiplier rests on these units, not on the number of notes.
  EXPECT_GT(first.TotalNotes(), first.NoteCount()) << "the long note counts per segment";
  EXPECT_EQ(first.NoteCount(), 2);
  EXPECT_EQ(second.TotalNotes(), 1);
  EXPECT_EQ(second.NoteCount(), 1);
  EXPECT_FLOAT_EQ(first.ScoreMultiplier(), stats.playerScoreRatio);
  EXPECT_FLOAT_EQ(second.ScoreMultiplier(), stats.opponentScoreRatio);
  EXPECT_GT(second.ScoreMultiplier(), first.ScoreMultiplier()) << "the side with fewer units gets more";
  EXPECT_EQ(first.Avatar(), battle.stage->myPlayer->icon);
  EXPECT_EQ(second.Avatar(), battle.stage->opPlayer->icon);
  EXPECT_EQ(battle.Bar().txtPlayerScoreRatio->text, "Score x" + TextUtil::ShortestText(stats.playerScoreRatio));

  // The match-building step on its own: a stage without an opponent
  // character still gives a second player, without an icon.
  battle.game->mapData->opPlayer = engine::Ref<Character>();
  // The match is built again here, so the second player is fetched anew and the references taken
  // above are not used after this step.
  battle.game->BuildMatch();
  EXPECT_EQ(battle.Match().SecondPlayer()->Avatar(), nullptr);
}

// With no notes on a side, a plain division by its count would give infinity or NaN. NaN equals
// nothing, so these exact comparisons would fail on it. The score per note must be 0, and with an
// empty chart both multipliers must be 1.
TEST(TwoJiverSetup, AChartOfOneSideOrNoneGivesEmptySidesAndSafeMultipliers) {
  {
    // This game has its own block, so its engine is gone before the second one starts.
    TwoJiverGame battle;
    ASSERT_TRUE(battle.Start({{20, 0, 0, true}, {21, 0, 1, true}}));
    EXPECT_EQ(battle.Match().SecondPlayer()->TotalNotes(), 0);
    EXPECT_EQ(battle.Match().SecondPlayer()->NoteScore(), 0.0f);
  }
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start({}));
  EXPECT_EQ(battle.Match().FirstPlayer()->ScoreMultiplier(), 1.0f);
  EXPECT_EQ(battle.Match().SecondPlayer()->ScoreMultiplier(), 1.0f);
  EXPECT_EQ(battle.Match().FirstPlayer()->NoteScore(), 0.0f);
  EXPECT_EQ(battle.Bar().txtPlayerScoreRatio->text, "Score x1");
  EXPECT_EQ(battle.Bar().txtOpponentScoreRatio->text, "Score x1");
}

// The dressing step adds the second layer to the stage's one tap area, yet both areas are expected
// to have all eight sprites. The second area therefore has to be made from the stage's area after
// it was dressed.
TEST(TwoJiverSetup, BothTapAreasTakeTheLayerOrdersAndTheirOwnLines) {
  TwoJiverGame battle;
  // A second layer of eight sprites, more than the four lanes, is ordered whole.
  ASSERT_TRUE(battle.Start(kChart, {.dressStage = [](MapData& stage) { gameplay_test::AddSecondLayer(*stage.tapArea, 8); }}));
  TwoJiverGameController& game = *battle.game;
  ASSERT_NE(game.tTapArea.get(), game.tTapArea2.get()) << "one area for each half";
  for (const auto& area : {game.tTapArea, game.tTapArea2}) {
    const auto* taps = area->gameObject()->GetComponent<TapAreaController>();
    ASSERT_TRUE(taps);
    for (const auto& lane : taps->sNotesLayer1) {
      ASSERT_TRUE(lane);
      // The first layer has the higher order, 99 against 98, so it is drawn over the second.
      EXPECT_EQ(lane->sortingOrder, 99);
    }
    ASSERT_EQ(taps->sNotesLayer2.size(), 8u);
    for (const auto& sprite : taps->sNotesLayer2) EXPECT_EQ(sprite->sortingOrder, 98);
  }
  // The two lines mirror each other about the split at height 0, and both grow with the screen
  // scale.
  EXPECT_FLOAT_EQ(game.tTapArea->localPosition().y, -GameConstants::TFLINEPY * game.screenScale);
  EXPECT_FLOAT_EQ(game.tTapArea2->localPosition().y, GameConstants::TFLINEPY * game.screenScale);
  EXPECT_EQ(game.listNoteTargetEffect.size(), 4u);
  // The hit area grows with the note speed up to a cap: a speed of 5 gives 1, and 7.5 gives 1.5,
  // unless the cap is lower.
  EXPECT_FLOAT_EQ(game.GetHitAreaScale(), std::min(GameConstants::MAXMTTAREA, game.boxSpeed / 5.0f));
  // A press counts at any of these heights, below, on and above the split, because both halves
  // have a line to play.
  for (float y : {-5.0f, 0.0f, 5.0f}) EXPECT_TRUE(game.IsPressLine(0, y));
}

TEST(TwoJiverSetup, TheCustomBarsAreNotLoaded) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(kChart));
  TwoJiverGameController& game = *battle.game;
  HealthBar* before = game.healthBar.get();
  // The running bar's own object serves as the custom bar, so the stage does offer one and the
  // loader cannot skip it merely for lack of a custom bar.
  game.mapData->healthBarCustom = engine::Ref<engine::GameObject>(game.healthBar->gameObject());
  // The loader is a coroutine, so it gets two frames to do its work before the bar is compared.
  game.StartCoroutine(game.LoadCustomHealthBar(game.mapData));
  battle.app.RunFrames(2);
  game.LoadCustomTimeBar();
  EXPECT_EQ(game.healthBar.get(), before);
}

// No chart event reacts to a touched or missed note in this mode: once the
// game is ready those events are turned off, the others are kept.
TEST(TwoJiverSetup, TheGameReadyStepTurnsOffTheTouchAndMissEvents) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(kChart));
  ASSERT_TRUE(Kovra::EventHandler::ins);
  struct Case {
    GameEventPoint point;
    GameEventPoint after;
    // Whether the event must also be marked as ignored. The last case starts as NONE and stays
    // unmarked, so the mark belongs to events that were turned off, not to every event of type
    // NONE.
    bool ignored;
  };
  const Case cases[] = {{GameEventPoint::GENERATE_NOTE, GameEventPoint::GENERATE_NOTE, false},
                        {GameEventPoint::TOUCHED_NOTE, GameEventPoint::NONE, true},
                        {GameEventPoint::DATA_MUSIC_TRIGGER, GameEventPoint::DATA_MUSIC_TRIGGER, false},
                        {GameEventPoint::MISS_NOTE, GameEventPoint::NONE, true},
                        {GameEventPoint::NONE, GameEventPoint::NONE, false}};
  std::vector<std::shared_ptr<Kovra::NoteEventItem>> events;
  for (const Case& c : cases) {
    // The handler and the test share each event, so the changes made through the handler can be
    // read here afterwards.
    events.push_back(std::make_shared<Kovra::NoteEventItem>(1, "", "None", "", "", "", true, c.point, -1));
    Kovra::EventHandler::ins->noteEvents.push_back(events.back());
  }
  // Called by hand because the events were added after Start; the step works on the events in the
  // handler's list when it runs.
  battle.game->OnGameReady();
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i]->eventType, cases[i].after) << "event type " << static_cast<int>(cases[i].point);
    EXPECT_EQ(events[i]->ignoreGenerateNote, cases[i].ignored) << "event type " << static_cast<int>(cases[i].point);
  }
}

TEST(TwoJiverLayout, APlayerSectionNoteTakesTheFirstPlayersHalf) {
  for (bool selectPlayer1 : {true, false}) {
    SCOPED_TRACE(selectPlayer1);
    TwoJiverGame battle;
    ASSERT_TRUE(battle.Start({{3, 0, 1, true}}, {.selectPlayer1 = selectPlayer1}));
    // The chart holds a single note, so the first box in use is that note. The wait ends as soon
    // as it spawns, while it still has way to go for the movement check.
    ASSERT_TRUE(battle.app.RunUntil([&] { return battle.game->boxSquarePool->inUseObjects.size() == 1; }, 600));
    BoxBase* box = battle.game->boxSquarePool->inUseObjects.front()->GetComponent<BoxBase>();
    // First player below means a falling note in the bottom container; first player above means a
    // rising note in the top one. Direction and container must change together, or the note would
    // run away from its line.
    EXPECT_EQ(box->isNoteDownToUp, !selectPlayer1);
    EXPECT_EQ(box->transform()->parent(),
              (selectPlayer1 ? battle.game->boxsContainer : battle.game->boxsContainer2)->transform());
    const float y = box->transform()->position().y;
    battle.app.RunFrames(10);
    if (selectPlayer1)
      EXPECT_LT(box->transform()->position().y, y) << "falls to the bottom line";
    else
      EXPECT_GT(box->transform()->position().y, y) << "rises to the top line";
  }
}

// A note template with a body line and an end cap, and a mark drawn on the
// cap, as a note theme may have them.
engine::GameObject* NoteWithBody(engine::Transform* parent) {
  // With the icon of the short template this makes four sprites. The box has fields for the line
  // and the end cap but is given none for the mark, which can only be reached through the
  // hierarchy.
  engine::GameObject* note = DefaultNoteTemplates::BuildShort(parent);
  auto* box = note->GetComponent<BoxBase>();
  engine::GameObject* body = engine::GameObject::New("Body", note->transform());
  box->lineObj = engine::Ref<engine::GameObject>(body);
  box->line = engine::Ref<engine::SpriteRenderer>(body->AddComponent<engine::SpriteRenderer>());
  engine::GameObject* cap = engine::GameObject::New("Cap", body->transform());
  box->lineEnd = engine::Ref<engine::SpriteRenderer>(cap->AddComponent<engine::SpriteRenderer>());
  engine::GameObject::New("Mark", cap->transform())->AddComponent<engine::SpriteRenderer>();
  return note;
}

// Gives one entry for each sprite under the box, so comparing it with a list of four also checks
// that no sprite was left out.
std::vector<engine::SpriteMaskInteraction> MaskOf(const BoxBase& box) {
  std::vector<engine::SpriteMaskInteraction> found;
  for (const auto* sprite : box.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    found.push_back(sprite->maskInteraction);
  return found;
}

// The scene's mask frames the upper half: a falling note (the bottom half's)
// is drawn only outside it and a rising note (the top half's) only inside,
// whichever player sits where; the same box taken again for a plain game is
// unmasked.
TEST(TwoJiverLayout, EachHalfsNotesAreDrawnOnlyInTheirOwnHalf) {
  using engine::SpriteMaskInteraction;
  // The seat and the half are varied separately: the expected mask follows `top` alone and is the
  // same for both values of `selectPlayer1`.
  struct Case {
    bool selectPlayer1;
    bool top;
    SpriteMaskInteraction mask;
  };
  const Case cases[] = {{true, false, SpriteMaskInteraction::VisibleOutsideMask},
                        {true, true, SpriteMaskInteraction::VisibleInsideMask},
                        {false, false, SpriteMaskInteraction::VisibleOutsideMask},
                        {false, true, SpriteMaskInteraction::VisibleInsideMask}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selectPlayer1 ? "first player below, " : "first player above, ") +
                 (c.top ? "rising note" : "falling note"));
    TwoJiverGame battle;
    // The template has to be in place before the battle starts, so it is set while the stage is
    // dressed.
    auto dress = [](MapData& stage) { stage.shortNote = engine::Ref<engine::GameObject>(NoteWithBody(stage.transform())); };
    ASSERT_TRUE(battle.Start(kChart, {.selectPlayer1 = c.selectPlayer1, .dressStage = dress}));
    TwoJiverGameController& game = *battle.game;
    ASSERT_TRUE(game.spriteMask);
    const engine::Rect framed = game.spriteMask->worldRect();
    const engine::Camera& camera = *game.mainCamera;
    EXPECT_NEAR(framed.y, 0, 1e-4f) << "from the split";
    // The orthographic size is half the view's height, and times the aspect it is half the width.
    // With size 5 and aspect 0.5625 the mask must reach up to 5 and be at least 5.625 wide. A
    // smaller mask would cut off rising notes near the edges.
    EXPECT_GE(framed.yMax(), camera.orthographicSize) << "to the screen's top edge";
    EXPECT_GE(framed.width / 2, camera.orthographicSize * camera.aspect()) << "across the whole width";

    BoxBase* box = battle.PlaceBox(c.top, 1);
    ASSERT_TRUE(box->icon && box->line && box->lineEnd);
    EXPECT_EQ(box->isNoteDownToUp, c.top);
    const std::vector<SpriteMaskInteraction> masked = MaskOf(*box);
    EXPECT_EQ(masked, std::vector<SpriteMaskInteraction>(4, c.mask)) << "icon, line, end cap and the cap's mark";

    // Boxes are used again, so a mask left from a battle would hide notes in a plain game. The box
    // is set up once more with the mode off, and all four sprites must go back to no mask.
    game.isTwoJiverMode = false;
    box->initBox(box->boxID, 0.1f, box->transform()->localPosition(), box->lane, box->animIndex, box->isOpponent, true,
                 "", 1, box->noteId, 60);
    EXPECT_EQ(MaskOf(*box), std::vector<SpriteMaskInteraction>(4, SpriteMaskInteraction::None));
  }
}

TEST(TwoJiverLayout, TheContainersMoveApartAndResetTogether) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(kChart));
  TwoJiverGameController& game = *battle.game;
  // Both heights are noted first, since the containers may already have moved while the battle was
  // starting.
  const float bottom = game.boxsContainer->transform()->localPosition().y;
  const float top = game.boxsContainer2->transform()->localPosition().y;
  battle.app.RunFrames(30);
  const float moved = game.boxsContainer2->transform()->localPosition().y - top;
  // Thirty frames are half a second at 60 a second, so a speed of 6 would move the upper container
  // by 3 and the lower one by -3.
  EXPECT_NEAR(moved, game.boxSpeed * 0.5f, 1e-3f);
  EXPECT_NEAR(game.boxsContainer->transform()->localPosition().y - bottom, -moved, 1e-4f);

  game.ChangeSpeed(game.boxSpeed * 1.5f);
  // After a speed change the offset is worked out again from the whole time moved, not carried on
  // from the old place. After 2 s, a change from 4 to 6 moves the offset from 8 to 12, so notes
  // already placed keep matching their times.
  EXPECT_NEAR(game.boxsContainer2->transform()->localPosition().y, game.boxSpeed * game.timeMoved, 1e-3f);
  EXPECT_NEAR(game.boxsContainer->transform()->localPosition().y, -game.boxSpeed * game.timeMoved, 1e-3f);
  game.ResetSpawnState(false);
  EXPECT_EQ(game.boxsContainer2->transform()->localPosition().y, 0.0f);
}

TEST(TwoJiverLayout, ASizeChangeScalesTheTopHalfsLineAndTheMask) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(kChart));
  TwoJiverGameController& game = *battle.game;
  // The axes get different values, so a mixed-up or forgotten axis would show in the results.
  game.spriteMask->transform()->set_localScale({1, 2, 1});
  game.spriteMask->transform()->set_localPosition({0.5f, 1, 0});
  const float exitY = game.bottom2Transform->localPosition().y;
  // A size going from 5 to 10 is a factor of 2. The exit line, the mask's scale and the mask's
  // position are each multiplied by it, while the tap lines are compared with the constant times
  // the new factor.
  game.OnSizeChange(5, 10);
  EXPECT_FLOAT_EQ(game.bottom2Transform->localPosition().y, exitY * 2);
  EXPECT_EQ(game.spriteMask->transform()->localScale(), (engine::Vec3{2, 4, 2}));
  EXPECT_EQ(game.spriteMask->transform()->localPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(game.tTapArea->localPosition().y, -GameConstants::TFLINEPY * 2);
  EXPECT_FLOAT_EQ(game.tTapArea2->localPosition().y, GameConstants::TFLINEPY * 2);
}

TEST(TwoJiverEnd, TheSongsEndHandsTheMatchToTheResultScene) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start({{0.5f, 0, 0, true}, {0.6f, 0, 1, false}}, {.seconds = 3}));
  TwoJiverGameController& game = *battle.game;
  // Switched on beforehand, so that finding it off at the end proves the end of the game resets
  // it.
  GameplayModifiers::isSpeedUp = true;
  std::vector<std::shared_ptr<const GameResultRecord>> finished;
  // Other activities may pass through the same probe, so only finished songs are kept. The list is
  // checked later for exactly one, which also catches a song reported twice.
  ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>& activity) {
    if (auto* song = dynamic_cast<SongFinishedActivity*>(activity.get())) finished.push_back(song->GetSharedRecord());
  });
  // The match is held here because the controller goes away with its scene. `game` must not be
  // used once the result scene is active.
  const std::shared_ptr<TwoPlayerMatch> match = game.match;
  // Every note passes unhit: misses never end this game.
  ASSERT_TRUE(battle.app.RunUntil(
      [&] { return engine::SceneManager::activeSceneName() == SceneController::SCENE_TWO_JIVER_GAME_RESULT; }, 900));
  battle.app.RunFrames(2);
  // One note for each side, both passed unhit, makes two misses in all.
  EXPECT_EQ(match->FirstPlayer()->MissCount() + match->SecondPlayer()->MissCount(), 2);
  EXPECT_EQ(DataTransaction::Instance()->twoJiverGamePlay, match);
  EXPECT_FALSE(GameplayModifiers::isSpeedUp);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_TRUE(dynamic_cast<const TwoPlayerGameRecord*>(finished.front().get()));
  // The accuracy and the mode are looked for as separate pieces, so the values logged between them
  // are left open.
  EXPECT_TRUE(battle.app.logs().Contains("PushFinishedGameActivity: accuracy: "));
  EXPECT_TRUE(battle.app.logs().Contains(", game mode TwoJiver, "));
  AudioManager2* audio = AudioManager2::Instance();
  ASSERT_TRUE(audio && audio->bgmSource);
  // The song's instrumental track is what remains set as background music in the result scene.
  EXPECT_EQ(audio->bgmSource->clip(), battle.stage->musicInst);
}

TEST(TwoJiverEnd, TheFinishedRecordIsTheFirstPlayersSide) {
  // Four notes of the first player's sections and two of the second's, all
  // passing unhit, over the hits each side has made by then.
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start({{0.5f, 0, 0, true},
                            {0.7f, 0, 1, true},
                            {0.9f, 0, 2, true},
                            {1.1f, 0, 3, true},
                            {0.6f, 0, 1, false},
                            {0.8f, 0, 2, false}},
                           {.seconds = 3}));
  TwoJiverGameController& game = *battle.game;
  std::vector<std::shared_ptr<const GameResultRecord>> finished;
  ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>& activity) {
    if (auto* song = dynamic_cast<SongFinishedActivity*>(activity.get())) finished.push_back(song->GetSharedRecord());
  });
  // This reference is still read after the scene change. It stays valid because the finished match
  // is handed to DataTransaction, which holds on to it.
  IBattlePlayer& first = *game.match->FirstPlayer();
  // The hits go straight to the player without touching a box, so all four chart notes of this
  // side still pass and count as misses. That makes five hits and four misses, the 9 in the
  // accuracy below.
  for (HitRating rating : {HitRating::PERFECT, HitRating::PERFECT, HitRating::GOOD, HitRating::COOL, HitRating::BAD})
    first.Hit(1, rating);
  // These hits must leave no trace in the record. If the sides were mixed, it would show 8 PERFECT
  // instead of 2, and 6 misses instead of 4.
  for (int i = 0; i < 6; ++i) game.match->SecondPlayer()->Hit(1, HitRating::PERFECT);
  ASSERT_TRUE(battle.app.RunUntil(
      [&] { return engine::SceneManager::activeSceneName() == SceneController::SCENE_TWO_JIVER_GAME_RESULT; }, 900));
  ASSERT_EQ(finished.size(), 1u);
  const GameResultRecord& record = *finished.front();
  EXPECT_EQ(first.MissCount(), 4) << "every chart note of the side passed";
  EXPECT_EQ(record.PerfectCount(), 2);
  EXPECT_EQ(record.GoodCount(), 1);
  EXPECT_EQ(record.CoolCount(), 1);
  EXPECT_EQ(record.MissCount(), 4);
  EXPECT_EQ(record.Score(), first.Score());
  // Rules out that the scores above agree only because both are 0.
  EXPECT_GT(record.Score(), 0);
  // (2 + 0.75 + 0.5 + 0.25) / 9 hits and misses; 2 PERFECT of 4 passed boxes.
  EXPECT_FLOAT_EQ(record.Accuracy(), 38.88f);
  // The sum comes to 97.24 and loses its fraction.
  EXPECT_EQ(record.TopPercent(), 97);  // trunc(200 - 77.76 - 25)
  EXPECT_EQ(record.GetGameMode(), GameMode::TwoJiver);
}

TEST(TwoJiverEnd, TheBannerHidesAtPlayAndResume) {
  TwoJiverGame battle;
  auto* ads = engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  // Start loads the game scene, which would destroy these objects, so the ads manager and the
  // banner are kept across the load.
  engine::DontDestroyOnLoad(ads->gameObject());
  engine::GameObject* area = engine::GameObject::New("Banner");
  area->AddComponent<BannerArea>();
  engine::DontDestroyOnLoad(area);
  // The banner is brought up before the start, so that finding it hidden afterwards is a real
  // change.
  ads->showBannerView(false);
  ASSERT_TRUE(battle.Start(kChart));
  EXPECT_FALSE(ads->isShowBanner);
  EXPECT_FALSE(area->activeSelf());
  // It is brought up again during play, because the start has already hidden it and the resume
  // step would have nothing to prove.
  ads->showBannerView(false);
  battle.game->PauseGame();
  battle.game->ResumeGame();
  EXPECT_FALSE(ads->isShowBanner);
}

TEST(TwoJiverEnd, ReplayLoadsTheSceneWithANewMatch) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(kChart));
  const std::shared_ptr<TwoPlayerMatch> first = battle.game->match;
  engine::GameObject* replay = engine::Find("GameUI/ReplayButton");
  ASSERT_TRUE(replay);
  // The click goes through the scene's own button, so this also covers the button being wired to
  // the replay.
  replay->GetComponent<engine::Button>()->onClick.Invoke();
  // The old match is held here, so a new one is a new object.
  EXPECT_TRUE(battle.app.RunUntil([&] {
    auto* game = engine::FindObjectOfType<TwoJiverGameController>();
    // The old controller may still be found until the scene is replaced, and a new one may exist
    // before its match is built. Both conditions are needed to wait for the new match.
    return game && game->match && game->match != first;
  }, 900));
}

TEST(TwoJiverEnd, HomeReachesTheTwoPlayerListAfterASecond) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(kChart));
  battle.game->GoToHome();
  // Just short of the one second delay, the game scene must still be active; the list then has 120
  // frames to appear.
  battle.app.RunFor(0.9);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), TwoJiverGameScene::kName);
  ASSERT_TRUE(battle.app.RunUntil(
      [&] { return engine::SceneManager::activeSceneName() == SceneController::SCENE_LEVEL_SELECT_TWO_JIVER; }, 120));
}

}  // namespace
