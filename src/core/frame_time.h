#pragma once

#include <cstdint>

#include "core/clock_time.h"

// Frame labels "HH:MM:SS:FF" and frame counts. SMPTE 12M numbers frames: at the NTSC rates
// 24000/1001, 30000/1001 and 60000/1001 a label counts frames at the nominal 24, 30 or 60 a
// second, so that "01:00:00:00" at 29.97 is frame 108,000 and is shown at 3,603.6 s. At every
// other rate a label is clock time and the frames within its second. Every rate given here must
// be usable (IsUsableFrameRate).

namespace mivo {

/// What the fields of a frame label count.
enum class FrameLabels {
  /// SMPTE 12M non-drop numbering.
  NonDrop,
  /// SMPTE 12M drop-frame numbering at 29.97 and 59.94: the labels 00 and 01 (00 to 03 at 59.94)
  /// of every minute that is not a multiple of ten are skipped. At other rates, as NonDrop.
  DropFrame,
  /// Hours, minutes and seconds of clock time, and the frames within the second, at every rate.
  MediaClock,
};

/// A rate within 0.005 of 24000/1001, 30000/1001 or 60000/1001 stands for that exact rate,
/// so that 23.976, 23.98, 29.97 and 59.94 all name one.
double ExactFrameRate(double rate);

/// The time at which a frame starts, counted from frame 0, rounded to the nearest millisecond.
std::int64_t FramesToNearestMs(std::int64_t frames, double rate);

/// The frame, counted from frame 0, that starts nearest to a time. A time before zero, or a rate
/// that is no number, gives frame 0; a time far beyond any real one gives a frame far below the
/// largest integer, so that counting on from it cannot overflow.
std::int64_t NearestFrame(TimeCode time, double rate);

/// The fields of the label of the frame nearest to a time; halfway between two, the later. A
/// negative time counts as 0. At a rate whose labels are clock time, a time nearer to the next
/// second than to the last frame of its own is labelled with that second and frame 0.
ClockTime ToFrameLabel(TimeCode time, double rate, FrameLabels labels = FrameLabels::NonDrop);

/// The time of a label, rounded to the nearest millisecond. A frame field beyond the last frame
/// of a second counts as that frame, and a drop-frame label that is skipped as the next one that
/// exists. At a rate whose labels are clock time, the frames never add more than 999 ms.
TimeCode FromFrameLabel(ClockTime label, double rate, FrameLabels labels = FrameLabels::NonDrop);

/// The label with a frame field past the last frame of a second carried into its seconds, as the
/// common readers of caption files take it: "00:00:01;45" at 29.97 becomes "00:00:02;15", frame 75.
ClockTime CarryFrames(ClockTime label, double rate);

/// "HH:MM:SS:FF". The hours do not wrap.
WideString FormatFrameTimeCode(TimeCode time, double rate,
                               FrameLabels labels = FrameLabels::NonDrop);

/// The time of "HH:MM:SS:FF", whichever units part the fields.
TimeCode ReadFrameTimeCode(TextView text, double rate, FrameLabels labels = FrameLabels::NonDrop);

}  // namespace mivo
