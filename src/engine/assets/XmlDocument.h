#pragma once
// XmlDocument: a parsed XML text, kept as its elements in document order
// with their attributes. Readers ask for the elements of one name wherever
// they sit in the tree; nothing of the parser library shows through here.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in the order written

  // The value of the attribute of that name, or none when it is not written.
  std::optional<std::string_view> Attribute(std::string_view attributeName) const;
};

class XmlDocument {
 public:
  // Parses the text; on failure gives none and, when asked, a one-line
  // reason ("line L: what").
  static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

  // Every element of that name at any depth, in document order.
  std::vector<const XmlElement*> ElementsNamed(std::string_view name) const;

 private:
  std::vector<XmlElement> elements_;
};

}  // namespace engine
