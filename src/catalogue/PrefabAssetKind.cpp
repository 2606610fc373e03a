/*
 * Decodes a JSON description of an object tree into an engine Template that builds the objects on
 * demand. Decode parses and checks the tree once and keeps it in the template's build function;
 * Build then walks it and calls the makers that RegisterComponent put in a shared table. A
 * component type must be registered before a prefab that names it is decoded, because Check
 * rejects unknown types.
 */
#include "catalogue/PrefabAssetKind.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "catalogue/TemplateObjects.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/Json.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"

namespace PrefabAssetKind {
namespace {

using nlohmann::json;

std::map<std::string, ComponentMaker>& Makers() {
  // Created on first use, so registering from another file's static initialiser does not depend on
  // initialisation order.
  static std::map<std::string, ComponentMaker> makers;
  return makers;
}

// Checks the whole tree before anything is built, so a bad description
// fails the decode instead of building half an object later.
void Check(const json& node, int depth) {
  // The root is depth 0, so 65 levels pass and the 66th fails. This bounds the recursion of both
  // Check and Build.
  if (depth > 64) throw std::runtime_error("the object tree is nested too deeply");
  if (!node.is_object()) throw std::runtime_error("an object entry is not a JSON object");
  // A missing name is allowed, but one of another type would make node.value throw in Build.
  if (auto name = node.find("name"); name != node.end() && !name->is_string())
    throw std::runtime_error("\"name\" is not a text");
  if (auto components = node.find("components"); components != node.end()) {
    if (!components->is_array()) throw std::runtime_error("\"components\" is not an array");
    for (const json& c : *components) {
      // The contains test must come before the lookup: reading a missing key of a const JSON
      // object with [] is undefined.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        throw std::runtime_error("a component entry has no \"type\" text");
      if (!Makers().count(c["type"].get<std::string>()))
        throw std::runtime_error("unknown component type \"" + c["type"].get<std::string>() + "\"");
    }
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) throw std::runtime_error("\"children\" is not an array");
    for (const json& child : *children) Check(child, depth + 1);
  }
}

engine::GameObject* Build(const json& node, const std::string& fallbackName, const NeighbourText& neighbours,
                          engine::Transform* parent) {
  const std::string name = node.value("name", fallbackName);
  engine::GameObject* object = engine::GameObject::New(name, parent);
  // Components are made before the children, so a maker finds its object already under its parent
  // but still without children of its own.
  if (auto components = node.find("components"); components != node.end())
    for (const json& c : *components) {
      // Looked up at build time, so a maker registered again under the same type after the decode
      // is the one that runs.
      auto maker = Makers().find(c["type"].get<std::string>());
      if (maker != Makers().end()) maker->second(*object, c, neighbours);
    }
  // Only the root falls back to the file's name; an unnamed child is called "GameObject".
  if (auto children = node.find("children"); children != node.end())
    for (const json& child : *children) Build(child, "GameObject", neighbours, object->transform());
  return object;
}

NeighbourText NeighboursOf(const engine::AssetSource& source) {
  // Keeps its own copies of the loader and the name, because the template holds this function
  // after Decode has returned.
  return [load = source.loadSibling, prefab = std::string(source.name)](const std::string& name) {
    std::string why;
    auto text = engine::AssetSource::LoadSibling<engine::TextAsset>(load, name, &why);
    // A text that cannot be loaded costs only a warning; the maker receives null and the build
    // goes on.
    if (!text) engine::Log::Warning("prefab '" + prefab + "': " + why);
    return text;
  };
}

std::shared_ptr<engine::Template> Decode(engine::AssetSource& source, std::string* error) {
  engine::JsonResult parsed =
      engine::ParseJson(std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
  json tree = std::move(parsed.value);
  try {
    // Thrown inside the try so that a parse failure gets the same "prefab" message prefix as a
    // failed check.
    if (!parsed) throw std::runtime_error("not JSON");
    Check(tree, 0);
  } catch (const std::exception& e) {
    if (error) *error = std::string("prefab '") + std::string(source.name) + "': " + e.what();
    return nullptr;
  }
  // A source named "stage/boss.json" gives the fallback name "boss".
  const std::string fallback = std::filesystem::path(std::string(source.name)).stem().string();
  // Held by shared pointer, so copies of the build function share one unchanging tree instead of
  // duplicating it.
  auto shared = std::make_shared<const json>(std::move(tree));
  return std::make_shared<engine::Template>(
      std::string(source.name), [shared, fallback, neighbours = NeighboursOf(source)](engine::Transform* parent) {
        return Build(*shared, fallback, neighbours, parent);
      });
}

}  // namespace

// Registering a type a second time replaces its maker.
void RegisterComponent(const std::string& type, ComponentMaker maker) { Makers()[type] = std::move(maker); }

void Register() {
  engine::AssetDecoders::Register<engine::Template>(
      kKind, Decode, [](engine::Template& tmpl) { TemplateObjects::Release(tmpl); });
}

}  // namespace PrefabAssetKind
