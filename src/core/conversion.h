#pragma once

#include <mivo/conversion.h>

#include "core/subtitle_format.h"

namespace mivo {

/// The format with that name, blanks and letter case aside; null when there is none.
SubtitleFormat* FindFormat(TextView formatName, const FormatList& formats);

/// The same, for a format that can be written.
SubtitleFormat* FindWritableFormat(TextView formatName, const FormatList& formats);

/// Readies the cues' times, markup and line breaks for the format, and gives what it writes:
/// nothing when there are no cues, or when it can hold none of them.
WideString ConvertSubtitleToText(SubtitleFormat& format, Subtitle& subtitle, double frameRate);

/// The bytes of the file, given what the format wrote.
std::string FileBytes(const SubtitleFormat& format, TextView text);

/// One whole conversion, as mivoConvertCC describes it, among the formats of `createFormats`.
ConversionResult ConvertFile(TextView inputPath, TextView formatName, TextView outputPath,
                             const MIVOSettings* settings, FormatList createFormats()) noexcept;

}  // namespace mivo
