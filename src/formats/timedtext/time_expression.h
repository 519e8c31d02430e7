#pragma once

#include <cstdint>
#include <optional>

#include "core/frame_time.h"
#include "util/xml_parser.h"

// The times of timed text (TTML 1.0, section 10.3.1): an offset such as "1.5s", or a clock time.

namespace mivo::Ttml {

inline constexpr std::int64_t kDefaultTickRate = 10'000'000;

/// What the frames and ticks of a document are worth.
struct TimeBase {
  /// What the root element states; for the rest, the current frame rate and kDefaultTickRate.
  static TimeBase Of(const XmlElement* root);

  /// The frames that a second holds: the frame rate times its multiplier.
  double EffectiveFrameRate() const { return FrameRate * FrameRateMultiplier; }

  double FrameRate;
  double FrameRateMultiplier;
  std::int64_t TickRate;
  /// Under ttp:timeBase "smpte" a clock time with frames counts frames, in drop-frame numbering
  /// when ttp:dropMode is "dropNTSC"; under "media" its first three fields are media time.
  FrameLabels Labels = FrameLabels::MediaClock;
};

/// What the fourth field of "00:00:01:15" counts.
enum class FourthField { Frames, Milliseconds };

enum class TimeForm { Frames, ClockMilliseconds, Seconds, Milliseconds, Ticks };

/// The form in which TTML is written: that of the last time read from a TTML or 2006 draft
/// document, in this conversion or an earlier one of the process.
inline TimeForm TimeExpressionMode = TimeForm::Frames;

/// "01:02:03:04", or "01:02:03.5" with a decimal fraction after "." or ",". Of fewer fields, the
/// last whole one is the seconds. Without a frame rate, a fourth field counts milliseconds.
TimeCode ReadClockTime(TextView text, std::optional<double> frameRate,
                       FrameLabels labels = FrameLabels::MediaClock);

/// An offset or a clock time. What is no number counts as 0.
TimeCode ReadTimeExpression(TextView text, FourthField fourth, const TimeBase& base);

/// Whether the text, blanks around it aside, is a time of TTML's own forms ("00:01:02.5",
/// "00:01:02:15", "1.5s") or of those of Apple's lyric documents: seconds ("9.400"), minutes and
/// seconds ("3:42.074", "03:42.074") and hours, minutes and seconds ("1:02:03.074"). Either
/// decimal mark, "." or ",", counts.
bool IsLyricTime(TextView text);

/// ReadTimeExpression, which also makes the text's form the TimeExpressionMode. A clock time does
/// so only when it is exactly "HH:MM:SS.mmm".
TimeCode ParseTimeExpression(TextView text, FourthField fourth, const TimeBase& base);

/// "HH:MM:SS.mmm".
WideString FormatClockMilliseconds(TimeCode time);

/// The time in the TimeExpressionMode; an offset to the millisecond, in its shortest form ("1s",
/// "1.5s", "1500ms"). A negative time counts as 0.
WideString FormatTimeExpression(TimeCode time, const TimeBase& base);

/// Makes the root state the rate that times in the TimeExpressionMode depend on, unless it does.
/// Without that, TTML counts 30 frames and one tick a second.
void DeclareTimeBase(XmlElement* root);

/// Makes the root state the current frame rate, as a whole number of frames and a multiplier
/// ("30" and "1000 1001" at 29.97), unless it states a usable rate.
void DeclareFrameRate(XmlElement* root);

}  // namespace mivo::Ttml
