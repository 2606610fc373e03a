#pragma once
// ActivityProbe: a test handler on the activity hub that takes every
// activity class the game pushes and hands each to a callback. It lives on
// an object kept across scene changes, so it sees what a scene pushes
// before it unloads.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "achievements/ActionEventActivity.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/ChallengeBrokenActivity.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongFinishedActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

class ActivityProbe : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(ActivityProbe)
  ACTIVITY_HANDLER(ActivityProbe, SongFinishedActivity, GameRecordActivity, ActionEventActivity,
                   ChallengeBrokenActivity)

 public:
  using Callback = std::function<void(const std::shared_ptr<GameActivityBase>&)>;

  // A registered probe calling `callback` for every activity it takes.
  static ActivityProbe* Listen(Callback callback) {
    auto* holder = engine::GameObject::New("ActivityProbe");
    engine::DontDestroyOnLoad(holder);
    auto* probe = holder->AddComponent<ActivityProbe>();
    probe->callback = std::move(callback);
    GameActivityCenter::Instance()->Register(*probe);
    return probe;
  }

  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    if (callback) callback(activity);
  }
  void Dispose() override {
    if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Unregister(*this);
  }

  Callback callback;

 private:
  ActivityHandlerId id_;
};
