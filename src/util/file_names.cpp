/*
 * Cuts names out of path strings as views; both public functions drop the extension through
 * WithoutExtension.
 */
#include "util/file_names.h"

#include "util/text.h"

namespace mivo::Utility {
namespace {

TextView WithoutExtension(TextView path) {
  // Stopping at separators too keeps a folder's dot out: "a.b/c" has no extension.
  const std::size_t last = path.find_last_of(u"./\\");
  return HasAt(path, last, u'.') ? path.substr(0, last) : path;
}

}  // namespace

TextView BaseNameNoExtension(TextView path) {
  const std::size_t separator = path.find_last_of(u"/\\");
  return WithoutExtension(separator == kNotFound ? path : path.substr(separator + 1));
}

WideString SwapExtension(TextView path, TextView extension) {
  return Concat(WithoutExtension(path), extension);
}

}  // namespace mivo::Utility
