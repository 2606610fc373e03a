/*
 * Translates between event types and their names through one table, searched from the top in both
 * directions, so a new type needs a row here or it reads as None both ways.
 */
#include "gameplay/ChartEventType.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::array<std::pair<ChartEventType, std::string_view>, 9> kNames{{
    {ChartEventType::None, "None"},
    {ChartEventType::Add_Camera_Zoom, "Add_Camera_Zoom"},
    {ChartEventType::Play_Animation, "Play_Animation"},
    {ChartEventType::Change_Character, "Change_Character"},
    {ChartEventType::Lyric, "Lyric"},
    {ChartEventType::Screen_Shake, "Screen_Shake"},
    {ChartEventType::Change_Scroll_Speed, "Change_Scroll_Speed"},
    {ChartEventType::Add_Map_Zoom, "Add_Map_Zoom"},
    {ChartEventType::Set_Cam_Zoom, "Set_Cam_Zoom"},
}};

}  // namespace

std::string_view ChartEventTypeName(ChartEventType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  return "None";
}

ChartEventType ChartEventTypeFromName(std::string_view name) {
  // A copy is changed because the view is read-only: "Screen Shake" becomes "Screen_Shake" and
  // matches, while "screen shake" matches no row.
  std::string underscored(name);
  for (char& c : underscored)
    if (c == ' ') c = '_';
  for (const auto& [value, typeName] : kNames)
    if (typeName == underscored) return value;
  return ChartEventType::None;
}
