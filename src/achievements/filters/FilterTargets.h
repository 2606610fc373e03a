#pragma once
// FilterTargets: the rules the countable and multiple filters share for
// their target lists: which target gives the avatar and the picture, and
// how the targets' keywords reach a text (in target order, each target
// taking the previous result).
#include <memory>
#include <string>
#include <vector>

#include "achievements/filters/BaseAchievementFilter.h"
#include "engine/render/Sprite.h"

namespace FilterTargets {
// Whether any target is an avatar filter (stops at the first).
bool AnyAvatar(const std::vector<FilterPtr>& targets);
// The first avatar target's picture when it is an icon filter; none when
// that target is no icon filter or there is no avatar target.
std::shared_ptr<engine::Sprite> FirstAvatarIcon(const std::vector<FilterPtr>& targets);
std::string ReplaceKeywords(const std::vector<FilterPtr>& targets, const std::string& text);
}  // namespace FilterTargets
