#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/paragraph.h"

namespace mivo {

class SubtitleFormat;
using FormatList = std::vector<std::unique_ptr<SubtitleFormat>>;

/// One loaded file.
struct Subtitle {
  /// Reads the file, lets the first of the formats that claims it fill this subtitle, and applies
  /// the offsets of the current settings. Gives that format, or null.
  SubtitleFormat* LoadSubtitle(TextView path, const FormatList& formats);

  /// Moves every cue as TimeCode::Shifted does.
  void ShiftAllTimes(std::int64_t shiftMs);

  /// Sets the times from the frame numbers, if the loaded format counts in frames.
  bool TimesFromFrames(double frameRate);

  void NumberFrom(std::int32_t first);

  /// Removes the cues without text, but never the first, and renumbers from the first's number.
  /// Gives how many went.
  std::size_t DropBlankParagraphs();

  WideString HeaderText;  ///< what a reader keeps of its file for the writer of a related format
  WideString SourcePath = u"Untitled";
  std::vector<Paragraph> Paragraphs;
  const SubtitleFormat* LoadedFormat = nullptr;  ///< belongs to the list given to LoadSubtitle
  bool LoadedAsFrames = false;
};

}  // namespace mivo
