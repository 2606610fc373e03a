/*
 * Runs the country lookup as a routine and passes its result to OnCountry, which matches it with
 * Listed.
 */
#include "online/support/NoticeContactAdmin.h"

#include <string_view>

#include "app/GameConstants.h"
#include "online/GeoCountry.h"

void NoticeContactAdmin::Start() {
  engine::Ref<NoticeContactAdmin> self(this);
  StartCoroutine(GeoCountry::GetCurrentGeoCountry([self](bool found, std::string code) {
    if (NoticeContactAdmin* notice = self.get()) notice->OnCountry(found, code);
  }));
}

void NoticeContactAdmin::OnCountry(bool found, const std::string& countryCode) {
  if (!found || !Listed(GameConstants::COUNTRYNCA, countryCode)) return;
  if (engine::GameObject* panel = bg.get()) panel->SetActive(true);
}

// For "AA,BB" and "BB", the first piece "AA" differs, the rest becomes "BB", and without a comma
// substr takes all of it. An empty list is one empty piece.
bool NoticeContactAdmin::Listed(const std::string& list, const std::string& code) {
  std::string_view rest = list;
  while (true) {
    const size_t comma = rest.find(',');
    if (rest.substr(0, comma) == code) return true;
    if (comma == std::string_view::npos) return false;
    rest.remove_prefix(comma + 1);
  }
}
