#pragma once
// A scene's event bus on its own, with note events that record their
// firing by label, and a chart-event runner beside it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/EventItem.h"

namespace gameplay_test {

struct EventBusFixture {
  EventBusFixture() {
    bus = engine::GameObject::New("Bus")->AddComponent<Kovra::EventHandler>();
    runner = engine::GameObject::New("Runner")->AddComponent<DataEventHandler>();
  }

  // A note event on the bus (and the runner) whose callbacks record `label`.
  std::shared_ptr<Kovra::NoteEventItem> Add(GameEventPoint point, int id, const std::string& tag, bool playerSide,
                                            const std::string& label, const std::string& chartEventName = "None") {
    auto item = std::make_shared<Kovra::NoteEventItem>(id, tag, chartEventName, "", "", "", playerSide, point, -1);
    item->onTrigger.AddListener([this, label] { fired.push_back(label); });
    bus->noteEvents.push_back(item);
    runner->listNoteEvents.push_back(item);
    return item;
  }

  bool Ask(GameEventPoint point, int id, const std::string& tag, bool playerSide) {
    return bus->HandleEvent(nullptr, point, Kovra::EventHandler::NoteData(id, tag, playerSide));
  }

  Kovra::EventHandler* bus = nullptr;
  DataEventHandler* runner = nullptr;
  std::vector<std::string> fired;
};

}  // namespace gameplay_test
