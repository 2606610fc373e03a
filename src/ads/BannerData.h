#pragma once
// BannerData: one home or week banner of the banner list.
//   week    the label of the week the banner stands for (empty for a home
//           banner); the week screens show week banners after the local weeks
//   text    the banner's caption
//   gameId  the games (platform names) the banner is meant for
// The link and images come with the banner item.
#include <string>

struct BannerData {
  std::string week;
  std::string text;
  std::string gameId;
};
