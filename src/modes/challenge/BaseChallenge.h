#pragma once
// BaseChallenge: one node of the challenge road map: an id, the challenge
// achievements that get it over, and the challenges that follow it.
//
// A challenge is got over when any of its achievements is got over for it
// (or everything is unlocked); nothing is cached, every read asks the
// progress store. `CanPlay` is the road map's run-time verdict, written by
// each build of the map and kept on the shared asset until the next one.
//
// The playing pair (PlayingChallenge, PlayingChallengeAchievement) and the
// road map's remembered scroll value are process-wide; every new world
// starts with no pair and scroll 0. Match and IsBroke judge the playing
// pair; without one they answer false, write nothing and warn
// kNoPlayingWarning.
#include <memory>
#include <string>
#include <vector>

#include "modes/challenge/ChallengeAchievement.h"
#include "modes/challenge/IChallenge.h"

class BaseChallenge : public IChallenge, public std::enable_shared_from_this<BaseChallenge> {
 public:
  static constexpr const char* kNoPlayingWarning = "No challenge is playing";

  static inline std::shared_ptr<BaseChallenge> PlayingChallenge;
  static inline std::shared_ptr<ChallengeAchievement> PlayingChallengeAchievement;
  static inline float VerticalMapScrollValue = 0;

  const std::string& Id() const { return id; }
  const std::vector<std::shared_ptr<ChallengeAchievement>>& ChallengeAchievements() const { return challengeAchievements; }
  // The entries of nextChallenges that are present, in order; never missing.
  std::vector<std::shared_ptr<BaseChallenge>> NextChallenges() const;
  bool HasNextChallenge() const { return !NextChallenges().empty(); }
  bool Locked() const { return !CanPlay && !IsGotOver(); }
  bool IsGotOver() const;

  // The playing achievement's verdict; a match gets the pair over and
  // reports it to the challenge tracker.
  bool Match(const IGameActivity& activity) override;
  bool IsBroke(const GameResultRecord& record) override;
  // No check that the achievement belongs to this challenge.
  virtual void SetPlaying(std::shared_ptr<ChallengeAchievement> achievement);

  std::string id;
  std::vector<std::shared_ptr<ChallengeAchievement>> challengeAchievements;
  std::vector<std::shared_ptr<BaseChallenge>> nextChallenges;
  bool CanPlay = false;
};
