/*
 * Builds the decoder lists that turn an entry's bytes into assets, with the plain data kinds first
 * and the render and audio groups appended after them.
 */
#include "engine/assets/BuiltInAssetKinds.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"

namespace engine {

std::vector<AssetDecoder> DataAssetKinds() {
  auto text = [](AssetSource& s, std::string*) {
    // The bytes are moved out, so one source can be decoded only once.
    return std::make_shared<TextAsset>(std::string(s.name), std::move(s.bytes));
  };
  std::vector<AssetDecoder> kinds;
  kinds.push_back(MakeAssetDecoder<TextAsset>("text", text));
  kinds.push_back(MakeAssetDecoder<TextAsset>("bytes", text));
  kinds.push_back(MakeAssetDecoder<JsonAsset>("json", [](AssetSource& s, std::string* error) -> std::shared_ptr<JsonAsset> {
    std::string content(s.bytes.begin(), s.bytes.end());
    JsonResult parsed = ParseJson(content);
    if (!parsed) {
      if (error) *error = parsed.error;
      return nullptr;
    }
    // Parsing comes before this move because it reads `content`; the parsed value owns its strings
    // and does not point back into it.
    return std::make_shared<JsonAsset>(std::string(s.name), std::move(content), std::move(parsed.value));
  }));
  return kinds;
}

std::vector<AssetDecoder> BuiltInAssetKinds() {
  std::vector<AssetDecoder> all = DataAssetKinds();
  for (auto* group : {&RenderAssetKinds, &AudioAssetKinds})
    for (AssetDecoder& d : group()) all.push_back(std::move(d));
  return all;
}

}  // namespace engine
