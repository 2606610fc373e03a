/*
 * Parses XML with tinyxml2 and copies element names and attributes into one flat list that lookups
 * scan, so the parser's own document can go when Parse returns.
 */
#include "engine/assets/XmlDocument.h"

#include <tinyxml2.h>

namespace engine {

namespace {

// Depth-first, parents before children: the order elements are written in.
void Collect(const tinyxml2::XMLElement* element, std::vector<XmlElement>& out) {
  // Siblings are looped over and only children recurse, so stack use follows nesting depth, not
  // list length.
  for (; element; element = element->NextSiblingElement()) {
    XmlElement& copy = out.emplace_back();
    copy.name = element->Name();
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
      copy.attributes.emplace_back(a->Name(), a->Value());
    // `copy` must be complete by now: the recursion appends to `out`, which may reallocate and
    // leave the reference dangling.
    Collect(element->FirstChildElement(), out);
  }
}

}  // namespace

std::optional<std::string_view> XmlElement::Attribute(std::string_view attributeName) const {
  // An attribute written as "" gives an empty view, not none.
  for (const auto& [key, value] : attributes)
    if (key == attributeName) return std::string_view(value);
  return std::nullopt;
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
  tinyxml2::XMLDocument parsed;
  // A text with only a comment parses without error but has no root.
  if (parsed.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !parsed.RootElement()) {
    if (error) {
      *error = parsed.Error() ? "line " + std::to_string(parsed.ErrorLineNum()) + ": " + parsed.ErrorName()
                              : std::string("no root element");
    }
    return std::nullopt;
  }
  XmlDocument document;
  Collect(parsed.RootElement(), document.elements_);
  return document;
}

// The pointers lead into `elements_`, so they must not outlive the document.
std::vector<const XmlElement*> XmlDocument::ElementsNamed(std::string_view name) const {
  std::vector<const XmlElement*> found;
  for (const XmlElement& element : elements_)
    if (element.name == name) found.push_back(&element);
  return found;
}

}  // namespace engine
