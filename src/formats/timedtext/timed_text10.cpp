/*
 * Recognises and writes four layouts of TTML that share one reader and one writer. Each Write
 * passes the cues to WriteDocument with a constant Profile, so the layouts differ only in those
 * tables. The narrower Detect functions first test the file's name, two of them also a marker
 * text, and then call TimedText10::Detect, so whatever they accept the general format accepts too.
 * Reading goes through TimedText10::Parse for all four.
 */
#include "formats/timedtext/timed_text10.h"

#include "formats/timedtext/ttml_names.h"
#include "formats/timedtext/ttml_reader.h"
#include "formats/timedtext/ttml_templates.h"
#include "formats/timedtext/ttml_writer.h"

namespace mivo {
namespace {

using namespace Ttml;
using enum CueAttribute;

// Designated initialisers must follow the order in which Profile declares its members, and a
// member left out, such as the regions here, takes its default.
constexpr Profile kPlainProfile = {.Template = PlainTemplate,
                                   .GroupsByLanguage = true,
                                   .CueStyle = "s0",
                                   .Spans = SpanLayout::ColoredParagraph,
                                   .Attributes = {Begin, XmlIdFromZero, End, DefinedStyle}};

constexpr Profile kItunesProfile = {.Template = ItunesTemplate,
                                    .StatesFrameRate = true,
                                    .TopRegion = "top",
                                    .BottomRegion = "bottom",
                                    .Spans = SpanLayout::ColoredText,
                                    .Attributes = {Region, AnyStyle, Begin, End}};

// The one profile that turns UsesHeader off, so a header kept by Parse does not shape this output.
constexpr Profile kNetflixProfile = {.Template = NetflixTemplate,
                                     .UsesHeader = false,
                                     .TopRegion = "topCenter",
                                     .BottomRegion = "bottomCenter",
                                     .Spans = SpanLayout::ColoredText,
                                     .Attributes = {XmlIdFromOne, Begin, End, Region}};

constexpr Profile kSmpteProfile = {.Template = SmpteTemplate,
                                   .StatesFrameRate = true,
                                   .TopRegion = "top",
                                   .BottomRegion = "bottom",
                                   .CueStyle = "basic",
                                   .Spans = SpanLayout::StylesOnly,
                                   .Attributes = {Begin, End, Region, TemplateStyle}};

// A file without a name may be of any kind.
bool MayBeNamed(const InputFile& input, TextView extension) {
  // Case is ignored, so "Film.ITT" passes for ".itt". Without a name, the tests of the content
  // decide alone.
  return input.FileName().empty() ||
         Utility::EndsWithText(input.FileName(), extension, Utility::Case::Ignored);
}

}  // namespace

// The draft of October 2006 is read as TTML 1.0; that of April has a format of its own.
bool TimedText10::Detect(const InputFile& input) {
  // The text searches come first, and the first that fails ends the test before the XML is asked
  // for. The excluded text has no closing quote, so it also matches longer addresses such as
  // ".../2006/04/ttaf1#styling".
  return input.LooksLikeXml() &&
         (input.Contains("http://www.w3.org/ns/ttml") || input.Contains(kDraft2006Namespace)) &&
         !input.Contains("xmlns:tts=\"http://www.w3.org/2006/04") && HasCues(input.Xml());
}

void TimedText10::Parse(Subtitle& subtitle, const InputFile& input) {
  // HeaderText is set only when ReadDocument returns true; otherwise it stays as it was.
  if (ReadDocument(input.Xml(), subtitle)) subtitle.HeaderText = input.Text();
}

WideString TimedText10::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteDocument(subtitle, kPlainProfile);
}

bool ItunesTimedText::Detect(const InputFile& input) {
  // For a file without a name this accepts the same input as TimedText10::Detect.
  return MayBeNamed(input, u".itt") && TimedText10::Detect(input);
}

WideString ItunesTimedText::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteDocument(subtitle, kItunesProfile);
}

bool NetflixTimedText::Detect(const InputFile& input) {
  // The ">" ties the phrase to the start of an element's text, as in "<ttm:title>Netflix
  // Subtitle".
  return (MayBeNamed(input, u".dfxp") || MayBeNamed(input, u".xml")) &&
         input.Contains(">Netflix Subtitle") && TimedText10::Detect(input);
}

WideString NetflixTimedText::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteDocument(subtitle, kNetflixProfile);
}

bool SmpteTt2052::Detect(const InputFile& input) {
  return MayBeNamed(input, u".xml") && input.Contains(kCea608Namespace) &&
         TimedText10::Detect(input);
}

WideString SmpteTt2052::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteDocument(subtitle, kSmpteProfile);
}

}  // namespace mivo
