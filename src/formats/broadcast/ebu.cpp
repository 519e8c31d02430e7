/*
 * Reads and writes files made of one GSI block and a run of equal-sized TTI blocks. Parse joins
 * the blocks of each cue before it decodes their text, and keeps the GSI block in HeaderText.
 * Write takes that block back, or a default one, and it decides the character table, rows and
 * frame rate for the whole file. The TTI blocks are encoded first, because the GSI block states
 * their number; it then replaces the blanks held for it at the front.
 */
#include "formats/broadcast/ebu.h"

#include "core/frame_time.h"
#include "formats/broadcast/ebu_gsi_block.h"
#include "formats/broadcast/ebu_text_field.h"
#include "formats/broadcast/ebu_tti_block.h"
#include "platform/local_time.h"
#include "platform/unicode.h"
#include "util/misread_text.h"
#include "util/position_tag.h"
#include "util/text.h"

namespace mivo {
namespace {

using namespace Utility;
using Justification = EbuTtiBlock::Justification;

constexpr std::size_t kMaxCues = 0x10000;   // SN has two bytes
constexpr std::size_t kMaxBlocks = 99'999;  // TNB has five digits
constexpr std::size_t kMaxFileSize = EbuGsiBlock::kSize + kMaxBlocks * EbuTtiBlock::kSize;

// On 23 rows, a VP up to 2 is the top, 3 to 12 the middle and 13 or more the bottom. A
// justification that is neither left nor right counts as centred.
PositionTag PositionOf(const EbuTtiBlock& block, int rows) {
  using enum PositionTag::Row;
  using enum PositionTag::Column;
  return {block.VP < 3               ? kTop
          : block.VP <= rows / 2 + 1 ? kMiddle
                                     : kBottom,
          block.JC == Justification::Left    ? kLeft
          : block.JC == Justification::Right ? kRight
                                             : kCenter};
}

void SetPosition(EbuTtiBlock& block, TextView text, int rows) {
  const PositionTag position = PositionTag::Of(text);
  // Each line takes two rows, so two lines at the bottom of 23 rows start at 23 - 1 - 2 = 20.
  const auto bottomRow = rows - 1 - 2 * static_cast<std::int64_t>(CountSubstring(text, CrLf));
  const std::int64_t rowAt[] = {std::max<std::int64_t>(bottomRow, 0), rows / 2, 1};
  // The order of rowAt must match the numbers of PositionTag's rows: bottom, middle, top.
  block.VP = static_cast<std::uint8_t>(rowAt[position.Vertical]);
  // The two enums are tied by number here, so a change to the order of either moves cues sideways.
  block.JC = static_cast<Justification>(position.Horizontal + 1);
}

WideString WithoutPositionTag(WideString text) {
  constexpr std::size_t kLongestTag = 10;
  // The brace must close within the first ten units; otherwise the text is left whole, since it
  // may start with some longer tag.
  const std::size_t close = TextView(text).substr(0, kLongestTag).find(u'}');
  if (text.starts_with(u"{\\") && close != kNotFound) text.erase(0, close + 1);
  return text;
}

// The blocks of one cue. The first has its times, its position and its colour.
struct JoinedBlocks {
  // Its own Text is just the first block's part; the member below has the text of them all.
  EbuTtiBlock First;
  std::string Text;
};

// A cue's blocks have its number, and the last of them says so. A cue whose last block is missing
// ends where another number begins.
std::vector<JoinedBlocks> ReadTtiBlocks(ByteView file, int frameRate) {
  std::vector<JoinedBlocks> cues;
  bool continues = false;
  for (std::size_t at = EbuGsiBlock::kSize; file.Has(at, EbuTtiBlock::kSize);
       at += EbuTtiBlock::kSize) {
    const EbuTtiBlock block = ReadTtiBlock(file.Sub(at), frameRate);
    // A skipped block leaves `continues` alone, so one that stands between two blocks of a cue
    // does not split it.
    if (!block.IsCueText()) continue;
    // The first block finds `continues` false, so back() is never asked of an empty list. Two cues
    // in a row with the same SN stay apart if the first had its last block.
    if (!continues || block.SN != cues.back().First.SN) cues.push_back({block, {}});
    cues.back().Text += block.Text;
    continues = block.EBN != EbuTtiBlock::kLastBlock;
  }
  return cues;
}

// The block of the STL file that the subtitle came from, if it has one of the usual rates.
EbuGsiBlock GsiBlockFor(TextView header) {
  constexpr int kKeptRates[] = {24, 25, 29, 30};
  // HeaderText may come from another format, so it must be long enough and have a disk format code
  // before it is read as a GSI block.
  if (header.size() < EbuGsiBlock::kSize) return {};
  // The header has one unit for each byte, as Parse stored it.
  const std::string bytes = wideToString(header.substr(0, EbuGsiBlock::kSize));
  if (!HasDiskFormatCode(ByteView(bytes))) return {};
  const EbuGsiBlock gsi = ReadGsiBlock(ByteView(bytes));
  return std::ranges::count(kKeptRates, gsi.FrameRateFromDiskFormatCode()) != 0 ? gsi
                                                                                : EbuGsiBlock();
}

int RowsToWriteOn(const EbuGsiBlock& gsi) {
  if (gsi.DSC == u"1" || gsi.DSC == u"2") return 23;  // a teletext page, of level 1 or 2
  // On two rows, SetPosition would put a one-line cue on row 1 whether it belongs at the top,
  // middle or bottom, so such a file is laid out on 15.
  return gsi.DSC == u"0" && gsi.MNR == u"02" ? 15 : gsi.RowCount();
}

// The numbers 1, 2, 3 and 11 give "01020311".
WideString TwoDigitsEach(std::initializer_list<std::int64_t> numbers) {
  WideString text;
  for (const std::int64_t number : numbers) AppendInt(text, number, 2);
  return text;
}

void DescribeFile(EbuGsiBlock& gsi, const std::vector<Paragraph>& cues, std::size_t blockCount) {
  gsi.TNS = intToWStr(std::ssize(cues), 5);
  gsi.TNB = intToWStr(static_cast<std::int64_t>(blockCount), 5);
  const LocalTime today = LocalTime::Now();
  gsi.CD = gsi.RD = TwoDigitsEach({today.Year % 100, today.Month, today.Day});
  if (cues.empty()) return;
  const ClockTime first = ToFrameLabel(cues.front().StartTime, gsi.FrameRateFromDiskFormatCode());
  // Hours beyond 99 do not fit the two digits, so TCF keeps the value it had.
  if (first.Hours > 99) return;
  gsi.TCF = TwoDigitsEach({first.Hours, first.Minutes, first.Seconds, first.Fraction});
}

// Appends as many blocks as the text needs. False when they cannot be numbered.
bool AppendBlocks(WideString& file, EbuTtiBlock block, std::string_view text,
                  const EbuCharacterTable& table, int frameRate) {
  // Runs only while more than one block's worth is left, so an empty text still gets its one
  // block, the last.
  for (block.EBN = 0; text.size() > EbuTtiBlock::kTextSize; ++block.EBN) {
    if (block.EBN == EbuTtiBlock::kFirstReserved) return false;
    block.Text = text.substr(0, EbuTtiBlock::kTextSize);
    // An accent byte must not be parted from its letter, so it moves to the next block. That is
    // why the text advances by the block's real size.
    if (table.IsDiacritic(block.Text.back())) block.Text.remove_suffix(1);
    EncodeTtiBlock(file, block, frameRate);
    text.remove_prefix(block.Text.size());
  }
  block.EBN = EbuTtiBlock::kLastBlock;
  block.Text = text;
  EncodeTtiBlock(file, block, frameRate);
  return true;
}

}  // namespace

bool Ebu::Detect(const InputFile& input) {
  const ByteView file = input.Bytes();
  // The size is checked first, so that the GSI block and one TTI block are there to be read. The
  // code in the header must then be backed by a numeric CPN or by the file name.
  return file.Has(EbuGsiBlock::kSize, EbuTtiBlock::kSize) && file.size() <= kMaxFileSize &&
         HasDiskFormatCode(file) &&
         (IsAllDigits(ReadGsiBlock(file).CPN) ||
          EndsWithText(input.FileName(), u"stl", Case::Ignored));
}

void Ebu::Parse(Subtitle& subtitle, const InputFile& input) {
  const ByteView file = input.Bytes();
  subtitle.HeaderText = stringToWide(file.Sub(0, EbuGsiBlock::kSize).Chars());
  const EbuGsiBlock gsi = ReadGsiBlock(file);
  const EbuCharacterTable table(gsi.CCT);
  const int rows = gsi.RowCount();
  for (const auto& [first, bytes] : ReadTtiBlocks(file, gsi.FrameRateFromDiskFormatCode())) {
    // The blocks are decoded as one string, so a character or a style that crosses from one block
    // to the next is read whole.
    Paragraph& cue =
        subtitle.Paragraphs.emplace_back(first.TCI, first.TCO, DecodeTextField(bytes, table));
    cue.Text.insert(0, PositionOf(first, rows).ToText());
    // The colour comes from the first block alone.
    cue.FontColor = TextFieldColor(first.Text);
  }
  subtitle.NumberFrom(1);
}

WideString Ebu::Write(const Subtitle& subtitle, TextView /*title*/) {
  const std::vector<Paragraph>& cues = subtitle.Paragraphs;
  if (cues.size() > kMaxCues) return {};
  EbuGsiBlock gsi = GsiBlockFor(subtitle.HeaderText);
  const EbuCharacterTable table(gsi.CCT);
  const int rows = RowsToWriteOn(gsi);
  const int frameRate = gsi.FrameRateFromDiskFormatCode();

  WideString file(EbuGsiBlock::kSize, u' ');  // filled in once the blocks are counted
  file.reserve(EbuGsiBlock::kSize + cues.size() * EbuTtiBlock::kSize);
  EbuTtiBlock block;
  for (const Paragraph& cue : cues) {
    block.TCI = cue.StartTime;
    block.TCO = cue.EndTime;
    SetPosition(block, cue.Text, rows);
    // SetPosition has already taken the position from the tag, which would otherwise be written as
    // text.
    const std::string text = EncodeTextField(WithoutPositionTag(FoldLatin1Utf8Pairs(cue.Text)),
                                             table, gsi.IsTeletext(), cue.FontColor);
    // The blocks already appended are given up with the rest: an empty result says that the format
    // cannot hold the subtitle.
    if (!AppendBlocks(file, block, text, table, frameRate)) return {};
    ++block.SN;
  }
  // Blocks have one size, so the length of the file gives their number, which may exceed that of
  // the cues.
  const std::size_t blockCount = (file.size() - EbuGsiBlock::kSize) / EbuTtiBlock::kSize;
  if (blockCount > kMaxBlocks) return {};
  DescribeFile(gsi, cues, blockCount);
  file.replace(0, EbuGsiBlock::kSize, gsi.ToBlockText());
  return file;
}

}  // namespace mivo
