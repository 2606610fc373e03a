/*
 * Gives the looks tests a loaded mode-select screen and helpers to open a list, find a cell and
 * choose it. OpenNotes and OpenBars each enter the screen, keep a pointer to their list and run a
 * few frames for the cells to be built. The pointers are null until then, so a test opens a list
 * before it uses notes or bars.
 */
#pragma once
// The looks lists (note themes, health bars) on the real mode-select
// screen's customisation view, with the shipped themes and bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select/SongCellFixture.h"
#include "cosmetics/CustomObjectListController.h"
#include "cosmetics/ListNoteSelect.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "select/CharacterSelectCell.h"
#include "select/ModeSelectScene.h"
#include "select/SelectCharacterViewUI.h"

namespace looks_test {

using namespace select_test;

class LooksWorld : public SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    ModeSelectScene::Register();
  }
  void EnterModeSelect() {
    ASSERT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrames(2);
    // The argument true finds the view even while it is inactive; it is switched on below so that
    // its lists can run.
    view = engine::FindObjectOfType<SelectCharacterViewUI>(true);
    ASSERT_NE(view, nullptr);
    view->gameObject()->SetActive(true);
  }
  // An ASSERT that fails in a helper leaves only the helper; the calling test goes on.
  void OpenNotes() {
    EnterModeSelect();
    notes = view->listNotes.get();
    ASSERT_NE(notes, nullptr);
    view->OpenListNotes();
    app.RunFrames(4);
  }
  void OpenBars() {
    EnterModeSelect();
    bars = view->listHealthBars.get();
    ASSERT_NE(bars, nullptr);
    view->OpenListHealthBars();
    app.RunFrames(4);
  }
  // The argument false leaves out inactive objects, so a hidden prefab cell under the same parent
  // is not counted.
  static std::vector<CharacterSelectCell*> Cells(CharacterSelect* list) {
    return list->tParentIcon->gameObject()->GetComponentsInChildren<CharacterSelectCell>(false);
  }
  // Returns the first cell with this id, or null when there is none.
  static CharacterSelectCell* Cell(CharacterSelect* list, const std::string& id) {
    for (auto* cell : Cells(list))
      if (cell->characterModel == id) return cell;
    return nullptr;
  }
  // Calls the click handler directly, then runs frames so that the preview and buttons settle
  // before a test reads them.
  void Select(CharacterSelect* list, const std::string& id) {
    CharacterSelectCell* cell = Cell(list, id);
    ASSERT_NE(cell, nullptr) << id;
    list->OnCellClick(cell);
    app.RunFrames(6);
  }
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Default(); }

  SelectCharacterViewUI* view = nullptr;
  ListNoteSelect* notes = nullptr;
  CustomObjectListController* bars = nullptr;
};

}  // namespace looks_test
