#include <map>

#include "core/current_settings.h"
#include "core/frame_time.h"
#include "formats/cinema/xmeml.h"
#include "formats/cinema/xmeml_rate.h"
#include "formats/cinema/xmeml_template.h"
#include "platform/unicode.h"
#include "util/markup.h"
#include "util/random_id.h"
#include "util/rounding.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"

// An item has hundreds of elements, of which five change from cue to cue. So no tree is built: the
// template is laid out once, and each cue's values are escaped and spliced into that text.

namespace mivo {
namespace {

using namespace Utility;
using namespace XmlUtil;

// The XML for each name of the template.
using Values = std::map<TextView, WideString>;

// One pass, so a value that looks like a name stays as it is.
void AppendFilled(WideString& file, TextView form, const Values& values) {
  for (std::size_t open = 0; (open = Find(form, u'[')) != kNotFound;) {
    const std::size_t close = Find(form, u']', open);
    Append(file, form.substr(0, open), values.at(form.substr(open + 1, close - open - 1)));
    form.remove_prefix(close + 1);
  }
  file += form;
}

WideString FrameText(TimeCode time, XmemlRate rate) {
  const double frames =
      RoundHalfUp(time.Milliseconds / 1000 * ExactFrameRate(rate.FramesPerSecond()));
  return intToWStr(SaturatingCast<std::int64_t>(std::max(frames, 0.0)));
}

// A sequence that came from an xmeml file keeps its identity.
WideString SequenceId(TextView header) {
  if (ContainsText(header, u"<uuid")) {
    const auto source = ParseDocument(krStr_wchar_to_UTF8(header));
    const XmlElement* uuid = source ? FindByPath(source->RootElement(), "sequence/uuid") : nullptr;
    if (uuid != nullptr) return CollectText(uuid);
  }
  return wStrToUpper(RandomId());
}

// The number of an entry in the style parameter's list.
TextView FontStyle(TextView cueText) {
  struct Wrapping {
    TextView Open, Close, Style;
  };
  static constexpr Wrapping kWrappings[] = {
      {u"<i><b>", u"</b></i>", u"4"}, {u"<b><i>", u"</i></b>", u"4"}, {u"<i>", u"</i>", u"3"}};
  WideString text = EraseNamedTags(cueText, {TagNameFont});
  TrimBoth(text);
  for (const auto& [open, close, style] : kWrappings) {
    if (text.starts_with(open) && text.ends_with(close)) return style;
  }
  return u"1";
}

// Final Cut Pro breaks lines with a CR, which only survives parsing as a reference.
WideString GeneratorText(TextView cueText) {
  return ReplaceAllCopy(EscapeText(StripFormattingTags(cueText)), CrLf, u"&#13;");
}

}  // namespace

WideString FinalCutProXml::Write(const Subtitle& subtitle, TextView title) {
  const MIVOSettings& settings = CurrentSettings();
  const std::vector<Paragraph>& cues = subtitle.Paragraphs;
  const XmemlRate rate = XmemlRate::For(settings.FrameRate);
  Values values = {
      {u"TITLE", EscapeAttribute(title.empty() ? u"Velmora subtitle" : title)},
      {u"UUID", EscapeText(SequenceId(subtitle.HeaderText))},
      {u"DURATION", FrameText(cues.empty() ? TimeCode() : cues.back().EndTime, rate)},
      {u"NTSC", rate.Ntsc ? u"TRUE" : u"FALSE"},
      {u"TIMEBASE", doubleToWStr(rate.Timebase, 0)},
      {u"FONTNAME", EscapeText(settings.FcpFontName)},
      {u"FONTSIZE", intToWStr(settings.FcpFontSize)},
  };

  constexpr std::size_t kRoomForValues = 128;
  const XmemlTemplate form = XmemlTemplate::Make();
  WideString file;
  file.reserve((cues.size() + 1) * (form.Item.size() + kRoomForValues));
  AppendFilled(file, form.Head, values);
  std::int64_t number = 0;
  for (const Paragraph& cue : cues) {
    values[u"NUMBER"] = intToWStr(++number);
    values[u"START"] = FrameText(cue.StartTime, rate);
    values[u"END"] = FrameText(cue.EndTime, rate);
    values[u"TEXT"] = GeneratorText(cue.Text);
    values[u"FONTSTYLE"] = FontStyle(cue.Text);
    AppendFilled(file, form.Item, values);
  }
  file += form.Tail;
  return file;
}

}  // namespace mivo
