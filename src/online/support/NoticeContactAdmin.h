#pragma once
// NoticeContactAdmin: shows the contact-the-administrator panel `bg` to
// players located in one of the countries of "COUNTRYNCA" (a list split at
// every ","; pieces compared as they are: no trimming, case counted, an
// empty piece counts). At its start it asks GeoCountry, as a routine on
// this object; OnCountry shows `bg` for a successful lookup whose code is a
// piece, and never hides it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NoticeContactAdmin : public engine::Component {
  ENGINE_COMPONENT(NoticeContactAdmin)

 public:
  engine::Ref<engine::GameObject> bg;

  void Start() override;
  void OnCountry(bool found, const std::string& countryCode);

  // `code` is one of the pieces of `list`.
  static bool Listed(const std::string& list, const std::string& code);

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(bg); }
};
