/*
 * Converts a GSI block between its 1024 bytes and a struct of texts. One table of members and
 * widths, in file order, drives both directions, so a field's offset is simply the sum of the
 * widths before it. The rate is looked up in the disk format code alone, both to recognise a file
 * and to time it.
 */
#include "formats/broadcast/ebu_gsi_block.h"

#include <optional>

#include "platform/numbers.h"
#include "platform/unicode.h"
#include "util/text.h"

namespace mivo {
namespace {

using Gsi = EbuGsiBlock;

struct Field {
  WideString Gsi::*Member;
  std::size_t Size;
  // A field that is not read still uses up its bytes, so the later ones stay in place.
  bool IsRead = true;
};

// In file order.
constexpr Field kFields[] = {
    {&Gsi::CPN, 3},         {&Gsi::DFC, 8},    {&Gsi::DSC, 1},         {&Gsi::CCT, 2},
    {&Gsi::LC, 2},          {&Gsi::OPT, 32},   {&Gsi::OET, 32},        {&Gsi::TPT, 32},
    {&Gsi::TET, 32},        {&Gsi::TN, 32},    {&Gsi::TCD, 32},        {&Gsi::SLR, 16},
    {&Gsi::CD, 6},          {&Gsi::RD, 6},     {&Gsi::RN, 2},          {&Gsi::TNB, 5},
    {&Gsi::TNS, 5},         {&Gsi::TNG, 3},    {&Gsi::MNC, 2},         {&Gsi::MNR, 2},
    {&Gsi::TCS, 1},         {&Gsi::TCP, 8},    {&Gsi::TCF, 8, false},  {&Gsi::TND, 1, false},
    {&Gsi::DSN, 1, false},  {&Gsi::CO, 3},     {&Gsi::PUB, 32, false}, {&Gsi::EN, 32, false},
    {&Gsi::ECD, 32, false}, {&Gsi::Spare, 75}, {&Gsi::UDA, 576}};

constexpr int kFrameRates[] = {23, 24, 25, 29, 30, 35, 48, 50, 60};

// A disk format code is "STL", the two digits of the rate, and a version that does not matter.
std::optional<int> StatedRate(TextView code) {
  if (!code.starts_with(u"STL")) return std::nullopt;
  // The prefix guarantees that position 3 exists. "STL25.01" gives 25; "STL99.01" gives nothing,
  // as 99 is not listed.
  const int rate = wideToInt(code.substr(3, 2));
  return std::ranges::count(kFrameRates, rate) != 0 ? std::optional(rate) : std::nullopt;
}

}  // namespace

WideString EbuGsiBlock::ToBlockText() const {
  WideString block;
  for (const Field& field : kFields) {
    const std::size_t end = block.size() + field.Size;
    block += this->*field.Member;
    // Pads or cuts: "0" in SLR gains 15 blanks, and a title of 40 units loses its last 8.
    block.resize(end, u' ');
  }
  return block;
}

int EbuGsiBlock::RowCount() const { return Utility::IsAllDigits(MNR) ? wideToInt(MNR) : 23; }

int EbuGsiBlock::FrameRateFromDiskFormatCode() const { return StatedRate(DFC).value_or(30); }

EbuGsiBlock ReadGsiBlock(ByteView bytes) {
  EbuGsiBlock gsi;
  for (const Field& field : kFields) {
    if (field.IsRead) gsi.*field.Member = stringToWide(TextField(bytes.Sub(0, field.Size)));
    bytes = bytes.Sub(field.Size);
  }
  return gsi;
}

// Looks at bytes 3 to 10, so CPN and DFC must stay the table's first two rows.
bool HasDiskFormatCode(ByteView bytes) {
  return StatedRate(stringToWide(bytes.Sub(kFields[0].Size, kFields[1].Size).Chars())).has_value();
}

}  // namespace mivo
