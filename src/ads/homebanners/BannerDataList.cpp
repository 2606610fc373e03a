/*
 * Parses the text through the shared record reader and turns a failure into one warning and an
 * empty result.
 */
#include "ads/homebanners/BannerDataList.h"

#include <string>

#include "engine/log/Log.h"
#include "online/JsonRecordReader.h"

std::optional<BannerDataList> BannerDataList::Read(std::string_view text, std::string_view what) {
  std::string why;
  std::optional<BannerDataList> list = JsonRecordReader::Read<BannerDataList>(text, &why);
  if (!list) engine::Log::Warning(std::string(what) + ": " + why);
  return list;
}
