#pragma once
// The engine's own asset kinds, gathered for AssetDecoders. Each group lives
// in its own file so the kinds of one module (render, audio) stay next to
// the code that knows that module.
#include <vector>

#include "engine/assets/AssetDecoders.h"

namespace engine {

std::vector<AssetDecoder> BuiltInAssetKinds();

std::vector<AssetDecoder> DataAssetKinds();    // text, bytes, json
std::vector<AssetDecoder> RenderAssetKinds();  // texture, sprite
std::vector<AssetDecoder> AudioAssetKinds();   // audio

}  // namespace engine
