#pragma once
// AnswerReader: reads a backend answer's text into a value without holding
// the frame. Reading JSON costs about 10 ms a MiB, so a text of kWorkerBytes
// or more (up to the answer limit, 1 MiB by default) is read on the world's
// asset worker and its value handed back at a later frame start; a smaller
// one is read at once, in the same step.
//
//   auto read = std::make_shared<std::optional<Catalogue>>();
//   co_await AnswerReader::Read<Catalogue>(std::move(text), &ReadCatalogue, read);
//
// `read` runs on the worker thread for a large text: it must be a pure
// function of the text (no engine objects, no world state; log lines are
// fine). The routine ends once `out` holds the value. A world torn down
// first drops the value, and its routines with it.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetWorker.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace AnswerReader {

inline constexpr size_t kWorkerBytes = 64 * 1024;

template <class V>
engine::Routine Read(std::string text, std::function<V(std::string_view)> read, std::shared_ptr<std::optional<V>> out) {
  if (text.size() < kWorkerBytes) {
    *out = read(text);
    co_return;
  }
  engine::World& world = *engine::World::Current();
  world.Service<engine::AssetWorker>().Run([out, read = std::move(read), text = std::move(text), epoch = world.epoch()] {
    auto value = std::make_shared<V>(read(text));
    engine::AssetWorker::PostToWorld(epoch, [out, value] { *out = std::move(*value); });
  });
  while (!out->has_value()) co_await engine::NextFrame{};
}

}  // namespace AnswerReader
