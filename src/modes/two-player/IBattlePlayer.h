#pragma once
// IBattlePlayer: one side of a two-player match as the match, the bar and
// the result panel read it. BattlePlayer is the one implementation.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "hud/HitRating.h"

class IBattlePlayer {
 public:
  virtual ~IBattlePlayer() = default;

  virtual const std::string& Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::shared_ptr<engine::Sprite>& Avatar() const = 0;
  virtual int MissCount() const = 0;
  virtual void SetMissCount(int value) = 0;
  virtual int HitCount() const = 0;
  virtual void SetHitCount(int value) = 0;
  virtual int PerfectCount() const = 0;
  virtual void SetPerfectCount(int value) = 0;
  virtual int GoodCount() const = 0;
  virtual void SetGoodCount(int value) = 0;
  virtual int CoolCount() const = 0;
  virtual void SetCoolCount(int value) = 0;
  virtual int BadCount() const = 0;
  virtual void SetBadCount(int value) = 0;
  virtual int TotalNotes() const = 0;
  virtual int NoteCount() const = 0;
  // PERFECT × 3 + GOOD × 2 + COOL × 1 (the gameplay core's touch scores);
  // BAD adds nothing here.
  virtual int RatingPoints() const = 0;
  virtual int Score() const = 0;
  virtual int Combo() const = 0;
  virtual float ScoreMultiplier() const = 0;
  virtual float NoteScore() const = 0;
  virtual float PointWeight() const = 0;
  // Percent of the side's note units hit (misses subtract), 0 to 100.
  virtual float HitPercent() const = 0;
  // Percent of the side's notes rated PERFECT, 0 to 100.
  virtual float PerfectPercent() const = 0;
  virtual const std::string& Tag() const = 0;
  // A judged hit worth `amount` note units.
  virtual void Hit(int amount, HitRating rating) = 0;
  virtual void Miss() = 0;
};
