#pragma once

#include <mivo/export.h>
#include <mivo/settings.h>
#include <mivo/wide_string.h>

#include <cstdint>
#include <string>

namespace mivo {

/// The results of mivoConvertCC.
enum ConversionResult : std::uint32_t {
  /// The output is stored.
  kConverted = 0,
  /// The input was loaded, but the format that took it read no cue of it, no writable format has
  /// that name, or the format cannot hold these cues. Where no file stands, an empty one is made:
  /// at the output path with the extension of the format named, or at the output path as given
  /// when no format has that name. An earlier file is left as it was.
  kNoOutput = 1,
  /// The input could not be read, or is in no known format: no format takes it, and no cue can be
  /// read of it by a format whose marks it bears (see mivoConvertCC). No file is created.
  kNotLoaded = 2,
  /// The output path is empty, or the output could not be made or stored. An earlier file at its
  /// path is unchanged.
  kNotStored = 3,
};

}  // namespace mivo

/// Converts a caption or subtitle file, whose format is found from its content.
///
/// `formatName` is one of the names that mivoOutputTypes lists; blanks and letter case do not
/// matter. The output goes to `outputPath` with its extension replaced by the format's, as UTF-8
/// without a byte-order mark (EBU STL is binary). It appears whole or not at all, which takes the
/// right to create files in its folder. `settings` may be null for the defaults, and is only read.
///
/// The formats are asked in the order of mivoOutputTypes, and the first that takes the file reads
/// it. A file that none takes but that bears the marks of SubRip (a time line
/// "00:00:00,000 --> 00:00:00,000", in a file that does not begin as WebVTT), Sub Station Alpha
/// (an "[Events]" section with its "Format:" line) or WebVTT (a first line that begins with
/// "WEBVTT") is read by that format for the cues that are whole, however many others are broken.
///
/// A cue that ends before it starts is left out, in every format; one that ends as it starts stays.
/// Only Sub Station Alpha states times before zero. Every other format starts such a cue at zero,
/// and leaves out a cue that ends at zero or before, as it does a cue that it cannot hold.
///
/// A cue that shows no text, only blanks, line breaks, empty tags or a position tag such as
/// "{\an8}", is left out in every format, and the cues after it are numbered on. Braces without a
/// backslash, as in "{sighs}", are text. Where no cue is left, the result is kNoOutput.
///
/// One thing outlasts a call: "Timed Text 1.0", iTunes, SMPTE-TT and Netflix output states its
/// times in the form (frames, seconds, ticks) of the last TTML file that the process read, offsets
/// to the millisecond; at first, in frames.
///
/// Returns a mivo::ConversionResult. Never throws. An input that cannot be opened is also
/// reported on standard output.
MIVO_API std::uint32_t mivoConvertCC(const mivo::WideString& inputPath,
                                     const mivo::WideString& formatName,
                                     const mivo::WideString& outputPath,
                                     const MIVOSettings* settings = nullptr);

/// The same, for the platform's wide strings.
MIVO_API std::uint32_t mivoConvertCC(const std::wstring& inputPath, const std::wstring& formatName,
                                     const std::wstring& outputPath,
                                     const MIVOSettings* settings = nullptr);

/// Lists all formats in the order of detection, those that are only read included. `names` and
/// `extensions` each receive an array of zero-terminated texts, such as "SubRip" and ".srt", which
/// the caller releases with mivoFreeOutputTypes.
///
/// Returns the number of formats; 0, with both pointers null, when memory is exhausted.
MIVO_API std::uint32_t mivoOutputTypes(wchar_t**& names, wchar_t**& extensions);
MIVO_API std::uint32_t mivoOutputTypes(std::uint16_t**& names, std::uint16_t**& extensions);

/// Releases both arrays of mivoOutputTypes and the first `count` texts of each. The two pointers
/// keep their values, which are no longer valid. Returns 0.
MIVO_API std::uint32_t mivoFreeOutputTypes(wchar_t** names, wchar_t** extensions,
                                           std::int32_t count);
MIVO_API std::uint32_t mivoFreeOutputTypes(std::uint16_t** names, std::uint16_t** extensions,
                                           std::int32_t count);
