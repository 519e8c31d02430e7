#pragma once

#include "core/subtitle_format.h"

namespace mivo {

/// The records of a .cap file follow a header of this size.
inline constexpr std::size_t kCapHeaderSize = 128;

/// No record begins in this many bytes at the end of a .cap file.
inline constexpr std::size_t kCapTailSize = 20;

/// What the binary formats with the extension ".cap" have in common. They are only read.
class CapFormat : public SubtitleFormat {
 public:
  TextView Extension() const override { return u".cap"; }
  bool CanWrite() const override { return false; }

  WideString Write(const Subtitle& /*subtitle*/, TextView /*title*/) override {
    return u"Not supported!";
  }

 protected:
  /// Whether the file has the extension, and a size that such a file can have.
  bool HasNameAndSize(const InputFile& input, std::size_t minSize) const {
    constexpr std::size_t kMaxSize = 1'023'999;
    return input.Bytes().size() >= minSize && input.Bytes().size() <= kMaxSize &&
           Utility::EndsWithText(input.FileName(), Extension(), Utility::Case::Ignored);
  }
};

}  // namespace mivo
