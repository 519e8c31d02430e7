/*
 * Writes subtitles as a SAMI document in a classic or a modern dialect, which differ in attribute
 * quotes, break tag and closing tags. Both Write methods hand their Dialect to WriteDocument,
 * which goes through the cues once, in list order. A sync block states only a start time, so a cue
 * becomes a block with its text at its start and, unless the next cue takes over at once, a blank
 * block at its end.
 */
#include <cmath>

#include "formats/text/sami.h"
#include "util/escapes.h"
#include "util/line_breaks.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;

struct Dialect {
  TextView Quote;
  TextView LineBreak;
  TextView Closers;
};

constexpr Dialect kClassic = {u"", u"<br>", u""};
constexpr Dialect kModern = {u"\"", u"<br />", u"</P></SYNC>"};

constexpr TextView kBeforeTitle = u"<SAMI>\r\n\r\n<HEAD>\r\n<TITLE>";
constexpr TextView kAfterTitle =
    u"</TITLE>\r\n"
    u"\r\n"
    u"<SAMIParam>\r\n"
    u"  Metrics {time:ms;}\r\n"
    u"  Spec {MSFT:1.0;}\r\n"
    u"</SAMIParam>\r\n"
    u"\r\n"
    u"<STYLE TYPE=\"text/css\">\r\n"
    u"<!--\r\n"
    u"  P { font-family: Arial; font-weight: normal; color: white; background-color: black; "
    u"text-align: center; }\r\n"
    u"  #Black {color: black;}\r\n"
    u"  #Blue {color: blue;}\r\n"
    u"  #Cyan {color: cyan;}\r\n"
    u"  #Green {color: green;}\r\n"
    u"  #Red {color: red;}\r\n"
    u"  #Magenta {color: magenta;}\r\n"
    u"  #Yellow {color: yellow;}\r\n"
    u"  .ENUSCC { name: %English; lang: en-US; SAMIType: CC; }\r\n"
    u"-->\r\n"
    u"</STYLE>\r\n"
    u"\r\n"
    u"</HEAD>\r\n"
    u"\r\n"
    u"<BODY>\r\n"
    u"\r\n"
    u"<-- Open play menu, choose Captions and Subtiles, On if available -->\r\n"
    u"<-- Open tools menu, Security, Show local captions when present -->\r\n"
    u"\r\n";

void AppendSync(WideString& file, const Dialect& dialect, TimeCode time, Color color,
                TextView text) {
  const TextView quote = dialect.Quote;
  Append(file, u"<SYNC Start=", quote, doubleToWStr(time.Milliseconds, 0), quote, u"><P Class=",
         quote, u"ENUSCC", quote);
  // White needs no ID, as the P style in the header is white already; the blank blocks pass
  // Color::Empty to get none.
  if (color != Color::White && color != Color::Empty) {
    Append(file, u" ID = ", quote, color.ToName(), quote);
  }
  Append(file, u'>', text, dialect.Closers, CrLf);
}

// The text as HTML reads it back: escaped, and with a break tag for every kind of line break,
// as a line break in the file is only a blank to a reader.
WideString CaptionText(TextView text, const Dialect& dialect) {
  WideString escaped;
  // Escaping comes before the break tags go in, or their angle brackets would be escaped too. The
  // replacement looks for CrLf alone, so the breaks must be normalized first.
  AppendEscapedMarkup(escaped, TrimBothCopy(text));
  NormalizeLineBreaks(escaped);
  return ReplaceAllCopy(escaped, CrLf, dialect.LineBreak);
}

WideString WriteDocument(const Dialect& dialect, const std::vector<Paragraph>& cues,
                         TextView title) {
  WideString file = Concat(kBeforeTitle, title, kAfterTitle);
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const Paragraph& cue = cues[i];
    AppendSync(file, dialect, cue.StartTime, cue.FontColor, CaptionText(cue.Text, dialect));
    // The index test comes first and keeps cues[i + 1] inside the list; the last cue gets its
    // blank block. After an end at 2000 ms, a next start at 2000 drops the blank, and one at 2001
    // keeps it.
    const bool replacedByNext = i + 1 < cues.size() && std::abs(cues[i + 1].StartTime.Milliseconds -
                                                                cue.EndTime.Milliseconds) < 1;
    if (!replacedByNext) AppendSync(file, dialect, cue.EndTime, Color::Empty, u"&nbsp;");
  }
  file += u"</BODY>\r\n</SAMI>";
  return file;
}

}  // namespace

WideString Sami::Write(const Subtitle& subtitle, TextView title) {
  return WriteDocument(kClassic, subtitle.Paragraphs, title);
}

WideString SamiModern::Write(const Subtitle& subtitle, TextView title) {
  return WriteDocument(kModern, subtitle.Paragraphs, title);
}

}  // namespace mivo
