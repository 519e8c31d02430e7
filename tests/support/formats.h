#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/current_settings.h"
#include "platform/unicode.h"

// Driving a format without files. Every test starts from the default settings; change them
// through CurrentSettings().

namespace mivo::test {

/// What most tests care about in a Paragraph, in a form that compares and prints.
struct Cue {
  double StartMs;
  double EndMs;
  WideString Text;

  bool operator==(const Cue&) const = default;
};

using Cues = std::vector<Cue>;

void PrintTo(const Cue& cue, std::ostream* out);

/// A subtitle of these cues, numbered from 1.
Subtitle MakeSubtitle(const Cues& cues);
Cues CuesOf(const Subtitle& subtitle);

/// The input that loading makes of a file with these bytes.
InputFile MakeInput(std::string_view bytes, TextView fileName = u"input");

/// The subtitle that the format loads from the bytes; nothing when it does not claim them.
template <typename Format>
std::optional<Subtitle> Load(std::string_view bytes, TextView fileName = u"input") {
  Subtitle subtitle;
  if (!Format().TryLoad(subtitle, MakeInput(bytes, fileName))) return std::nullopt;
  return subtitle;
}

/// The cues that the format loads from the bytes; none when it does not claim them.
template <typename Format>
Cues Read(std::string_view bytes, TextView fileName = u"input") {
  return CuesOf(Load<Format>(bytes, fileName).value_or(Subtitle()));
}

/// The cues that the format parses from the bytes, claimed or not, and its count of errors.
template <typename Format>
std::pair<Cues, std::int64_t> CuesAndErrors(std::string_view bytes) {
  Format format;
  Subtitle subtitle;
  format.Parse(subtitle, MakeInput(bytes));
  return {CuesOf(subtitle), format.ParseErrorCount};
}

/// The bytes of the file that the format writes.
template <typename Format>
std::string Write(const Subtitle& subtitle, TextView title = u"film") {
  Format format;
  return FileBytes(format, format.Write(subtitle, title));
}

template <typename Format>
std::string Write(const Cues& cues, TextView title = u"film") {
  return Write<Format>(MakeSubtitle(cues), title);
}

}  // namespace mivo::test
