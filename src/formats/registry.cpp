#include "core/subtitle_format.h"
#include "formats/text/sub_rip.h"
#include "formats/text/web_vtt.h"

namespace mivo {
namespace {

template <typename Format>
std::unique_ptr<SubtitleFormat> New() {
  return std::make_unique<Format>();
}

// The first format that claims a file gets it, and hosts see this order in the format list.
// clang-format off
constexpr std::unique_ptr<SubtitleFormat> (*kRegistry[])() = {
    New<SubRip>,
    New<WebVTT>,
    New<WebVTTWebVTT>,
};
// clang-format on

}  // namespace

FormatList SubtitleFormat::CreateAll() {
  FormatList formats;
  formats.reserve(std::size(kRegistry));
  for (const auto create : kRegistry) formats.push_back(create());
  return formats;
}

}  // namespace mivo
