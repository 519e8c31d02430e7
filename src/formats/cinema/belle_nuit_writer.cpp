/*
 * Builds a project file by adding two values to a fixed XML template: the frame rate and the
 * string with all titles. Write parses the template and appends each value right behind its key.
 * For each cue, TitleListWriter adds a line of two time codes, a style line where the position
 * needs one, and the text, with italics as child elements. Text gathers in pending_ and reaches
 * the document when italics begin or end, or in Finish, which has to follow the last cue.
 */
#include <cmath>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "formats/cinema/belle_nuit.h"
#include "util/markup.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

// The values of the two keys "framerate" and "titlelist" are appended to this.
constexpr std::string_view kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<xmldict>
  <key>document</key>
  <dict>
    <key>creator</key><string>SICT</string>
    <key>type</key><string>STLI</string>
    <key>version</key><real>1.4</real>
    <key>applicationversion</key><string>Belle Nuit Subtitler 1.7.8</string>
    <key>creationdate</key><date>2012-03-13 16:30:32</date>
    <key>modificationdate</key><date>2012-03-13 16:30:32</date>
  </dict>
  <key>mainleft</key><integer>40</integer>
  <key>maintop</key><integer>48</integer>
  <key>mainwidth</key><integer>825</integer>
  <key>mainheight</key><integer>886</integer>
  <key>styledt</key><false/>
  <key>exportdt</key><true/>
  <key>previewdt</key><true/>
  <key>moviedt</key><true/>
  <key>exportformat</key><string>TIFF</string>
  <key>style</key>
  <dict>
    <key>font</key><string>Geneva</string>
    <key>size</key><integer>26</integer>
    <key>spacing</key><real>1</real>
    <key>leading</key><real>7</real>
    <key>bold</key><false/>
    <key>italic</key><false/>
    <key>underline</key><false/>
    <key>vertical</key><integer>486</integer>
    <key>halin</key><integer>1</integer>
    <key>valign</key><integer>2</integer>
    <key>standard</key><string>PAL</string>
    <key>height</key><integer>576</integer>
    <key>width</key><integer>720</integer>
    <key>widthreal</key><integer>768</integer>
    <key>antialiasing</key><integer>4</integer>
    <key>left</key><integer>40</integer>
    <key>right</key><integer>680</integer>
    <key>wrapmethod</key><integer>2</integer>
    <key>interlaced</key><true/>
    <key>textcolor</key><color>#FBFFF2</color>
    <key>textalpha</key><real>1</real>
    <key>textsoft</key><integer>0</integer>
    <key>bordercolor</key><color>#F0F10</color>
    <key>borderalpha</key><real>1</real>
    <key>bordersoft</key><integer>0</integer>
    <key>borderwidth</key><integer>6</integer>
    <key>rectcolor</key><color>#0</color>
    <key>rectalpha</key><real>0</real>
    <key>rectsoft</key><integer>0</integer>
    <key>rectform</key><integer>1</integer>
    <key>shadowcolor</key><color>#7F7F7F</color>
    <key>shadowalpha</key><real>0</real>
    <key>shadowsoft</key><integer>0</integer>
    <key>shadowx</key><integer>2</integer>
    <key>shadowy</key><integer>2</integer>
    <key>framerate</key>
  </dict>
  <key>folderpath</key><string/>
  <key>prefix</key><string/>
  <key>moviepath</key><string/>
  <key>movieoffset</key><string>00:00:00:00</string>
  <key>moviesyncoption</key><true/>
  <key>pagesetup</key><null/>
  <key>titlelist</key>
</xmldict>)";

// Each style line brings its own line break, so a position that needs none can map to an empty
// string without leaving a blank line.
constexpr TextView kLeft = u"/STYLE LEFT\n";
constexpr TextView kRight = u"/STYLE RIGHT\n";
// The reader turns this line into {\an8}, so a title that had {\an7} or {\an9} comes back centred
// at the top.
constexpr TextView kTop = u"/STYLE VERTICAL(-25)\n";

// A title has one style line, so each tag keeps only one of its two directions.
constexpr Replacement kStyleLines[] = {
    {u"{\\an7}", kTop},  {u"{\\an8}", kTop}, {u"{\\an9}", kTop},
    {u"{\\an4}", kLeft}, {u"{\\an5}", u""},  {u"{\\an6}", kRight},
    {u"{\\an1}", kLeft}, {u"{\\an2}", u""},  {u"{\\an3}", kRight}};

WideString FrameRateText(const MIVOSettings& settings) {
  double rate = settings.FrameRate;
  // With drop frame, 29.97 becomes 30 and 59.94 becomes 60; without it, 29.97 is written as it is.
  // The comparison is exact, so a rate such as 29.97003 is not rounded up.
  if (settings.DropFrame && (rate == 29.97 || rate == 59.94)) rate = std::ceil(rate);
  return doubleToWStr(rate, rate == std::trunc(rate) ? 0 : 2);
}

WideString EncodeTitleText(TextView cueText) {
  // These tags go first, so that a position tag behind one of them moves to the start, where the
  // loop can match it. Italic tags stay in for AddTitle.
  WideString title = EraseNamedTags(TrimBothCopy(cueText), {TagNameB, TagNameU, TagNameFont});
  ReplaceAllInPlace(title, CrLf, u"\n");
  for (const auto& [tag, styleLine] : kStyleLines) {
    if (!title.starts_with(tag)) continue;
    // "{\an9}Hello" gives the line "/STYLE VERTICAL(-25)" and then "Hello"; from "{\an2}Hello"
    // only the tag goes.
    return Concat(styleLine, TrimBothCopy(TextView(title).substr(tag.size())));
  }
  return title;
}

// Fills the string of titles, in which italics are elements and all else is text.
class TitleListWriter {
 public:
  explicit TitleListWriter(XmlElement* list) : list_(list), target_(list) {}

  void Add(const Paragraph& cue, double frameRate, FrameLabels labels) {
    pending_ += u"/tc ";
    // At 25 frames a second, a cue from 1000 to 3480 ms gives "/tc 00:00:01:00 00:00:03:12".
    // Drop-frame labels get the colon too, since the reader's pattern accepts no other separator.
    ToFrameLabel(cue.StartTime, frameRate, labels).AppendTo(pending_, u':', 2);
    pending_ += u' ';
    ToFrameLabel(cue.EndTime, frameRate, labels).AppendTo(pending_, u':', 2);
    pending_ += u'\n';
    // The temporary string lives until AddTitle returns, which is enough because AddTitle copies
    // the pieces it keeps.
    AddTitle(EncodeTitleText(cue.Text));
    pending_ += kBlockEnd;
  }

  void Finish() {
    // The last title has already left line breaks here, so they are trimmed before the closing
    // ones are added. With no cues the string is just those two line breaks.
    TrimRight(pending_);
    // The remaining text belongs to the list itself, as AddTitle ends with italics closed.
    // pending_ is not cleared, so a second call would add the text again.
    AppendText(list_, pending_ += kBlockEnd);
  }

 private:
  static constexpr TextView kBlockEnd = u"\n\n";

  void AddTitle(TextView title) {
    std::size_t copied = 0;
    for (auto tag = FindTag(title); tag; tag = FindTag(title, tag->End)) {
      // Another tag is not cut out: copied stays where it was, so the tag goes along as text with
      // the next piece.
      if (!EqualsNoCase(tag->Name, TagNameI)) continue;
      // For "a <i>b</i> c", "a " goes to the list, "b" to an italic element, and " c" waits in
      // pending_ for the list.
      pending_ += title.substr(copied, tag->Start - copied);
      copied = tag->End;
      SetItalic(!tag->Closing);
    }
    pending_ += title.substr(copied);
    // Closes italics that the title left open; otherwise the next cue's time codes would land
    // inside the italic element.
    SetItalic(false);
  }

  void SetItalic(bool italic) {
    // target_ differs from list_ just while italics are open. A repeated opening tag or a stray
    // closing one therefore changes nothing, and italic elements never nest.
    if (italic == (target_ != list_)) return;
    // The waiting text has to be in the document before a new element is appended to the list, or
    // it would come after that element.
    AppendText(target_, pending_);
    pending_.clear();
    target_ = italic ? AppendElement(list_, "i") : list_;
  }

  XmlElement* list_;
  XmlElement* target_;  // the list, or the open italic element in it
  WideString pending_;  // text for the target
};

}  // namespace

WideString BelleNuitSubtitler::Write(const Subtitle& subtitle, TextView /*title*/) {
  const MIVOSettings& settings = CurrentSettings();
  const auto document = ParseDocument(kTemplate);
  XmlElement* root = document->RootElement();
  // The last dict under the root is the style one, and "framerate" is its last key. The string has
  // to follow that key directly, so nothing may stand behind the key in the template.
  SetText(AppendElement(root->LastChildElement("dict"), "string"), FrameRateText(settings));

  // In the same way, "titlelist" has to remain the last element of the root for this string to
  // become its value.
  TitleListWriter titles(AppendElement(root, "string"));
  // The rate text says drop frame by its whole number, the labels by their numbering.
  const FrameLabels labels = settings.DropFrame ? FrameLabels::DropFrame : FrameLabels::NonDrop;
  for (const Paragraph& cue : subtitle.Paragraphs) titles.Add(cue, settings.FrameRate, labels);
  titles.Finish();
  return DocumentToUtf8Text(*document);
}

}  // namespace mivo
