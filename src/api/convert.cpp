/*
 * Two overloads of one export: the UTF-16 one passes its arguments to ConvertFile with CreateAll
 * as the maker of formats, and the std::wstring one converts its three texts first.
 */
#include <mivo/conversion.h>

#include "core/conversion.h"
#include "platform/unicode.h"

std::uint32_t mivoConvertCC(const mivo::WideString& inputPath, const mivo::WideString& formatName,
                            const mivo::WideString& outputPath, const MIVOSettings* settings) {
  return mivo::ConvertFile(inputPath, formatName, outputPath, settings,
                           mivo::SubtitleFormat::CreateAll);
}

std::uint32_t mivoConvertCC(const std::wstring& inputPath, const std::wstring& formatName,
                            const std::wstring& outputPath, const MIVOSettings* settings) try {
  return mivoConvertCC(mivo::FromUtf32(inputPath), mivo::FromUtf32(formatName),
                       mivo::FromUtf32(outputPath), settings);
} catch (...) {
  // Only converting the texts can throw here, as ConvertFile is noexcept, so no input has been
  // loaded yet.
  return mivo::kNotLoaded;
}
