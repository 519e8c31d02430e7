#pragma once

#include "platform/wide_text.h"

namespace mivo::test {

/// What a format cannot carry. The words of a cue and its start always survive.
enum Loss : unsigned {
  kNothing = 0,
  kItalics = 1 << 0,
  kLineBreaks = 1 << 1,
  kEndTimes = 1 << 2,
  kEndPrecision = 1 << 3,    ///< the end is a rounded start plus a rounded duration
  kPartialItalics = 1 << 4,  ///< a cue is italic as a whole or not at all
  /// Only 24, 25 and 30 frames a second (with their NTSC rates) can be declared; any other rate
  /// is written at 23.976, so a frame is one of that rate.
  kFilmRateOtherwise = 1 << 5,
};

/// A precision of one frame, whatever the rate.
inline constexpr double kFrame = -1;

struct FormatLimits {
  TextView Name;
  double PrecisionMs;  ///< a time comes back less than this far off
  unsigned Loses = kNothing;
};

/// One row for each writable format.
// clang-format off
inline constexpr FormatLimits kFormatLimits[] = {
    // Text
    {u"Avid Caption", kFrame},
    {u"QuickTime text", 34, kItalics},  // ticks of 1/30 s, whatever the rate
    {u"Scenarist", kFrame, kItalics},
    {u"SoftNi sub", kFrame},
    {u"Sony DVDArchitect", 10, kItalics},
    {u"Sony DVD Exp dur", 1, kItalics},
    {u"Sony DVD line/dur", kFrame, kItalics},
    {u"Sony DVD Tabs", 10, kItalics},
    {u"Swift V2", kFrame, kItalics | kLineBreaks | kEndPrecision},
    {u"Csv", 1},
    {u"Csv2", kFrame},
    {u"Csv3", kFrame},
    {u"JSON", 1},
    {u"JSON Type 2", 1},
    {u"JSON Type 3", 1},
    {u"JSON Type 4", 1},
    {u"SAMI", 1},
    {u"SAMI modern", 1},
    {u"SubRip", 1},
    {u"Sub Station Alpha", 10},
    {u"WebVTT", 1},
    {u"WebVTT-webvtt", 1},
    {u"YouTube sbv", 1},
    {u"YouTube Transcript", 1000, kLineBreaks | kEndTimes},

    // Broadcast
    {u"DVD_SCC", 84},  // each word takes a frame to send, which makes up to two at 24 a second
    {u"DVD_SCCDF", 84},
    {u"EBU STL", 40},  // its own 25 frames a second

    // Timed text
    {u"Flash Xml", 1, kItalics},
    {u"iTunes Timed Text", kFrame, kFilmRateOtherwise},
    {u"Timed Text 1.0", kFrame},
    {u"TT 2006-04 .dfxp", 1, kItalics},
    {u"TT 2006-04 .ttml", 1, kItalics},
    {u"TT 2006-04 .xml", 1, kItalics},
    {u"YT Annotations", 1, kItalics},
    {u"SMPTE-TT 2052", kFrame, kFilmRateOtherwise},
    {u"Netflix Timed Text", kFrame},

    // Cinema and editing
    {u"Belle Nuit Subtitler", kFrame},
    {u"D-Cine SMPTE 2007", 40},  // 25 frames a second, unless the D-Cinema settings say otherwise
    {u"D-Cine SMPTE 2010", 40},
    {u"D-Cinema interop", 4},
    {u"Final Cut Pro Xml", kFrame, kPartialItalics},
    {u"Final Cut Xml Gap", 2, kItalics},
    {u"Final Cut Pro X Xml", 2, kItalics},
    {u"Final Cut Pro XCM", 2},
};
// clang-format on

}  // namespace mivo::test
