/*
 * Registers three tutorial dialogue boxes as templates that are built on demand, and builds a
 * fourth straight onto its stage. Both routes end in DialogBoxTemplate::Build; the registered ones
 * carry their name and options in a closure until something asks for the path.
 */
#include "hud/TutorialDialogTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "gameplay/MapData.h"
#include "hud/DialogBoxTemplate.h"

namespace {

void RegisterBox(std::string_view path, std::string scriptPath, bool autoRun) {
  // The object's name is the last part of the path: "maps/TutorialWinDialogCanvas" gives
  // "TutorialWinDialogCanvas". Without a slash, rfind answers npos, and npos + 1 wraps to 0, so
  // "tutorial-opponent-note" is kept whole.
  const std::string name(path.substr(path.rfind('/') + 1));
  const DialogBoxTemplate::Options options{std::move(scriptPath), autoRun};
  engine::Template::Register(std::string(path), [name, options](engine::Transform* parent) {
    return DialogBoxTemplate::Build(name, parent, options);
  });
}

}  // namespace

void TutorialDialogTemplates::Register() {
  RegisterBox(kWinPath, "maps/TutorialWinDialog", true);
  RegisterBox(kLosePath, "maps/TutorialLoseDialog", true);
  RegisterBox(kOpponentNotePath, "dialogText/tutorial-opponent-note", false);
}

void TutorialDialogTemplates::AddStartDialog(MapData& stage) {
  engine::GameObject* box = DialogBoxTemplate::Build("TutorialStartDialog", stage.transform(), {{}, true});
  stage.listStartAnimation.emplace_back(box);
}
