/*
 * Builds the xmeml text that FinalCutProXml::Write fills in for each file. Gaps are filled at two
 * different times: Make replaces the names in curly braces through fmt, while the names in square
 * brackets pass through as plain text for the writer's AppendFilled. The parameter table is turned
 * into XML first, then joined with the other fragments, and the whole is parsed and printed once
 * to get its final layout. Make then cuts that text at two line starts into the head, the
 * repeatable item and the tail.
 */
#include "formats/cinema/xmeml_template.h"

#include <fmt/format.h>

#include "util/xml_printer.h"

namespace mivo {
namespace {

constexpr std::string_view kRate =
    "<rate><ntsc>[NTSC]</ntsc><timebase>[TIMEBASE]</timebase></rate>";

constexpr std::string_view kApplication = R"(
<appname>Final Cut Pro</appname>
<appmanufacturer>Apple Inc.</appmanufacturer>
<appversion>7.0</appversion>)";

// fmt reads this text, so a literal curly brace would have to be doubled. In the head and the
// item, each "[" opens a name that AppendFilled looks up with values.at, which throws for a name
// it does not hold. The tail is appended unfilled, so no such name may stand after the end of the
// track.
constexpr std::string_view kSequence = R"(<?xml version="1.0" encoding="utf-8"?>
<xmeml version="5"><sequence id="[TITLE]">
  <uuid>[UUID]</uuid>
  <updatebehavior>add</updatebehavior>
  <name>[TITLE]</name>
  <duration>[DURATION]</duration>
  {rate}
  <timecode>
    {rate}
    <string>00:00:00:00</string><frame>0</frame>
    <source>source</source><displayformat>NDF</displayformat>
  </timecode>
  <in>0</in><out>[DURATION]</out>
  <media><video>
    <format>
      <samplecharacteristics>
        <width>1920</width><height>1080</height>
        <anamorphic>FALSE</anamorphic>
        <pixelaspectratio>Square</pixelaspectratio>
        <fielddominance>none</fielddominance>
        {rate}
        <colordepth>24</colordepth>
        <codec>
          <name>Apple ProRes 422</name>
          <appspecificdata>
            {application}
            <data><qtcodec>
              <codecname>Apple ProRes 422</codecname>
              <codectypename>Apple ProRes 422 (HQ)</codectypename>
              <codectypecode>apch</codectypecode><codecvendorcode>appl</codecvendorcode>
              <spatialquality>1024</spatialquality><temporalquality>0</temporalquality>
              <keyframerate>0</keyframerate><datarate>0</datarate>
            </qtcodec></data>
          </appspecificdata>
        </codec>
      </samplecharacteristics>
      <appspecificdata>
        {application}
        <data><fcpimageprocessing>
          <useyuv>TRUE</useyuv><usesuperwhite>FALSE</usesuperwhite>
          <rendermode>Float10BPP</rendermode>
        </fcpimageprocessing></data>
      </appspecificdata>
    </format>
    <track>
      <generatoritem id="Outline Text[NUMBER]">
        <name>Outline Text</name>
        <duration>3000</duration>
        {rate}
        <in>1380</in><out>1474</out>
        <start>[START]</start><end>[END]</end>
        <enabled>TRUE</enabled><anamorphic>FALSE</anamorphic><alphatype>black</alphatype>
        <masterclipid>Outline Text1</masterclipid>
        <effect>
          <name>Outline Text</name><effectid>Outline Text</effectid>
          <effectcategory>Text</effectcategory><effecttype>generator</effecttype>
          <mediatype>video</mediatype>
          {parameters}
        </effect>
        <sourcetrack><mediatype>video</mediatype></sourcetrack>
      </generatoritem>
    </track>
  </video></media>
</sequence></xmeml>)";

struct Parameter {
  const char* Id;
  const char* Name;
  // An empty string is not the same as null: "part1" gets an empty value element, "supertext" gets
  // none.
  const char* Value = nullptr;  ///< null: it has no value element
  int Min = 0;
  int Max = 0;                  ///< 0: it has no range
  // With choices, Max may be at most 4 and the first Max entries must be set, because ParameterXml
  // reads Choices[0] to Choices[Max - 1].
  const char* Choices[4] = {};  ///< the names of the values from 1 to Max
};

constexpr const char* kWhite = "<alpha>255</alpha><red>255</red><green>255</green><blue>255</blue>";
constexpr const char* kBlack = "<alpha>255</alpha><red>0</red><green>0</green><blue>0</blue>";

// The writer's FontStyle returns numbers from the "style" list (1 Plain, 3 Italic, 4 Bold/Italic),
// so reordering those names means changing FontStyle too.
constexpr Parameter kParameters[] = {
    {"part1", "Text Settings", ""},
    {"str", "Text", "[TEXT]"},
    {"font", "Font", "[FONTNAME]"},
    {"style", "Style", "[FONTSTYLE]", 1, 4, {"Plain", "Bold", "Italic", "Bold/Italic"}},
    {"align", "Alignment", "2", 1, 3, {"Left", "Center", "Right"}},
    {"size", "Size", "[FONTSIZE]", 0, 200},
    {"track", "Tracking", "1", 0, 100},
    {"lead", "Leading", "0", -100, 100},
    {"aspect", "Aspect", "1", 0, 4},
    {"linewidth", "Line Width", "20", 0, 200},
    {"linesoft", "Line Softness", "5", 0, 100},
    {"textopacity", "Text Opacity", "100", 0, 100},
    {"center", "Center", "<horiz>0.00833333</horiz><vert>0.390741</vert>"},
    {"textcolor", "Text Color", kWhite},
    {"supertext", "Text Graphic"},
    {"linecolor", "Line Color", kBlack},
    {"part2", "Background Settings", ""},
    {"xscale", "Horizontal Size", "0", 0, 200},
    {"yscale", "Vertical Size", "0", 0, 200},
    {"xoffset", "Horizontal Offset", "0", -100, 100},
    {"yoffset", "Vertical Offset", "0", -100, 100},
    {"backcolor", "Back Color", kWhite},
    {"superback", "Back Graphic"},
    {"crop", "Crop", "FALSE"},
    {"autokern", "Auto Kerning", "TRUE"},
};

// The content is not escaped, which lets elements nest and lets kWhite bring its own child
// elements. A special character in a table text must therefore already be written as an entity.
std::string Element(std::string_view name, const auto& content) {
  return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string ParameterXml(const Parameter& parameter) {
  std::string xml = Element("parameterid", parameter.Id) + Element("name", parameter.Name);
  // Max alone decides, so a Min of 0 is still written: "track" gets 0 and 100, "lead" gets -100
  // and 100.
  if (parameter.Max != 0) {
    xml += Element("valuemin", parameter.Min) + Element("valuemax", parameter.Max);
  }
  if (parameter.Choices[0] != nullptr) {
    std::string entries;
    // Values count from 1 and the array from 0: "align" yields Left 1, Center 2 and Right 3, so
    // its value "2" means Center.
    for (int value = 1; value <= parameter.Max; ++value) {
      const char* name = parameter.Choices[value - 1];
      entries += Element("valueentry", Element("name", name) + Element("value", value));
    }
    xml += Element("valuelist", entries);
  }
  // fmt throws on a null character pointer, so a null Value must not reach Element.
  if (parameter.Value != nullptr) xml += Element("value", parameter.Value);
  return Element("parameter", xml);
}

}  // namespace

XmemlTemplate XmemlTemplate::Make() {
  std::string parameters;
  for (const Parameter& parameter : kParameters) parameters += ParameterXml(parameter);
  const auto document = XmlUtil::ParseDocument(
      fmt::format(fmt::runtime(kSequence), fmt::arg("rate", kRate),
                  fmt::arg("application", kApplication), fmt::arg("parameters", parameters)));
  const WideString file = XmlUtil::DocumentToUtf8Text(*document);

  // The newline before the tag goes to the piece that starts there. Item thus begins with a
  // newline and ends without one, and its copies join with no separator. This relies on the
  // printer starting both tags on lines of their own.
  const auto lineOf = [&file](TextView tag) { return file.rfind(u'\n', file.find(tag)); };
  const std::size_t item = lineOf(u"<generatoritem");
  // The end tag of "sourcetrack" inside the item does not match, because "source" follows its
  // slash.
  const std::size_t tail = lineOf(u"</track>");
  return {file.substr(0, item), file.substr(item, tail - item), file.substr(tail)};
}

}  // namespace mivo
