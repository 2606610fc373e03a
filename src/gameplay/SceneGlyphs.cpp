#include "gameplay/SceneGlyphs.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "gameplay/GameCounter.h"

namespace {

// Digits and what the HUD writes round them (a decimal point, a sign, a
// percent, a colon, the rating offset's "ms"), with each text's own
// characters.
constexpr std::string_view kNumberGlyphs = "0123456789.,:%+-ms";

// A counter's text (a sub-stage's spin count, empty as it loads) gets the
// words it writes round its count as well.
void Prepare(const std::vector<engine::Text*>& texts, const std::vector<GameCounter*>& counters) {
  std::string characters;
  for (const engine::Text* text : texts) {
    characters.assign(text->text).append(kNumberGlyphs);
    text->PrepareGlyphs(characters);
  }
  for (const GameCounter* counter : counters) {
    const engine::Text* text = counter->counterText.get();
    if (!text) continue;
    characters.assign(counter->prefixCounterText).append(counter->afterFixCounterText).append(kNumberGlyphs);
    text->PrepareGlyphs(characters);
  }
}

}  // namespace

void SceneGlyphs::PrepareScene() {
  Prepare(engine::FindObjectsOfType<engine::Text>(true), engine::FindObjectsOfType<GameCounter>(true));
}

void SceneGlyphs::PrepareUnder(const engine::GameObject& root) {
  Prepare(root.GetComponentsInChildren<engine::Text>(true), root.GetComponentsInChildren<GameCounter>(true));
}
