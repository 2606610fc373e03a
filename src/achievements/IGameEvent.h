#pragma once
// IGameEvent: what an activity hands to achievement filters and challenges.
// It carries nothing itself; receivers tell the kinds apart by their class.
class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
};
