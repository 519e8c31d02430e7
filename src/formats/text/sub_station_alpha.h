#pragma once

#include <optional>

#include "core/subtitle_format.h"

namespace mivo {

/// Sub Station Alpha. It reads scripts of version 4 (SSA) and 4+ (ASS) and writes version 4. The
/// reader keeps all that comes before the events as the subtitle's header. The events end at the
/// next section, such as "[Fonts]"; of them, only Dialogue and Comment lines hold text.
class SubStationAlpha : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".ssa"; }
  TextView Name() const override { return u"Sub Station Alpha"; }
  bool Detect(const InputFile& input) override;
  /// An events section with its "Format:" line.
  bool HasOwnMark(const InputFile& input) const override;
  WideString Write(const Subtitle& subtitle, TextView title) override;
  void Parse(Subtitle& subtitle, const InputFile& input) override;
  bool SupportsStyles() const override { return true; }
  /// Renderers add up the fields with their signs: "-1:59:54.93" is 5.07 s before zero.
  bool HoldsNegativeTimes() const override { return true; }

  /// The time of "H:MM:SS.hh". One or two digits after the point count hundredths, as renderers
  /// read them (".5" is 50 ms, ".50" half a second); three or more are decimals (".500").
  static std::optional<TimeCode> ReadTimeCode(TextView text);

  // Event texts (ssa_markup_reader.cpp, ssa_markup_writer.cpp, ssa_native_markup.cpp).

  /// Line breaks become "\N", and <i>, <b>, <u> and the colours of <font> tags become override
  /// tags. Blocks that stand together merge into one.
  static WideString MarkupToOverrideTags(TextView text);

  /// The reverse, tag by tag. The tags that the markup lacks, "\h" and drawings stay as they are,
  /// so that a script that is read and written again keeps them. Tags that are open at the end
  /// are closed.
  static WideString OverrideTagsToMarkup(TextView text);

  /// Leaves what a reader of another format can show: no Comment events, no blocks but a leading
  /// position, no drawings, and blanks for "\h". An event that shows nothing then is dropped.
  void StripNativeMarkup(Subtitle& subtitle) const override;

  // Headers (ssa_header.cpp). Each ends with kEventsFormatLine, without a line break.

  static constexpr TextView kEventsFormatLine =
      u"Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";

  /// A header with the one style of the current settings.
  static WideString DefaultHeader(TextView title);

  /// A header with the styles of an ASS header; the default header when that has none.
  static WideString StylesFromV4PlusHeader(TextView header, TextView title);

  /// A header with the styles of a TTML document; the default header when that has none.
  static WideString StylesFromTtmlHeader(TextView header, TextView title);
};

}  // namespace mivo
