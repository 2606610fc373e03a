#pragma once
// BattlePlayer: the record of one side of a two-player match.
//
// Hit(amount, rating): hitCount += amount and combo += 1 whatever the
// rating; then PERFECT counts and is worth 3 + min(combo, 5) points (so 4
// right after a miss, 8 from the fifth hit in a row), GOOD 2, COOL 1, BAD 1,
// anything else counts nothing and is worth 0; the score grows by the
// points times scoreMultiplier, rounded to the nearest integer with halves
// to the even one. Miss(): missCount += 1, hitCount -= 1 (it can go below
// 0), combo = 0, the score stays.
//
// Decisions, where the plain formulas would break on a side without notes
// or an empty chart:
// - noteScore (pool / note units) and pointWeight (pool / notes × 0.25)
//   are 0 for a count of 0, never a division by zero.
// - A multiplier that is not a finite number (an empty chart's ratio)
//   counts as 1, so no NaN is ever rounded into the score.
// - HitPercent and PerfectPercent divide in floating point; both are 0
//   for a side without note units.
#include <memory>
#include <string>

#include "modes/two-player/IBattlePlayer.h"

class BattlePlayer : public IBattlePlayer {
 public:
  // The id is a new GUID from the shared random source.
  BattlePlayer(std::string name, std::string tag, int totalNotes, int noteCount, std::shared_ptr<engine::Sprite> avatar,
               float scoreMultiplier);

  // The multiplier a side plays with: `ratio`, or 1 when it is not finite.
  static float UsableMultiplier(float ratio);

  const std::string& Id() const override { return id_; }
  const std::string& Name() const override { return name_; }
  const std::shared_ptr<engine::Sprite>& Avatar() const override { return avatar_; }
  int MissCount() const override { return missCount_; }
  void SetMissCount(int value) override { missCount_ = value; }
  int HitCount() const override { return hitCount_; }
  void SetHitCount(int value) override { hitCount_ = value; }
  int PerfectCount() const override { return perfectCount_; }
  void SetPerfectCount(int value) override { perfectCount_ = value; }
  int GoodCount() const override { return goodCount_; }
  void SetGoodCount(int value) override { goodCount_ = value; }
  int CoolCount() const override { return coolCount_; }
  void SetCoolCount(int value) override { coolCount_ = value; }
  int BadCount() const override { return badCount_; }
  void SetBadCount(int value) override { badCount_ = value; }
  int TotalNotes() const override { return totalNotes_; }
  int NoteCount() const override { return noteCount_; }
  int RatingPoints() const override;
  int Score() const override { return score_; }
  void SetScore(int value) { score_ = value; }
  int Combo() const override { return combo_; }
  void SetCombo(int value) { combo_ = value; }
  float ScoreMultiplier() const override { return scoreMultiplier_; }
  void SetScoreMultiplier(float value) { scoreMultiplier_ = UsableMultiplier(value); }
  float NoteScore() const override { return noteScore_; }
  float PointWeight() const override { return pointWeight_; }
  float HitPercent() const override;
  float PerfectPercent() const override;
  const std::string& Tag() const override { return tag_; }
  void Hit(int amount, HitRating rating) override;
  void Miss() override;

  // "miss: <n>, hit: <n>, perfect: <n>, total notes: <n>, note score: <f>",
  // the note score in its shortest form.
  std::string ToString() const;

 private:
  std::string id_;
  std::string name_;
  std::string tag_;
  std::shared_ptr<engine::Sprite> avatar_;
  int totalNotes_ = 0;
  int noteCount_ = 0;
  int missCount_ = 0;
  int hitCount_ = 0;
  int perfectCount_ = 0;
  int goodCount_ = 0;
  int coolCount_ = 0;
  int badCount_ = 0;
  float noteScore_ = 0;
  float pointWeight_ = 0;
  int score_ = 0;
  int combo_ = 0;
  float scoreMultiplier_ = 1;
};
