#pragma once

#include <optional>
#include <vector>

#include "core/paragraph.h"
#include "formats/broadcast/scc_screen.h"

namespace mivo::Scc {

/// A CEA-608 decoder of caption channel 1. The codes drive a caption screen, and each thing that
/// the screen shows is a cue, from the frame at which it appears until the one at which it
/// changes.
class Reader {
 public:
  explicit Reader(double frameRate) : frameRate_(frameRate) {}

  /// Takes the words of one caption line, which are sent one a frame from its time code on, or
  /// from the frame after the last word of the line before where that is later.
  void ReadLine(TimeCode time, TextView words);

  /// Ends the caption that is still on screen a second after the last word, and gives the cues.
  std::vector<Paragraph> Finish();

 private:
  TimeCode TimeOfFrame(std::int64_t frame) const;

  void ReadWord(TextView word);
  void ReadControlWord(TextView word, Word value);
  bool RunCommand(Word command);
  void ApplyControlCode(const ControlCodeInfo& info);
  void ReadCharacters(TextView word);

  /// What follows a code that replaces the whole display at once: the cue of what was on it
  /// before is made, and the display's new state shows from this word's frame.
  template <typename Action>
  void ReplaceDisplay(Action action);

  /// Makes a cue of the display when it has changed since the last one.
  void ShowChanges();

  double frameRate_;
  CaptionScreen screen_;
  std::vector<Paragraph> cues_;
  bool cueOnScreen_ = false;               // the last cue is what the display shows
  std::optional<std::int64_t> changedAt_;  // the frame of the first change not yet in a cue
  bool otherChannel_ = false;              // the last control code was one of channel 2

  std::int64_t frame_ = 0;           // of the word that is being read
  std::int64_t firstFreeFrame_ = 0;  // the frame after the last word read
  std::vector<TextView> words_;
};

}  // namespace mivo::Scc
