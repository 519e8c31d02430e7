#pragma once

#include <cstdint>
#include <utility>

#include "core/time_code.h"
#include "util/color.h"

namespace mivo {

/// One cue.
struct Paragraph {
  Paragraph() = default;
  Paragraph(TimeCode start, TimeCode end, WideString text)
      : Number(0), Text(std::move(text)), StartTime(start), EndTime(end) {}
  Paragraph(WideString text, double startMs, double endMs)
      : Paragraph({startMs}, {endMs}, std::move(text)) {}

  /// How long the cue is shown. One that ends before it starts is taken to run past midnight.
  TimeCode DisplayLength() const { return EndTime.Shifted(-StartTime.WholeMs()); }

  /// Sets FrameStart and FrameEnd to the frames nearest to the two times.
  void FramesFromTimes(double frameRate);

  /// "00:00:00,000 --> 00:00:01,500 Hi"
  WideString Describe() const;

  std::int32_t Number = 1;
  WideString Text;  ///< in the markup of util/markup.h; writers get it with CR LF between lines
  TimeCode StartTime;
  TimeCode EndTime;
  std::int32_t FrameStart = 0;
  std::int32_t FrameEnd = 0;
  WideString StyleName;  ///< the Sub Station Alpha style, the SAMI class or the TTML label

  // Sub Station Alpha
  bool Commented = false;
  WideString SpeakerName;
  WideString Effect;
  std::int32_t Layer = 0;

  // TTML
  WideString Language;
  WideString StyleId;
  /// Which div of the source document, a TTML HeaderText, held the cue, numbered as the TTML
  /// reader numbers them; -1 for none.
  std::int32_t SourceDiv = -1;
  WideString Region;  ///< the id of the region that showed the cue, if any

  Color BackgroundColor = Color::Black;
  Color FontColor = Color::White;
};

}  // namespace mivo
