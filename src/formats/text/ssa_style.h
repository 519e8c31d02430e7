#pragma once

#include <cstdint>
#include <vector>

#include "util/color.h"

namespace mivo {

/// One "Style:" line of a Sub Station Alpha header, of version 4 (SSA) or 4+ (ASS).
struct SsaStyle {
  /// The nameless default style of the current settings.
  SsaStyle();

  /// The default style as an ASS line, without a line break.
  static WideString DefaultStyleLine();

  /// The names of the header's styles, in order, repeats included. An empty header has "Default".
  static std::vector<WideString> StyleNamesInHeader(TextView header);

  /// The first style of that name, read by the header's "Format:" line, or else the default style
  /// under that name. What its line does not state, a style takes from the line before.
  static SsaStyle FindInHeader(TextView name, TextView header);

  /// FindInHeader for each of StyleNamesInHeader, in one pass over the header.
  static std::vector<SsaStyle> AllInHeader(TextView header);

  WideString Name;
  WideString FontName;  ///< in lower case when it was read from a header
  std::int32_t FontSize;
  bool Italic = false;
  bool Bold = false;
  bool Underline = false;
  Color PrimaryColor;
  Color SecondaryColor = Color::Yellow;
  Color TertiaryColor = Color::Empty;
  Color OutlineColor = Color::Black;
  Color BackColor = Color::Black;
  std::int32_t Shadow;
  std::int32_t Outline;
  WideString Alignment = u"2";
  std::int32_t MarginL = 10;
  std::int32_t MarginR = 10;
  std::int32_t MarginV = 10;
  WideString BorderStyle;  ///< "1" for an outline, "3" for an opaque box
  WideString SourceLine;   ///< the whole line that was read
  bool FoundInHeader = false;
};

}  // namespace mivo
