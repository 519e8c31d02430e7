/*
 * Supplies the XML skeletons, each with an empty div in its body, that TTML documents are built
 * from. Three are fixed literals, while the other two pass through fmt::format: one to repeat a
 * namespace, the other to insert a parameter element made from the current settings. The functions
 * share no state and build a new string on each call, so a change of settings shows in the next
 * draft template. In the formatted ones a literal brace would have to be doubled.
 */
#include "formats/timedtext/ttml_templates.h"

#include <fmt/format.h>

#include <cmath>

#include "core/current_settings.h"

namespace mivo::Ttml {
namespace {

// A fractional rate as TTML expresses it: the stated rate times a multiplier, written as numerator
// and denominator.
struct FractionalRate {
  double Rate;
  const char* Stated;
  const char* Multiplier;
};

// The products only come near the keys: 24 * 1000 / 1001 is about 23.976 and stands for 23.98, and
// 1 * 1000 / 66 is about 15.152.
constexpr FractionalRate kFractionalRates[] = {{23.98, "24", "1000 1001"},
                                               {29.97, "30", "1000 1001"},
                                               {59.94, "60", "1000 1001"},
                                               {15.152, "1", "1000 66"}};

// Whole rates need no multiplier, so 25 gives "25.000000" and "1 1". Others must equal a key of
// the table exactly: 29.97 gives "30" and "1000 1001", while 23.976 matches no row and leaves both
// texts empty.
std::pair<std::string, const char*> RateAndMultiplier(double rate) {
  if (rate == std::trunc(rate)) return {fmt::format("{:f}", rate), "1 1"};
  for (const FractionalRate& row : kFractionalRates) {
    if (rate == row.Rate) return {row.Stated, row.Multiplier};
  }
  return {"", ""};
}

// For information only: processors of the draft take their rates from the attributes of the root.
std::string ParameterElement() {
  const MIVOSettings& settings = CurrentSettings();
  const auto [rate, multiplier] = RateAndMultiplier(settings.FrameRate);
  // The quotation marks inside the elements are part of their text, not delimiters.
  return fmt::format(R"(<parameter>
      <ttp:dropMode>"{}"</ttp:dropMode>
      <ttp:frameRate>"{}"</ttp:frameRate>
      <ttp:frameRateMultiplier>"{}"</ttp:frameRateMultiplier>
      <ttp:markerMode>"continuous"</ttp:markerMode>
      <ttp:timeBase>"smpte"</ttp:timeBase>
    </parameter>)",
                     settings.DropFrame ? "dropNTSC" : "nonDrop", rate, multiplier);
}

}  // namespace

// TTML states its parameters as attributes of the root only. Font sizes are relative, since a size
// in pixels needs the extent of the root, which a template cannot know.
std::string PlainTemplate() {
  // The literal opens right at the XML declaration, since not even a line break may come before
  // it; the other templates do the same. The body does not refer to s0, so that style applies only
  // to content that names it.
  return R"(<?xml version="1.0" encoding="utf-8" ?>
<tt xmlns="http://www.w3.org/ns/ttml" xmlns:ttp="http://www.w3.org/ns/ttml#parameter"
    ttp:timeBase="media" xmlns:tts="http://www.w3.org/ns/ttml#styling" xml:lang="en"
    xmlns:ttm="http://www.w3.org/ns/ttml#metadata">
  <head>
    <metadata><ttm:title/></metadata>
    <styling>
      <style xml:id="s0" tts:backgroundColor="black" tts:fontStyle="normal" tts:fontSize="100%"
             tts:fontFamily="sansSerif" tts:color="white"/>
    </styling>
  </head>
  <body><div/></body>
</tt>)";
}

// Times are on the SMPTE time base, counted without dropped frames. The three styles differ only
// in weight and slant, and none is both bold and italic. The regions are bands of 15% at the top
// and bottom edges (85% + 15% = 100%), and displayAlign moves the text to the outer edge of each.
// Content has to name a style or region by these ids to use it.
std::string ItunesTemplate() {
  return R"(<?xml version="1.0" encoding="utf-8" ?>
<tt xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns="http://www.w3.org/ns/ttml"
    xmlns:tt="http://www.w3.org/ns/ttml" xmlns:tts="http://www.w3.org/ns/ttml#styling"
    xmlns:ttp="http://www.w3.org/ns/ttml#parameter" xml:lang="en-US" ttp:timeBase="smpte"
    ttp:dropMode="nonDrop">
  <head>
    <styling>
      <style tts:fontSize="100%" tts:color="white" tts:fontStyle="normal" tts:fontWeight="normal"
             tts:fontFamily="sansSerif" xml:id="normal"/>
      <style tts:fontSize="100%" tts:color="white" tts:fontStyle="normal" tts:fontWeight="bold"
             tts:fontFamily="sansSerif" xml:id="bold"/>
      <style tts:fontSize="100%" tts:color="white" tts:fontStyle="italic" tts:fontWeight="normal"
             tts:fontFamily="sansSerif" xml:id="italic"/>
    </styling>
    <layout>
      <region xml:id="top" tts:origin="0% 0%" tts:extent="100% 15%" tts:textAlign="center"
              tts:displayAlign="before"/>
      <region xml:id="bottom" tts:origin="0% 85%" tts:extent="100% 15%" tts:textAlign="center"
              tts:displayAlign="after"/>
    </layout>
  </head>
  <body><div/></body>
</tt>)";
}

// The div refers to s1, so what is put into it inherits that style without naming it. The two
// regions meet in the middle and leave a margin of 10% on each side: one runs from 10% to 50% of
// the height, the other from 50% to 90%. No time base is stated, which in TTML means media time.
std::string NetflixTemplate() {
  return R"(<?xml version="1.0" encoding="utf-8" ?>
<tt xmlns="http://www.w3.org/ns/ttml" xmlns:ttm="http://www.w3.org/ns/ttml#metadata"
    xmlns:tts="http://www.w3.org/ns/ttml#styling"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xml:lang="en">
  <head>
    <metadata><ttm:title>Netflix Subtitle</ttm:title></metadata>
    <styling>
      <style tts:fontStyle="normal" tts:fontWeight="normal" xml:id="s1" tts:color="white"
             tts:fontFamily="Arial" tts:fontSize="100%"/>
    </styling>
    <layout>
      <region tts:extent="80% 40%" tts:origin="10% 10%" tts:displayAlign="before"
              tts:textAlign="center" xml:id="topCenter"/>
      <region tts:extent="80% 40%" tts:origin="10% 50%" tts:displayAlign="after"
              tts:textAlign="center" xml:id="bottomCenter"/>
    </layout>
  </head>
  <body><div style="s1" xml:id="d1"/></body>
</tt>)";
}

// The one argument fills {0} in three places: the m608 prefix on the root, the same prefix again
// on the information element, and its origin. They have to agree, so the constant is the only
// place to change it. The region leaves a margin of 10% all round and gathers text at its lower
// edge.
std::string SmpteTemplate() {
  return fmt::format(R"(<?xml version="1.0" encoding="utf-8" ?>
<tt xml:lang="en" xmlns="http://www.w3.org/ns/ttml" xmlns:tts="http://www.w3.org/ns/ttml#styling"
    xmlns:ttm="http://www.w3.org/ns/ttml#metadata" xmlns:ttp="http://www.w3.org/ns/ttml#parameter"
    ttp:timeBase="media" xmlns:smpte="http://www.smpte-ra.org/schemas/2052-1/2010/smpte-tt"
    xmlns:m608="{0}">
  <head>
    <metadata>
      <ttm:title>SMPTE-TT 2052 subtitle</ttm:title>
      <ttm:desc>This document was created by Velmora.</ttm:desc>
      <smpte:information xmlns:m608="{0}" origin="{0}" mode="Preserved" m608:channel="CC1"
                         m608:programName="Demo" m608:captionService="F1C1CC"/>
    </metadata>
    <styling>
      <style xml:id="basic" tts:color="white" tts:fontFamily="Arial"
             tts:backgroundColor="transparent" tts:fontSize="100%" tts:fontWeight="normal"
             tts:fontStyle="normal"/>
    </styling>
    <layout>
      <region xml:id="bottom" tts:backgroundColor="transparent" tts:showBackground="whenActive"
              tts:origin="10% 10%" tts:extent="80% 80%" tts:displayAlign="after"/>
    </layout>
  </head>
  <body><div/></body>
</tt>)",
                     kCea608Namespace);
}

// The draft has namespaces of its own, and its ids are plain id attributes rather than xml:id;
// IdOf in the style sheet code accepts either. The parameter element goes into the head, before
// the styling.
std::string Draft2006Template() {
  return fmt::format(R"(<?xml version="1.0" encoding="utf-8" ?>
<tt xmlns="http://www.w3.org/2006/04/ttaf1" xmlns:ttp="http://www.w3.org/2006/04/ttaf1#parameter"
    xmlns:tts="http://www.w3.org/2006/04/ttaf1#styling">
  <head>
    {}
    <styling>
      <style id="defaultSpeaker" tts:fontSize="12px" tts:fontFamily="SansSerif"
             tts:fontWeight="normal" tts:fontStyle="normal" tts:textDecoration="none"
             tts:color="white" tts:backgroundColor="black" tts:textAlign="center"/>
    </styling>
  </head>
  <body id="thebody" style="defaultCaption"><div/></body>
</tt>)",
                     ParameterElement());
}

}  // namespace mivo::Ttml
