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

/// Whether both paths lead to one existing file, however they are spelt or linked.
bool IsSameFile(TextView path, TextView otherPath);

}  // namespace mivo
