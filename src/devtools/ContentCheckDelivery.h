#pragma once
// ContentCheckDelivery: the delivery pass of the developer scene
// "ContentCheck". Once the catalogue step has ended (downloaded, failed,
// switched off, or started without a URL), it runs CheckAndDownloadMap
// (song, true) for each song of the installed catalogue in turn and logs
//   "ContentCheck: map <id> found"    IsLoaded and GetMap both hold
//   "ContentCheck: map <id> missing"  otherwise
// then "ContentCheck: maps done".
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class ContentCheckDelivery : public engine::Component {
  ENGINE_COMPONENT(ContentCheckDelivery)

 public:
  void Start() override;

 private:
  static engine::Routine Run();
};
