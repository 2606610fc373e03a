#pragma once
// Small helpers of the chart loading tests: a chart component in the test's
// world, text assets, and a note's fields as one comparable line.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"

namespace chart_test {

inline LevelData* NewChart(const std::string& name = "Chart") {
  return engine::GameObject::New(name)->AddComponent<LevelData>();
}

inline std::shared_ptr<engine::TextAsset> Text(const std::string& name, const std::string& text) {
  return std::make_shared<engine::TextAsset>(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Every field a reader sets, in declaration order.
inline std::string Describe(const BoxBaseData& n) {
  std::ostringstream out;
  out << "id " << n.note_id << (n.mustHitSection ? " player" : " opponent") << (n.gfSection ? " gf" : "")
      << " tag " << (n.note_tag ? "'" + *n.note_tag + "'" : std::string("none")) << " len " << n.length << " at "
      << n.start_time << " bpm " << n.bpm << " midi " << n.midi;
  return out.str();
}

inline std::vector<std::string> Describe(const LevelData::NoteList& notes) {
  std::vector<std::string> lines;
  for (const auto& n : notes) lines.push_back(Describe(*n));
  return lines;
}

}  // namespace chart_test
