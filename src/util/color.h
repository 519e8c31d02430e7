#pragma once

#include <cstdint>

#include "platform/wide_text.h"

namespace mivo {

/// A colour, and the notations that the formats have for it. Names ignore letter case.
struct Color {
  std::uint8_t A = 0;  ///< 0xFF is opaque
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  bool Valid = true;  ///< false only when FromHexText found no number; no part of equality

  static const Color Black, Blue, Cyan, Green, Red, Magenta, Yellow, White, Transparent;
  static const Color Empty;  ///< no colour was given

  constexpr bool Equals(Color other) const { return CopyChannels() == other.CopyChannels(); }
  friend constexpr bool operator==(Color a, Color b) { return a.Equals(b); }

  /// The packed form of the D-Cinema settings: A, R, G and B from the low byte up.
  constexpr std::uint32_t CopyChannels() const {
    return A | R << 8 | G << 16 | std::uint32_t{B} << 24;
  }

  static constexpr Color FromPacked(std::uint32_t packed) {
    return FromArgb(__builtin_bswap32(packed));
  }

  /// From 0xAARRGGBB.
  static constexpr Color FromArgb(std::uint32_t argb) {
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
  }

  /// From "#AARRGGBB", or from "#RRGGBB" with alpha 0. The first unit is skipped unseen.
  static Color FromHexText(TextView text);

  /// From a Sub Station Alpha field in lower case: "&hbbggrr", "&haabbggrr" or a decimal number.
  static Color FromSsaText(TextView text, Color fallback);

  // These three know only the nine named colours and give Empty for all else.
  static Color FromName(TextView text);
  static Color FromHexName(TextView text);  ///< a name, RRGGBB or AARRGGBB, with or without "#"
  static Color FromCssText(TextView text);  ///< a name, "#" form, "rgb(r,g,b)" or "rgba(r,g,b,a)"

  /// From a TTML 1.0 colour: "#rrggbb", "#rrggbbaa", "rgb(r,g,b)", "rgba(r,g,b,a)" or one of its
  /// names. Empty for anything else. "transparent" is Transparent.
  static Color FromTtmlText(TextView text);

  WideString ToSsaText() const;   ///< "&H00BBGGRR"
  WideString ToHashRgb() const;   ///< "#RRGGBB"
  WideString ToHashArgb() const;  ///< "#AARRGGBB" for a named colour, else empty
  TextView ToName() const;        ///< "Red" for a named colour, else empty
};

inline constexpr Color Color::Black = FromArgb(0xFF000000);
inline constexpr Color Color::Blue = FromArgb(0xFF0000FF);
inline constexpr Color Color::Cyan = FromArgb(0xFF00FFFF);
inline constexpr Color Color::Green = FromArgb(0xFF008000);
inline constexpr Color Color::Red = FromArgb(0xFFFF0000);
inline constexpr Color Color::Magenta = FromArgb(0xFFFF00FF);
inline constexpr Color Color::Yellow = FromArgb(0xFFFFFF00);
inline constexpr Color Color::White = FromArgb(0xFFFFFFFF);
inline constexpr Color Color::Transparent = FromArgb(0x0FFFFFFF);
inline constexpr Color Color::Empty = FromArgb(0);

}  // namespace mivo
