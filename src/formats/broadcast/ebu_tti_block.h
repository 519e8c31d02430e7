#pragma once

#include <cstdint>
#include <string_view>

#include "core/clock_time.h"
#include "platform/byte_view.h"

namespace mivo {

/// A Text and Timing Information block of an EBU STL file: one cue, or one part of a long one. The
/// fields have the names that EBU Tech 3264 gives them.
struct EbuTtiBlock {
  static constexpr std::size_t kSize = 128;
  static constexpr std::size_t kTextSize = 112;

  // An EBN below kFirstReserved says that more of the same cue follows. The numbers from there up
  // to kUserData are reserved.
  static constexpr std::uint8_t kFirstReserved = 0xF0;
  static constexpr std::uint8_t kUserData = 0xFE;
  static constexpr std::uint8_t kLastBlock = 0xFF;

  static constexpr std::uint8_t kComment = 1;  ///< a CF for text that is not to be shown

  enum class Justification : std::uint8_t { Left = 1, Centred, Right };

  std::uint16_t SN = 0;           ///< subtitle number
  std::uint8_t EBN = kLastBlock;  ///< extension block number
  TimeCode TCI;                   ///< time code in
  TimeCode TCO;                   ///< time code out
  std::uint8_t VP = 0;            ///< vertical position
  Justification JC = Justification::Centred;
  std::uint8_t CF = 0;    ///< comment flag
  std::string_view Text;  ///< the bytes of the text field, without the filler after them

  /// Whether the text is part of a cue: neither a comment, nor user data, nor reserved.
  bool IsCueText() const { return CF != kComment && (EBN < kFirstReserved || EBN == kLastBlock); }
};

/// The block that the bytes begin with. Its text is a view of them.
EbuTtiBlock ReadTtiBlock(ByteView bytes, int frameRate);

/// Appends the block's 128 bytes, one a unit. It is in group 0 and not cumulative.
void EncodeTtiBlock(WideString& file, const EbuTtiBlock& block, int frameRate);

}  // namespace mivo
