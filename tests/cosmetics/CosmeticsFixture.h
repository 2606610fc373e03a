/*
 * Lets cosmetic tests build skins in memory and fetch bundles over real HTTP. A test stores a body
 * with Serve or ServeText and gives a skin the address from Url; when the loader asks for it, the
 * handler looks the name up in the shared map. Server and map last for the whole process, so a
 * name served by one test stays available to later ones until it is replaced. A mutex guards the
 * map because requests can be answered on another thread than the test's.
 */
#pragma once
// The cosmetics suites' world: the catalogue world (content templates, the
// loader's process objects, a routine driver) with the skin templates
// "chars/<id>", a loopback server for skin and manager bundles, and helpers
// that make skins and collections in memory.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../catalogue/CatalogueFixture.h"
#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "cosmetics/CharacterResource.h"
#include "cosmetics/CharacterResourceCollection.h"
#include "engine/testing/HttpTestServer.h"

namespace cosmetics_test {

using catalogue_test::Asset;
using catalogue_test::BundleText;
using catalogue_test::Recording;

// Sets just the id and the ads flag. There is no icon and no cloud address, so a test adds what
// its route needs.
inline std::shared_ptr<CharacterResource> Skin(const std::string& id, bool ads = true) {
  auto skin = std::make_shared<CharacterResource>();
  skin->id = id;
  skin->canUnlockByAds = ads;
  return skin;
}

inline std::shared_ptr<CharacterResourceCollection> Collection(const std::string& name,
                                                               const std::vector<std::string>& ids) {
  auto collection = std::make_shared<CharacterResourceCollection>();
  collection->name = name;
  for (const auto& id : ids) collection->characterResources.push_back(Skin(id));
  return collection;
}

// A null entry becomes "<missing>" and isn't skipped, so positions in the result match those in
// the list.
inline std::vector<std::string> Ids(const CharacterResourceList::Items& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item ? item->id : "<missing>");
  return ids;
}

// Bundles served under /bundles/<name>; anything else is a 404.
class BundleServer {
 public:
  // The server is made on the first call, which can come from Url, and the same one is returned
  // from then on.
  static engine::testing::HttpTestServer& Get() {
    static engine::testing::HttpTestServer* server = [] {
      auto* made = new engine::testing::HttpTestServer();
      made->Handle("GET", "/bundles/*", [](const httplib::Request& req, httplib::Response& res) {
        // Held until the body has been copied into the response, so a ServeText at the same moment
        // can't replace the string while it is being read.
        std::lock_guard<std::mutex> hold(Lock());
        auto found = Bodies().find(req.path.substr(std::string("/bundles/").size()));
        if (found == Bodies().end()) {
          res.status = 404;
          return;
        }
        res.set_content(found->second, "application/octet-stream");
      });
      return made;
    }();
    return *server;
  }
  static void Serve(const std::string& name, const std::vector<Asset>& assets) { ServeText(name, BundleText(assets)); }
  // Serving a name again replaces its body; the next request gets the new one.
  static void ServeText(const std::string& name, const std::string& body) {
    std::lock_guard<std::mutex> hold(Lock());
    Bodies()[name] = body;
  }
  // The name needn't have been served: Url("gone") is a valid address that answers 404, which is
  // how tests get a failed download.
  static std::string Url(const std::string& name) { return Get().url("/bundles/" + name); }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static std::map<std::string, std::string>& Bodies() {
    static std::map<std::string, std::string> bodies;
    return bodies;
  }
};

class CosmeticsWorld : public catalogue_test::CatalogueWorld {
 protected:
  void SetUp() override {
    CatalogueWorld::SetUp();
    MakeApplicationClient();
  }
};

}  // namespace cosmetics_test
