#pragma once
// ChartEventType: the effects a chart event asks of the game controller. A
// chart names them with blanks where the names below have underscores.
#include <string_view>

enum class ChartEventType {
  None = 0,
  Add_Camera_Zoom = 1,
  Play_Animation = 2,
  Change_Character = 3,
  Lyric = 4,
  Screen_Shake = 5,
  Change_Scroll_Speed = 6,
  Add_Map_Zoom = 7,
  Set_Cam_Zoom = 8,
};

std::string_view ChartEventTypeName(ChartEventType type);
// The type of that exact name (letter case counts), blanks read as
// underscores; None for any other text.
ChartEventType ChartEventTypeFromName(std::string_view name);
