/*
 * Writes the three Final Cut Pro X layouts from one project skeleton. Each Write hands
 * WriteProject a Layout and a function that appends one cue; WriteProject fills in and parses the
 * skeleton, finds the element that takes the cues, and calls the function for each cue in order.
 * The gap and clip layouts share AppendTitle, while the marker layout puts the text into an
 * attribute.
 */
#include <fmt/format.h>

#include "formats/cinema/fcpxml.h"
#include "util/markup.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

namespace mivo {
namespace {

using namespace XmlUtil;

// A format string with two gaps, for the version and for the content of the spine, so a literal
// brace added here has to be doubled. The XML declaration must stay at the very start, with no
// line break ahead of it.
constexpr std::string_view kSkeleton = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>
<!DOCTYPE fcpxml>
<fcpxml version="{}">
  <project name="Velmora subtitle" uid="C1E80D31-57D4-4E6C-84F6-86A75DCB7A54"
           eventID="B5C98F73-1D7E-4205-AEF3-1485842EB191"
           location="file://localhost/Volumes/Media/Final%20Cut%20Projects/Subtitles/">
    <resources>
      <format id="r1" name="FFVideoFormatDV720x480i5994" frameDuration="2002/60000s"
              fieldOrder="lower first" width="720" height="480" paspH="10" paspV="11"/>
      <effect id="r6" name="Custom"
              uid=".../Titles.localized/Build In:Out.localized/Custom.localized/Custom.moti"/>
    </resources>
    <sequence duration="10282752480/2400000s" format="r1" tcStart="0s" tcFormat="NDF"
              audioLayout="stereo" audioRate="48k">
      <spine>{}</spine>
    </sequence>
  </project>
</fcpxml>)";

struct Layout {
  std::string_view Version;
  std::string_view Spine;    ///< what the spine holds before any cue is added
  const char* CueContainer;  ///< the element that the cues are appended to
};

constexpr Layout kGapLayout = {
    "1.2", R"(<gap offset="0s" name="Espace" duration="645900/2500s" start="0s"/>)", "gap"};
constexpr Layout kClipLayout = {"1.1", "", "spine"};
// Chapter markers came with version 1.2.
constexpr Layout kMarkerLayout = {"1.2", R"(
<clip offset="0s" name="Untitled" duration="147005859/24000s" tcFormat="NDF">
  <video offset="0s" ref="r6" duration="147005859/24000s">
    <audio lane="-1" offset="0s" ref="r6" duration="147005000/24000s" role="dialog"/>
  </video>
</clip>)",
                                  "clip"};

// The denominators of rational times.
constexpr int kClipUnits = 2'400'000;
// Both denominators are multiples of 1,000, so whole milliseconds give whole counts: 1 ms is 60 of
// these units and 2,400 of the clip's.
constexpr int kTitleUnits = 60'000;

// 1,500 ms at 60,000 units a second gives "90000/60000s"; the fraction is not reduced.
void SetTime(XmlElement* element, const char* name, TimeCode time, int unitsPerSecond) {
  const auto count = SaturatingCast<std::int64_t>(time.Milliseconds / 1000 * unitsPerSecond);
  element->SetAttribute(name, fmt::format("{}/{}s", count, unitsPerSecond).c_str());
}

// The readers depend on these attributes: titles are timed by offset and duration, and
// ReadClipTitle skips a title whose role is not "Subtitles".
void AppendTitle(XmlElement* parent, const Paragraph& cue, const char* resource) {
  const WideString text = Utility::StripFormattingTags(cue.Text);
  XmlElement* title = AppendElement(parent, "title");
  title->SetAttribute("lane", "6");
  SetTime(title, "offset", cue.StartTime, kTitleUnits);
  title->SetAttribute("ref", resource);
  SetAttribute(title, "name", text);
  SetTime(title, "duration", cue.DisplayLength(), kTitleUnits);
  SetTime(title, "start", cue.StartTime, kTitleUnits);
  title->SetAttribute("role", "Subtitles");
  AppendElement(title, "adjust-transform")->SetAttribute("position", "0.267518 -32.3158");
  SetText(AppendElement(title, "text"), text);
}

WideString WriteProject(const Layout& layout, const Subtitle& subtitle, const auto& appendCue) {
  // Cue texts are set on the parsed tree later and pass through neither the format call nor this
  // parse, so a brace or an ampersand in one can't upset the skeleton. `document` owns the
  // container and has to outlive the loop.
  const auto document = ParseDocument(fmt::format(kSkeleton, layout.Version, layout.Spine));
  // CueContainer has to name an element of the skeleton or of the layout's Spine.
  XmlElement* container = FindFirstElement(document.get(), layout.CueContainer);
  for (const Paragraph& cue : subtitle.Paragraphs) appendCue(container, cue);
  return DocumentToUtf8Text(*document);
}

}  // namespace

WideString FinalCutProXmlGap::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteProject(kGapLayout, subtitle,
                      [](XmlElement* gap, const Paragraph& cue) { AppendTitle(gap, cue, "r1"); });
}

WideString FinalCutProXXml::Write(const Subtitle& subtitle, TextView title) {
  return WriteProject(kClipLayout, subtitle, [title](XmlElement* spine, const Paragraph& cue) {
    // A cue from 2 s to 3.5 s gives a clip with start 4800000/2400000s and duration
    // 3600000/2400000s, around a title with offset 120000/60000s and duration 90000/60000s.
    XmlElement* clip = AppendElement(spine, "clip");
    // This is the title of the whole subtitle, so the clips all share one name.
    SetAttribute(clip, "name", title);
    SetTime(clip, "duration", cue.DisplayLength(), kClipUnits);
    SetTime(clip, "start", cue.StartTime, kClipUnits);
    clip->SetAttribute("audioStart", "0s");
    SetTime(clip, "audioDuration", cue.DisplayLength(), kClipUnits);
    clip->SetAttribute("tcFormat", "NDF");
    AppendTitle(clip, cue, "r6");
  });
}

WideString FinalCutProXCM::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteProject(kMarkerLayout, subtitle, [](XmlElement* clip, const Paragraph& cue) {
    XmlElement* marker = AppendElement(clip, "chapter-marker");
    SetTime(marker, "duration", cue.DisplayLength(), kClipUnits);
    SetTime(marker, "start", cue.StartTime, kClipUnits);
    // An XML parser turns a literal line break in an attribute value into a space, so the
    // separator stands in for it, and ReadMarker turns it back. Unlike a title, a marker keeps the
    // formatting tags of the cue.
    SetAttribute(marker, "value", Utility::ReplaceAllCopy(cue.Text, Utility::CrLf, kLineSeparator));
    marker->SetAttribute("posterOffset", "11/24s");
  });
}

}  // namespace mivo
