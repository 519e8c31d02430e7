// The smallest real host: `convert INPUT FORMAT OUTPUT`. Without arguments it lists the formats.

#include <mivo/mivo.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kUsageError = 64;

void ListFormats() {
  // mivoOutputTypes takes both pointers by reference and sets them. The arrays and their texts
  // then belong to this function until mivoFreeOutputTypes, which needs the same count.
  wchar_t** names = nullptr;
  wchar_t** extensions = nullptr;
  const auto count = static_cast<int>(mivoOutputTypes(names, extensions));
  for (int i = 0; i < count; ++i) std::printf("%-24ls%ls\n", names[i], extensions[i]);
  mivoFreeOutputTypes(names, extensions, count);
}

// Called only for results other than kConverted, so the default stands for kNotStored.
const char* Meaning(std::uint32_t result) {
  switch (result) {
    case mivo::kNoOutput:
      return "no writable format has that name, or the format cannot hold these cues";
    case mivo::kNotLoaded:
      return "the input could not be read, or is in no known format";
    default:
      return "the output could not be stored";
  }
}

// The conversion to UTF-16 throws filesystem_error for bytes that it can't decode. The handler of
// main turns that into a usage error.
mivo::WideString Wide(const char* utf8) { return std::filesystem::path(utf8).u16string(); }

}  // namespace

int main(int argc, char** argv) try {
  if (argc == 1) {
    ListFormats();
    return 0;
  }
  if (argc != 4) {
    std::fputs("usage: convert [INPUT FORMAT OUTPUT]\n", stderr);
    return kUsageError;
  }
  const std::uint32_t result = mivoConvertCC(Wide(argv[1]), Wide(argv[2]), Wide(argv[3]));
  if (result != mivo::kConverted) std::fprintf(stderr, "result %u: %s\n", result, Meaning(result));
  // The exit status is the result itself, 0 to 3, and so stays distinct from kUsageError.
  return static_cast<int>(result);
} catch (const std::filesystem::filesystem_error&) {
  std::fputs("the arguments must be UTF-8\n", stderr);
  return kUsageError;
}
