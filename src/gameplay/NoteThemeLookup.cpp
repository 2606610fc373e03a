/*
 * Takes a note theme from a stored id to tinted notes, keeping nothing between calls. The id
 * travels as an argument through each step, and the theme leaves the load routine only through the
 * shared Found, so a caller has to let the routine finish before reading it.
 */
#include "gameplay/NoteThemeLookup.h"

#include "catalogue/ObjectLoadResult.h"
#include "catalogue/ResourceLoaderChain.h"
#include "catalogue/ResourcesFolderResource.h"
#include "cosmetics/CosmeticPath.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/BoxBase.h"
#include "online/IRequestResult.h"
#include "save/PlayerDataPrefs.h"

std::string NoteThemeLookup::StoredId() {
  return engine::PreferenceStore::Default().GetString(kThemeKey, kDefaultTheme);
}

bool NoteThemeLookup::IsDefault(std::string_view id) { return id.empty() || id == kDefaultTheme; }

// The id is taken by value because the routine suspends: its own copy lives in the coroutine
// frame, where a reference could outlive the caller's string.
engine::Routine NoteThemeLookup::Load(engine::Component* host, std::string id, std::shared_ptr<Found> found) {
  engine::Ref<NoteThemeData> theme;
  const std::string path = CosmeticPath::Of(kThemeFolder, id);
  if (!path.empty()) {
    auto chain = ResourceLoaderChain::Create(host);
    chain->Add(std::make_shared<ResourcesFolderResource>(path));
    engine::Routine load = chain->Load<NoteThemeData>();
    while (auto item = co_await load.NextYield())
      if (auto result = YieldedAs<ObjectLoadResult>(*item)) theme = engine::Ref<NoteThemeData>(result->LoadedAs<NoteThemeData>());
  }
  // An unsafe id leaves the path empty and skips the load, so it arrives here with no theme and
  // gets the same warning as a failed load.
  if (!theme || !theme->tapArea) {
    theme = engine::Ref<NoteThemeData>();
    engine::Log::Warning("Note theme \"" + id + std::string(kMissingThemeWarning));
  }
  // Written on failure too, so a Found that is used again loses its earlier theme.
  if (found) found->theme = theme;
}

void NoteThemeLookup::TintNotes(const std::string& id, const engine::Ref<engine::GameObject>& shortNote,
                                const engine::Ref<engine::GameObject>& longNote) {
  const engine::Color colour = PlayerDataPrefs::GetNoteColor(id);
  for (const auto& note : {shortNote, longNote})
    if (BoxBase* box = note ? note->GetComponent<BoxBase>() : nullptr) box->customColor = colour;
}
