/*
 * Checks SvgFault, which returns nothing for an acceptable picture and otherwise a phrase naming
 * the fault. One test takes a picture using the permitted features, the other a table of texts
 * with the exact phrase expected for each. The phrases are compared whole, so rewording a message
 * means changing the table too.
 */
#include "engine/sprites/svg_check.h"
#include "tests/support/nested_documents.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::sprites {
namespace {

TEST(SvgCheckTest, APictureOfThePacksOwnFormPasses) {
    // References within the picture, by url(#...) or xlink:href, are allowed, as are single
    // quotes, comments, numeric character references and XML's own entities.
    const char* picture = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- a drop of light -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="128" height="128">
  <defs><radialGradient id="glow"><stop offset="0" stop-color="#fff"/></radialGradient></defs>
  <circle cx="64" cy="64" r="60" fill="url(#glow)" stroke='#2a1f2d'/>
  <use xlink:href="#glow"/><text>&lt;&#65;&#x42;&amp;&gt;</text>
</svg>
)svg";
    EXPECT_EQ(SvgFault(picture), std::nullopt);
    // Exactly the deepest nesting allowed; the next test goes one level further.
    EXPECT_EQ(SvgFault(support::NestedSvg(MaxSvgDepth)), std::nullopt);
}

TEST(SvgCheckTest, ATextThatIsNoSafeSvgNamesItsFault) {
    struct Case {
        // A std::string and not a C string, because one case has a zero byte inside: 5 + 1 + 6 =
        // 12 characters.
        std::string svg;
        std::string fault;
    };
    // Malformed XML is reported with its line, and a long name is cut to 40 characters, so a tag
    // of 100,000 letters still gives a short message. A document type is refused as such, whatever
    // its entities would expand to. References count as outside whether they stand in an
    // attribute, a url() or a style rule. Nesting of 65 and of 100,000 levels gets the same
    // answer.
    const Case cases[] = {
        {"", "is empty"},
        {" \n", "is empty"},
        {std::string("<svg>\0</svg>", 12), "is not UTF-8 text"},
        {"<svg>\xff</svg>", "is not UTF-8 text"},
        {"<html/>", "is no SVG picture: its root element is \"html\""},
        {"<svg><g></svg>", "is not well-formed XML: the end tag of <svg> closes no open element on line 1"},
        {"<svg width=\"1\">\n<g>", "is not well-formed XML: <g> is not closed on line 2"},
        {"<svg><" + std::string(100'000, 'g') + " x/></svg>",
         "is not well-formed XML: a malformed attribute of <" + std::string(40, 'g') + "...> on line 1"},
        {"<svg width=1/>", "is not well-formed XML: an attribute value of <svg> is not quoted on line 1"},
        {"<svg/>text", "is not well-formed XML: text outside the root element on line 1"},
        {"<svg/><svg/>", "is not well-formed XML: a second root element on line 1"},
        {"<svg>&nbsp;</svg>",
         "is not well-formed XML: the entity \"&nbsp\" is not one of XML's own on line 1"},
        {"<!DOCTYPE svg [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;\">]><svg>&b;</svg>",
         "declares a document type or entities"},
        {"<?xml-stylesheet href=\"file:///etc/x.css\"?><svg/>",
         "holds the processing instruction \"xml-stylesheet\""},
        {"<svg><image href=\"file:///etc/passwd\"/></svg>",
         "refers to \"file:///etc/passwd\" outside the picture"},
        {"<svg><use xlink:href=\"other.svg#a\"/></svg>", "refers to \"other.svg#a\" outside the picture"},
        {"<svg><rect fill=\"url(file:///x.svg#g)\"/></svg>",
         "refers to \"file:///x.svg#g\" outside the picture"},
        {"<svg><style>@import 'x.css';</style></svg>", "refers to \"@import\" outside the picture"},
        {support::NestedSvg(MaxSvgDepth + 1), "nests elements deeper than 64 levels"},
        {support::NestedSvg(100'000), "nests elements deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Shortened because some of the texts are very long and would flood the failure message.
        EXPECT_EQ(SvgFault(c.svg), c.fault) << c.svg.substr(0, 80);
    }
}

} // namespace
} // namespace engine::sprites
