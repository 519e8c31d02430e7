#pragma once

#include <mivo/settings.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/input_file.h"
#include "core/subtitle.h"

namespace mivo {

/// One file format. An object serves one loading or one writing.
class SubtitleFormat {
 public:
  SubtitleFormat() = default;
  SubtitleFormat(const SubtitleFormat&) = delete;
  SubtitleFormat& operator=(const SubtitleFormat&) = delete;
  virtual ~SubtitleFormat() = default;

  /// One new object of each format, in the order of detection (formats/registry.cpp).
  static FormatList CreateAll();

  virtual TextView Extension() const = 0;  ///< with its dot
  virtual TextView Name() const = 0;       ///< as hosts show it and ask for it

  /// False for a format whose cues have frame numbers in place of times.
  virtual bool UsesTimeCodes() const { return true; }

  /// Whether the format can state a time before zero. Where it cannot, the conversion gives the
  /// writer each such start as zero, and no cue that ends at zero or before.
  virtual bool HoldsNegativeTimes() const { return false; }

  /// Whether the file is in this format. Up to 45 formats are asked about a file before its own
  /// is, so a refusal must be cheap.
  virtual bool Detect(const InputFile& input) = 0;

  /// Whether the file bears a mark that only this format's files bear, such as a header or the
  /// shape of a time line, however many of its entries are broken. Formats without one say no.
  virtual bool HasOwnMark(const InputFile& /*input*/) const { return false; }

  /// The whole output file; empty when the format cannot hold the subtitle. `title` is the name of
  /// the input file.
  virtual WideString Write(const Subtitle& subtitle, TextView title) = 0;

  /// Fills an empty subtitle and sets ParseErrorCount. What the file states about itself, such as
  /// its frame rate, goes into the current settings.
  virtual void Parse(Subtitle& subtitle, const InputFile& input) = 0;

  /// Takes what only this format can show out of the cues, markup and whole cues alike. The
  /// conversion calls it on the format that read the subtitle, before a writer of another format.
  virtual void StripNativeMarkup(Subtitle& /*subtitle*/) const {}

  virtual std::vector<TextView> OtherExtensions() const { return {}; }
  virtual bool SupportsStyles() const { return false; }
  virtual bool CanWrite() const { return true; }

  /// True when each unit of what Write gives is one byte of the file, not text for UTF-8.
  virtual bool WritesBytes() const { return false; }

  /// Detects, and when the file is this format's, fills the subtitle's cues and header.
  bool TryLoad(Subtitle& subtitle, const InputFile& input);

  /// For a file that no format detects: when the file bears this format's mark and the format
  /// reads a cue of it, fills the subtitle as TryLoad does. So a file of which many entries are
  /// damaged keeps its good cues, while a file without such a mark is still refused.
  bool TryLoadMarked(Subtitle& subtitle, const InputFile& input);

  /// The lines or records that the last Parse could not use.
  std::int64_t ParseErrorCount = 0;

 protected:
  /// For Detect: parses the file and gives the number of cues. When Detect then accepts the file,
  /// this parse is the one that is loaded, and what it left in the current settings is kept;
  /// otherwise the settings are as they were before it.
  std::size_t TrialParse(const InputFile& input);

  /// For Detect: whether a trial parse gives more cues than errors.
  bool DetectByTrialParse(const InputFile& input);

 private:
  struct Trial {
    Subtitle Parsed;
    MIVOSettings Settings;
  };

  void TakeTrial(Subtitle& subtitle);

  std::optional<Trial> trial_;
};

}  // namespace mivo
