#pragma once
// HealthBarContent: the health-bar skins the game ships, each a HUD bar
// template "healthbars/" + id: a layout rectangle with a HealthBar (its
// fill, icon slider, `myIcon`, `opIcon` and health text), in colours of its
// own; "bar-gold" also enters with a ShowAnimation. The items
// ("healthbars/items/" + id) and their collection
// ("healthbars/HealthBarCollection") are data in content/healthbars/.
#include <string_view>

namespace HealthBarContent {

inline constexpr std::string_view kFolder = "healthbars";

// Registers the skins' templates in the current world.
void Register();

}  // namespace HealthBarContent
