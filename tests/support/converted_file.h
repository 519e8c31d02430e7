#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo::test {

/// The bytes of the file that mivoConvertCC stores when it converts a file of these bytes into
/// the named format, with the default settings; nothing when the result is not kConverted.
std::optional<std::string> ConvertedFile(std::string_view bytes, TextView formatName);

}  // namespace mivo::test
