// The XML reader: elements of one name at any depth in document order, their
// attributes, and a readable reason for a text that does not parse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"

namespace {

using engine::XmlDocument;

TEST(XmlDocument, ListsElementsOfOneNameAtAnyDepthInDocumentOrder) {
  const auto document = XmlDocument::Parse(R"(<?xml version="1.0"?>
<Atlas path="sheet.png">
  <Item id="a"/>
  <Group><Item id="b"><Item id="c"/></Item></Group>
  <Other id="x"/>
  <Item id="d"/>
</Atlas>)");
  ASSERT_TRUE(document);
  std::vector<std::string> ids;
  // Dereferencing the attribute needs it to be there; every Item in the text has an id. Item "b"
  // encloses "c" and comes first, so the order is that of the opening tags.
  for (const auto* item : document->ElementsNamed("Item")) ids.emplace_back(*item->Attribute("id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(document->ElementsNamed("Atlas").size(), 1u) << "the root counts too";
  EXPECT_TRUE(document->ElementsNamed("item").empty()) << "names compare exactly";
}

TEST(XmlDocument, ReadsWrittenAttributesAndReportsMissingOnes) {
  const auto document = XmlDocument::Parse(R"(<A><B name="x &amp; y" empty="" n="1.5"/></A>)");
  ASSERT_TRUE(document);
  const auto elements = document->ElementsNamed("B");
  ASSERT_EQ(elements.size(), 1u);
  // The entity is already resolved in the value that comes back.
  EXPECT_EQ(elements[0]->Attribute("name"), "x & y");
  // An attribute written as empty has a value, the empty string, while one that isn't written has
  // none. Callers can tell the two apart.
  EXPECT_EQ(elements[0]->Attribute("empty"), "");
  EXPECT_EQ(elements[0]->Attribute("n"), "1.5");
  EXPECT_FALSE(elements[0]->Attribute("missing"));
}

TEST(XmlDocument, TextsThatAreNotXmlFailWithAReason) {
  // Besides empty and foreign text, the list has a tag closed out of order and an attribute value
  // without quotes, both of which XML forbids.
  for (const std::string text : {"", "just words", "<A><B></A>", "{\"json\": true}", "<A attr=1/>"}) {
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
