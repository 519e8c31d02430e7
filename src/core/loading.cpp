#include "core/current_settings.h"
#include "core/frame_time.h"
#include "core/line_decoding.h"
#include "core/subtitle.h"
#include "core/subtitle_format.h"
#include "platform/diagnostics.h"
#include "platform/files.h"

namespace mivo {
namespace {

void ApplyOffsets(Subtitle& subtitle, const MIVOSettings& settings) {
  constexpr int kUnset = -1;
  if (settings.StartAtZero && !subtitle.Paragraphs.empty()) {
    subtitle.ShiftAllTimes(-subtitle.Paragraphs.front().StartTime.WholeMs());
  }
  if (settings.TargetStartFrame == kUnset) {
    subtitle.ShiftAllTimes(FramesToNearestMs(settings.FrameOffset, settings.FrameRate));
    return;
  }
  if (settings.FirstCaptionMs != kUnset) {
    subtitle.ShiftAllTimes(-std::max(settings.FirstCaptionMs, -INT64_MAX));
  }
  const auto targetFrame = static_cast<std::uint32_t>(settings.TargetStartFrame);
  subtitle.ShiftAllTimes(FramesToNearestMs(targetFrame, settings.FrameRate));
}

}  // namespace

SubtitleFormat* Subtitle::LoadSubtitle(TextView path, const FormatList& formats) {
  *this = Subtitle();
  SourcePath = path;
  std::optional<std::string> bytes = krOSReadFile(path);
  if (!bytes) {
    PrintMessage("Subtitle: LoadSubtitle: Couldn't open subtitle file");
    return nullptr;
  }
  std::optional<WideString> text = DecodeLines(*bytes, CurrentSettings().InputCodePage);
  if (!text) return nullptr;

  const InputFile input(path, std::move(*bytes), std::move(*text));
  const auto loaded = [this](SubtitleFormat& format) {
    LoadedFormat = &format;
    LoadedAsFrames = TimesFromFrames(CurrentSettings().FrameRate);
    ApplyOffsets(*this, CurrentSettings());
    return &format;
  };
  for (const auto& format : formats) {
    if (format->TryLoad(*this, input)) return loaded(*format);
  }
  // A damaged file that bears a format's own mark keeps the cues that are whole. This is looked
  // at only once every format has turned the file down, so it costs nothing for any other file.
  for (const auto& format : formats) {
    if (format->TryLoadMarked(*this, input)) return loaded(*format);
  }
  return nullptr;
}

}  // namespace mivo
