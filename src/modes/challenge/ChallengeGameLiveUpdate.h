#pragma once
// ChallengeGameLiveUpdate: the live text of a challenge game: the playing
// achievement's conditions, each green or red as the running game stands
// (ChallengeAchievement::LiveUpdate). Shown against an empty record when the
// object starts, then rebuilt from the shared running record at every
// delivered SongProgressActivity, into a kept buffer, and set on the label
// only when it differs. With no playing achievement the text stays empty.
#include <memory>
#include <string>

#include "achievements/ActivityHandlerId.h"
#include "achievements/GameResultRecord.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongProgressActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ChallengeGameLiveUpdate : public engine::Component, public IGameActivityHandler {
  ENGINE_COMPONENT(ChallengeGameLiveUpdate)
  ACTIVITY_HANDLER(ChallengeGameLiveUpdate, SongProgressActivity)

 public:
  engine::Ref<engine::Text> txtChallengeGameInformation;

  const std::string& Id() const override { return id_.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override;
  void Dispose() override;

  void Start() override;
  void OnDestroy() override;

 private:
  void Show(const GameResultRecord& record);

  ActivityHandlerId id_;
  std::string built_;  // the text of the last delivery
};
