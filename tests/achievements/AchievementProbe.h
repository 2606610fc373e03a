#pragma once
// AchievementProbe: an achievement for the screen tests whose answers are
// set by the test and whose reads are counted, so a test can see that a
// screen never asks what it must not (the second icon of an achievement
// without an avatar filter).
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "achievements/IAchievement.h"

namespace achievement_test {

class AchievementProbe : public IAchievement {
 public:
  explicit AchievementProbe(std::string id) : id_(std::move(id)) {}

  const std::string& Id() const override { return id_; }
  std::shared_ptr<engine::Sprite> Icon() override { return icon; }
  std::shared_ptr<engine::Sprite> SecondaryIcon() override {
    ++secondaryIconReads;
    if (!avatar) throw std::runtime_error("Achievement " + id_ + " doesn't have any avatar achievement filter");
    return secondaryIcon;
  }
  std::string Title() override { return title; }
  std::string Content() override { return content; }
  bool Collected() override { return collected; }
  bool Match(const IGameActivity*) override { return false; }
  AchievementProgress Progress() override { return progress; }
  bool UseAvatarAchievementFilter() override { return avatar; }
  const std::vector<std::shared_ptr<RewardData>>& Rewards() override { return rewards; }

  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> secondaryIcon;
  std::string title;
  std::string content;
  bool collected = false;
  bool avatar = false;
  AchievementProgress progress = AchievementProgress::Empty();
  std::vector<std::shared_ptr<RewardData>> rewards;
  int secondaryIconReads = 0;

 private:
  std::string id_;
};

inline std::shared_ptr<AchievementProbe> Probe(const std::string& id, const std::string& title = "",
                                               const std::string& content = "") {
  auto probe = std::make_shared<AchievementProbe>(id);
  probe->title = title.empty() ? "Title " + id : title;
  probe->content = content.empty() ? "Content " + id : content;
  return probe;
}

}  // namespace achievement_test
