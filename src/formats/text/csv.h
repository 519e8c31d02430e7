#pragma once

#include "core/subtitle_format.h"
#include "formats/text/csv_text.h"

namespace mivo {

struct CsvLayout;

/// A header row and then one row for each cue. A file is recognised when more of its lines are
/// rows than are not.
class CsvFormat : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".csv"; }
  bool Detect(const InputFile& input) override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;

 protected:
  explicit CsvFormat(const CsvLayout& layout) : layout_(layout) {}

  /// How the lines of a file divide. The header and the further lines of a text are neither.
  struct Tally {
    std::int64_t Hits = 0;    ///< rows
    std::int64_t Misses = 0;  ///< lines that have no place in the layout
  };

  Tally tally_;  ///< of the last Parse

 private:
  void ReadRow(TextView row, csv::Lines following, std::vector<Paragraph>& cues);
  void CountErrors(csv::Lines unread);
  void CountMisses(csv::Lines unexplained);

  const CsvLayout& layout_;
};

/// 1;1000;2500;"Text"
class Csv : public CsvFormat {
 public:
  Csv();
  TextView Name() const override { return u"Csv"; }
};

/// 1,00:00:01:00,00:00:02:12,"Text"
class Csv2 : public CsvFormat {
 public:
  Csv2();
  TextView Name() const override { return u"Csv2"; }
};

/// 00:00:01:00,00:00:02:12,"Line 1","Line 2"
class Csv3 : public CsvFormat {
 public:
  Csv3();
  TextView Name() const override { return u"Csv3"; }
  bool Detect(const InputFile& input) override;
};

}  // namespace mivo
