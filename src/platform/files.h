#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/wide_text.h"

namespace mivo {

/// All the bytes of a regular file. Nothing when it cannot be opened or read to its end, or when
/// its size does not fit 32 bits.
std::optional<std::string> krOSReadFile(TextView path);

/// Makes `bytes` the content of the file at `path`, all or nothing: when the result is false, an
/// earlier file there is as it was. A symbolic link is followed and permissions are kept.
[[nodiscard]] bool StoreFile(TextView path, std::string_view bytes);

/// Makes an empty file at `path` where nothing stands; what stands there is left as it was. A
/// symbolic link is followed. False when the path then leads to no file, or to a folder.
[[nodiscard]] bool CreateFileIfMissing(TextView path);

}  // namespace mivo
