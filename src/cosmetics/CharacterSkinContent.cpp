/*
 * Makes the stage characters of the built-in skins. Register walks the table in Skins and
 * registers one template per entry, whose builder calls Build. Build has StageCharacterContent
 * make the figure, then adds the foot point, the selection scale and, for a voiced skin, the sound
 * font.
 */
#include "cosmetics/CharacterSkinContent.h"

#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "gameplay/Character.h"
#include "gameplay/StageCharacterContent.h"

namespace CharacterSkinContent {
namespace {

// Half a unit below the character's own origin, in its local space.
constexpr engine::Vec3 kFootPoint{0, -0.5f, 0};
constexpr int kVoiceRate = 22050;
// Positions count samples at kVoiceRate: the region ends at 11025 / 22050 = 0.5 seconds and loops
// over its second half, from 5512 (11025 / 2 rounded down). A new rate would shift these times
// unless the numbers change with it.
constexpr const char* kVoiceRegions =
    R"([{"key": 60, "offset": 0, "end": 11025, "loop_start": 5512, "loop_end": 11025}])";

}  // namespace

engine::GameObject* Build(const Skin& skin, engine::Transform* parent) {
  Character* character = StageCharacterContent::Build(skin.id, skin.hero, skin.body, parent);
  engine::GameObject* foot = engine::GameObject::New("Foot", character->transform());
  foot->transform()->set_localPosition(kFootPoint);
  // The character list's OnPreviewCreated positions a preview only when this reference is set.
  character->footTranform = engine::Ref<engine::Transform>(foot->transform());
  character->characterSelectionScale = 1;
  if (skin.voiced) {
    character->soundFontSampleRate = kVoiceRate;
    character->SoundFontClip = engine::AudioClip::Create(std::string(skin.id) + "-voice", kVoiceRate, 1, kVoiceRate);
    // Going through std::string leaves out the terminating zero, so the asset's bytes are the JSON
    // text alone.
    const std::string text = kVoiceRegions;
    character->SoundFontTextAsset =
        std::make_shared<engine::TextAsset>(std::string(skin.id) + "-voice", std::vector<uint8_t>(text.begin(), text.end()));
  }
  return character->gameObject();
}

const std::vector<Skin>& Skins() {
  // The second field goes to the stage character builder as its hero flag; it is true for the
  // companions as well as the heroes and false for the opponents. The id becomes the template
  // path, so it has to be unique.
  static const std::vector<Skin> skins{
      {"default-bf", true, {0.35f, 0.6f, 1.0f, 1}, false},       {"hero-azure", true, {0.1f, 0.85f, 1.0f, 1}, false},
      {"hero-lime", true, {0.6f, 1.0f, 0.2f, 1}, true},          {"hero-crimson", true, {0.85f, 0.1f, 0.2f, 1}, false},
      {"hero-star", true, {1.0f, 0.85f, 0.2f, 1}, false},        {"default-gf", true, {1.0f, 0.45f, 0.7f, 1}, false},
      {"companion-azure", true, {0.2f, 0.5f, 0.9f, 1}, false},   {"companion-lime", true, {0.4f, 0.8f, 0.3f, 1}, false},
      {"default-op", false, {0.6f, 0.3f, 0.8f, 1}, false},       {"opponent-azure", false, {0.15f, 0.3f, 0.7f, 1}, false},
      {"opponent-lime", false, {0.3f, 0.6f, 0.1f, 1}, false},
  };
  return skins;
}

void Register() {
  // The builder keeps its own copy of the skin. The copied id pointer stays valid because it
  // points to a string literal.
  for (const Skin& skin : Skins())
    engine::Template::Register(std::string("chars/") + skin.id, [skin](engine::Transform* parent) { return Build(skin, parent); });
}

}  // namespace CharacterSkinContent
