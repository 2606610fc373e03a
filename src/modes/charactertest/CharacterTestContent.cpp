/*
 * Registers one stage template per row of a fixed table, under the game controller's template
 * folder plus the row's id, each with a callback that builds the character under a given parent.
 */
#include "modes/charactertest/CharacterTestContent.h"

#include <string>

#include "cosmetics/CharacterSkinContent.h"
#include "engine/core/Template.h"
#include "modes/charactertest/CharacterTestSimulatorGameController.h"

namespace CharacterTestContent {
namespace {

const CharacterSkinContent::Skin kLooks[] = {
    {"default-bf", true, {0.1f, 0.3f, 0.85f, 1}, false},
    {"default-gf", true, {0.95f, 0.8f, 0.45f, 1}, true},
    {"default-op", true, {0.95f, 0.55f, 0.3f, 1}, false},
    {"rival-singer", true, {0.7f, 0.45f, 0.95f, 1}, false},
};

}  // namespace

void Register() {
  // The callback keeps a reference to its row after Register returns, which works because the
  // table has static storage.
  for (const CharacterSkinContent::Skin& look : kLooks)
    engine::Template::Register(std::string(CharacterTestSimulatorGameController::kTemplateFolder) + look.id,
                               [&look](engine::Transform* parent) { return CharacterSkinContent::Build(look, parent); });
}

}  // namespace CharacterTestContent
