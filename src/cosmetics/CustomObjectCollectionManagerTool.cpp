/*
 * Photographs the objects of a collection and saves them as PNG files. MakeAvatars hides the HUD,
 * loads the items one after another, places a live copy under the tool, waits, and has Capture cut
 * the area around the copy out of the screen. The copy is destroyed before the next item loads, so
 * the pictures do not overlap. The pauses between these steps are part of the sequence.
 */
#include "cosmetics/CustomObjectCollectionManagerTool.h"

#include <algorithm>
#include <filesystem>

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "hud/HealthBar.h"
#include "online/IRequestResult.h"
#include "ui/ShowAnimation.h"
#include "util/GameExtensions.h"
#include "util/SafeFileId.h"

void CustomObjectCollectionManagerTool::Start() {
  if (makeOnStart) MakeListHealthBarAvatar();
}

void CustomObjectCollectionManagerTool::MakeListHealthBarAvatar() {
  StartCoroutine(MakeAvatars(listHealthBars, outputFolder));
}

engine::Routine CustomObjectCollectionManagerTool::MakeAvatars(std::shared_ptr<CustomObjectCollection> collection,
                                                              std::string subFolder) {
  // The tool may be destroyed during a wait. The Ref can be tested afterwards, which a raw this
  // cannot.
  engine::Ref<CustomObjectCollectionManagerTool> self(this);
  // Capture reads the finished screen, so a visible HUD would end up in the pictures.
  if (engine::GameObject* hud = hudContainer.get()) hud->SetActive(false);
  co_await engine::WaitForSeconds(kFirstPauseSeconds);
  if (!self) co_return;
  // This is a copy of the list, so changes to the collection during the waits do not disturb the
  // loop, and the items stay alive. A missing collection counts as an empty one.
  const std::vector<std::shared_ptr<CustomObjectResource>> items =
      collection ? collection->collection : std::vector<std::shared_ptr<CustomObjectResource>>{};
  for (const auto& item : items) {
    if (!item) continue;
    engine::Log::Info(std::string(kStartText) + item->id);
    // The file name comes from the item: only a safe id names a file, so
    // nothing is written outside the output folder.
    if (!SafeFileId::IsSafe(item->id)) {
      engine::Log::Error("Avatar skipped for an unsafe id: " + item->id);
      continue;
    }
    engine::Routine load = item->Load(this);
    while (auto step = co_await load.NextYield()) {
      if (!self) co_return;
      // A marker step costs one frame here and the load goes on, unlike in the character list's
      // LoadCharacter, where it ends the preview.
      if (YieldedAs<LoadYieldMarker>(*step)) {
        co_await engine::NextFrame{};
        continue;
      }
      if (auto result = YieldedAs<ObjectLoadResult>(*step)) {
        auto* loaded = result->LoadedAs<engine::GameObject>();
        if (!loaded) continue;
        engine::GameObject* made = engine::Instantiate(*loaded, transform());
        GameExtensions::DestroyComponent<ShowAnimation>(made);
        made->transform()->set_localScale({1, 1, 1});
        // The copy sits on the tool's own position, which Capture then takes as the centre of the
        // picture.
        made->transform()->set_localPosition({0, 0, 0});
        made->SetActive(true);
        if (auto* bar = made->GetComponent<HealthBar>()) bar->Init();
        // Something else may destroy the copy during the waits, so Capture and the clean-up below
        // both test this reference.
        engine::Ref<engine::GameObject> copy(made);
        co_await engine::WaitForSeconds(kShowSeconds);
        if (!self) co_return;
        // No separator is added, so the folder has to end in one: "out/" and "bar" give
        // "out/bar.png", but "out" and "bar" give "outbar.png".
        co_await Capture(copy, subFolder + item->id + ".png", width, height);
        co_await engine::WaitForSeconds(kAfterCaptureSeconds);
        if (!self) co_return;
        engine::Log::Info("Make avatar for " + item->id + " COMPLETED!");
        if (copy) engine::DestroyImmediate(copy.get());
        co_await engine::WaitForSeconds(kAfterDestroySeconds);
        if (!self) co_return;
        continue;
      }
      // Steps that are neither a marker nor a result go up to whoever runs this coroutine.
      co_yield std::move(*step);
    }
  }
  if (engine::GameObject* hud = self->hudContainer.get()) hud->SetActive(true);
}

engine::Routine CustomObjectCollectionManagerTool::Capture(engine::Ref<engine::GameObject> object, std::string savePath,
                                                          int w, int h) {
  if (!object) co_return;
  const engine::Vec3 p = object->transform()->position();
  // Halves are rounded down and doubled again for the image, so an odd size loses a pixel: a width
  // of 101 gives hw 50 and an image 100 wide.
  const int hw = static_cast<int>(w * 0.5f);
  const int hh = static_cast<int>(h * 0.5f);
  // The world position is used directly as pixels: x 400.7 with hw 100 gives a left edge of 300.
  const int left = static_cast<int>(p.x) - hw;
  const int bottom = static_cast<int>(p.y) - hh;
  engine::Texture2D image(2 * hw, 2 * hh);
  // The pixels are read once the frame is drawn; earlier the copy might not be on the screen yet.
  co_await engine::WaitForEndOfFrame{};
  std::string error;
  const auto screen = engine::Renderer::Get().ReadPixels(&error);
  if (!screen) {
    engine::Log::Error(std::string(kWriteError) + savePath + ": " + error);
    co_return;
  }
  // The screen's rows run from the top; the area is counted from the bottom.
  const int screenW = screen->width();
  const int screenH = screen->height();
  const auto from = screen->pixels();
  auto to = image.mutablePixels();
  for (int row = 0; row < image.height(); ++row) {
    // With a screen 1080 high, bottom 440 and an image 200 high, row 0 reads screen row 1080 - 640
    // = 440 and row 199 reads row 639. Rows off the screen are skipped and keep the image's
    // initial pixels.
    const int screenRow = screenH - (bottom + image.height()) + row;
    if (screenRow < 0 || screenRow >= screenH) continue;
    // Clips the columns to the screen. With left -20 and an image 200 wide on a wider screen, x0
    // is 0 and x1 is 180, and the copy starts at image column 20.
    const int x0 = std::max(left, 0);
    const int x1 = std::min(left + image.width(), screenW);
    // An area wholly beside the screen would make x1 - x0 negative, which as a size_t is a huge
    // count.
    if (x0 >= x1) continue;
    // Pixels take four bytes. Converting to size_t before multiplying keeps the offsets from
    // overflowing an int.
    std::copy_n(from.begin() + (size_t(screenRow) * screenW + x0) * 4, size_t(x1 - x0) * 4,
                to.begin() + (size_t(row) * image.width() + (x0 - left)) * 4);
  }
  std::error_code ignored;
  // An error here is not reported by itself; if the folder is really missing, the save below fails
  // and logs the path.
  std::filesystem::create_directories(std::filesystem::path(savePath).parent_path(), ignored);
  if (!image.SaveToPNG(savePath, &error)) engine::Log::Error(std::string(kWriteError) + savePath);
}

void CustomObjectCollectionManagerTool::RemapReferences(const engine::CloneMap& map) { map.Remap(hudContainer); }
