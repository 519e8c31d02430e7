#pragma once

#include "platform/byte_view.h"
#include "platform/wide_text.h"

namespace mivo {

/// The General Subtitle Information block that opens an EBU STL file. The fields have the names
/// that EBU Tech 3264 gives them, and one unit for each byte.
struct EbuGsiBlock {
  static constexpr std::size_t kSize = 1024;

  /// The block as the file holds it, each field padded with blanks.
  WideString ToBlockText() const;

  /// The number of rows that MNR states; 23 when it is no number.
  int RowCount() const;

  /// The frames a second that DFC states, in whole numbers; 30 when it states none.
  int FrameRateFromDiskFormatCode() const;

  bool IsTeletext() const { return DSC != u"0"; }

  WideString CPN = u"437";       ///< code page number
  WideString DFC = u"STL25.01";  ///< disk format code
  WideString DSC = u"0";         ///< display standard code
  WideString CCT = u"00";        ///< character code table
  WideString LC = u"0A";         ///< language code
  WideString OPT = u"No Title";  ///< original programme title
  WideString OET;                ///< original episode title
  WideString TPT;                ///< translated programme title
  WideString TET;                ///< translated episode title
  WideString TN;                 ///< translator's name
  WideString TCD;                ///< translator's contact details
  WideString SLR = u"0";         ///< subtitle list reference code
  WideString CD = u"101021";     ///< creation date, YYMMDD
  WideString RD = u"101021";     ///< revision date, YYMMDD
  WideString RN = u"01";         ///< revision number
  WideString TNB = u"00725";     ///< total number of TTI blocks
  WideString TNS = u"00725";     ///< total number of subtitles
  WideString TNG = u"001";       ///< total number of subtitle groups
  WideString MNC = u"40";        ///< maximum number of characters in a row
  WideString MNR = u"23";        ///< maximum number of rows
  WideString TCS = u"1";         ///< time code status
  WideString TCP = u"00000000";  ///< time code of the start of the programme, HHMMSSFF
  WideString TCF = u"00000001";  ///< time code of the first cue, HHMMSSFF
  WideString TND = u"1";         ///< total number of disks
  WideString DSN = u"1";         ///< disk sequence number
  WideString CO = u"USA";        ///< country of origin
  WideString PUB;                ///< publisher
  WideString EN;                 ///< editor's name
  WideString ECD;                ///< editor's contact details
  WideString Spare;
  WideString UDA;  ///< user-defined area
};

/// The block that the bytes begin with. A field ends at a zero byte. Those that describe one
/// edition of a file (TCF, TND, DSN, PUB, EN and ECD) keep their defaults.
EbuGsiBlock ReadGsiBlock(ByteView bytes);

/// Whether the bytes begin like a block, with a known disk format code in its place.
bool HasDiskFormatCode(ByteView bytes);

}  // namespace mivo
