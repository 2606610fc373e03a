#pragma once
// WeekBanners: how many week banners the banner list holds now, which the
// play state counts among its weeks (LevelController::GetMaxWeek). The ads
// folder fills `count` for the whole program (ads/BannerAds.cpp), a plain
// function so that it is set before any world exists; while it is empty
// there are none.
#include <cstddef>

class WeekBanners {
 public:
  WeekBanners() = delete;

  using Count = size_t (*)();
  static inline Count count = nullptr;
};
