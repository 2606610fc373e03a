/*
 * Turns the stored points into bars: DrawLines walks neighbouring pairs, DrawSegment clones the
 * template once per pair, and the clones gathered in segmentImages are what SetColor tints
 * afterwards.
 */
#include "modes/story/LinePathUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"

void LinePathUI::DrawLines() {
  // Pairs are read by index: a path of fewer than two points draws nothing.
  for (size_t i = 0; i + 1 < pathPoints.size(); ++i) DrawSegment(pathPoints[i], pathPoints[i + 1]);
}

void LinePathUI::SetColor(engine::Color color) {
  // Entries whose reference gives no image are skipped, so one lost segment does not stop the rest
  // from being coloured.
  for (const auto& segment : segmentImages)
    if (engine::Image* image = segment.get()) image->color = color;
}

void LinePathUI::DrawSegment(engine::Vec3 start, engine::Vec3 end) {
  engine::Image* original = lineTemplate.get();
  engine::Transform* parent = container.get();
  if (!original || !parent) return;
  engine::GameObject* copy = engine::Instantiate(*original->gameObject(), parent, false);
  copy->SetActive(true);
  auto* image = copy->GetComponent<engine::Image>();
  // The thickness is a minimum per axis: from (0, 15) to (0, -92) with thickness 5 the bar is 5
  // wide and 107 high.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()))
    rect->set_sizeDelta({std::max(std::fabs(end.x - start.x), lineThickness),
                         std::max(std::fabs(end.y - start.y), lineThickness)});
  copy->transform()->set_localPosition(
      {(start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2});
  segmentImages.emplace_back(image);
}

void LinePathUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(lineTemplate);
  map.Remap(container);
  for (auto& segment : segmentImages) map.Remap(segment);
}
