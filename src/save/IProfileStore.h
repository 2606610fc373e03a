/*
 * Declares a purely abstract contract, so code can hold the profile without knowing its store. The
 * in-use ids have resets here but no setters; PlayerDataPrefs writes the hero, companion and
 * opponent ids under the same keys.
 */
#pragma once
// IProfileStore: the player's profile (in-use cosmetics, name, week progress
// and the catalogue and song-asset cache times), implemented by ProfileStore.
// Times are local wall-clock times, kept as "MM/dd/yyyy HH:mm".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"
#include "save/IPreferenceStore.h"

// Virtual inheritance gives a class that implements several store interfaces one shared
// IPreferenceStore base, which keeps calls to Get and Set unambiguous.
class IProfileStore : public virtual IPreferenceStore {
 public:
  virtual std::string GetInUseMap() const = 0;
  virtual std::string GetInUseNote() const = 0;
  virtual std::string GetInUseHero() const = 0;
  virtual bool IsCustomHero() const = 0;
  virtual std::string GetInUseOpponent() const = 0;
  virtual bool IsCustomOpponent() const = 0;
  virtual std::string GetInUseCompanion() const = 0;
  virtual bool IsCustomCompanion() const = 0;
  virtual std::string GetInUseHealthBar() const = 0;
  virtual bool IsCustomHealthBar() const = 0;
  virtual int32_t GetCurrentWeekUnlock() const = 0;
  virtual void SetCurrentWeekUnlock(int32_t week) = 0;
  virtual void ResetInUseMap() = 0;
  virtual void ResetInUseCharacters() = 0;
  virtual void SetNoteUpWeekUnlock(int32_t week) = 0;
  virtual int32_t GetNoteUpWeekUnlock() const = 0;
  virtual void SetPlayerName(std::string_view name) = 0;
  virtual std::string GetPlayerName() const = 0;
  virtual bool HasPlayerName() const = 0;
  virtual bool IsSongDataCacheExpired() const = 0;
  // Expects local time, unlike IAssetCacheTimeStore, which works in UTC; passing UTC would shift
  // the measured age by the zone offset.
  virtual void SetSongDataCacheTime(const engine::DateTime& time) = 0;
  virtual bool IsSongAssetExpired(std::string_view songId) const = 0;
  virtual void SetSongAssetTime(std::string_view songId, const engine::DateTime& time) = 0;
  virtual void DeleteSongAssetTime(std::string_view songId) = 0;
};
