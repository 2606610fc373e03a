#pragma once
// A world with the settings panel built under an overlay canvas on the
// default 540 x 960 screen (canvas units are pixels), and lookups of its
// objects by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "save/SettingController.h"
#include "save/SettingsPanel.h"

namespace settings_test {

inline const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

// Builds the registered template; the screen's Start runs with the first frame.
inline SettingController* BuildPanel(engine::testing::HeadlessEngine& app) {
  SettingsPanel::Register();
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto tmpl = engine::Resources::Load<engine::Template>(std::string(SettingsPanel::kPath));
  EXPECT_NE(tmpl, nullptr);
  if (!tmpl) return nullptr;
  engine::GameObject* panel = engine::Instantiate(*tmpl, canvas->transform());
  app.RunFrame();
  return panel->GetComponent<SettingController>();
}

inline engine::Transform* Part(SettingController* screen, std::string_view path) {
  engine::Transform* t = screen->transform()->Find(path);
  EXPECT_NE(t, nullptr) << path;
  return t;
}

inline std::string LabelOf(SettingController* screen, std::string_view row) {
  engine::Transform* t = Part(screen, std::string(row) + "/Value");
  return t ? t->gameObject()->GetComponent<engine::Text>()->text : std::string();
}

}  // namespace settings_test
