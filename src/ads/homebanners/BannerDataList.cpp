#include "ads/homebanners/BannerDataList.h"

#include "online/JsonRecordReader.h"

std::optional<BannerDataList> BannerDataList::Read(std::string_view text) {
  return JsonRecordReader::Read<BannerDataList>(text);
}
