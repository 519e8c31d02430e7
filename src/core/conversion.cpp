#include "core/conversion.h"

#include <algorithm>
#include <vector>

#include "core/current_settings.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "util/file_names.h"
#include "util/line_breaks.h"
#include "util/markup.h"
#include "util/text.h"

namespace mivo {
namespace {

WideString WithoutSpaces(TextView name) { return Utility::ReplaceAllCopy(name, u" ", u""); }

// A cue that rounds onto the next one's first frame gives way to it.
void SetFrameNumbers(std::vector<Paragraph>& cues, double frameRate) {
  for (Paragraph& cue : cues) cue.FramesFromTimes(frameRate);
  for (std::size_t i = 1; i < cues.size(); ++i) {
    const std::int64_t overlap = std::int64_t{cues[i - 1].FrameEnd} - cues[i].FrameStart;
    if (overlap == 0 || overlap == 1) cues[i - 1].FrameEnd = cues[i].FrameStart - 1;
  }
}

// Leaves out the cues for which `drop` holds, and numbers the rest on from the first one's number.
// False when cues were there and none is left.
template <typename Predicate>
bool LeaveOut(Subtitle& subtitle, Predicate drop) {
  std::vector<Paragraph>& cues = subtitle.Paragraphs;
  if (cues.empty()) return true;
  const std::int32_t firstNumber = cues.front().Number;
  if (std::erase_if(cues, drop) > 0) subtitle.NumberFrom(firstNumber);
  return !cues.empty();
}

// A start before zero becomes zero, and a cue that ends at zero or before is left out, as any cue
// is that the format cannot hold. False when no cue is left.
bool LeaveNoTimeBeforeZero(Subtitle& subtitle) {
  const auto endsByZero = [](const Paragraph& cue) { return cue.EndTime.Milliseconds <= 0; };
  if (!LeaveOut(subtitle, endsByZero)) return false;
  for (Paragraph& cue : subtitle.Paragraphs) {
    cue.StartTime = {std::max(cue.StartTime.Milliseconds, 0.0)};
  }
  return true;
}

// A cue that ends before it starts shows nothing in any player, and no format can state it. One
// that ends as it starts stays: it marks a moment.
bool LeaveOutCuesThatEndBeforeTheyStart(Subtitle& subtitle) {
  return LeaveOut(subtitle, [](const Paragraph& cue) {
    return cue.EndTime.Milliseconds < cue.StartTime.Milliseconds;
  });
}

// A cue that shows no text would be written as an empty one, which many readers of SubRip take for
// the end of the file.
bool LeaveOutCuesWithoutText(Subtitle& subtitle) {
  return LeaveOut(subtitle, [](const Paragraph& cue) { return Utility::ShowsNoText(cue.Text); });
}

// An earlier file, the input among them, is never emptied for want of output.
ConversionResult StoreNothing(TextView path) {
  return CreateFileIfMissing(path) ? kNoOutput : kNotStored;
}

// The output goes where the named format puts it, whether or not there is any.
ConversionResult Store(Subtitle& subtitle, SubtitleFormat* format, TextView outputPath) {
  if (outputPath.empty()) return kNotStored;
  if (format == nullptr) return StoreNothing(outputPath);
  const WideString path = Utility::SwapExtension(outputPath, format->Extension());
  if (!format->CanWrite()) return StoreNothing(path);
  const WideString text = ConvertSubtitleToText(*format, subtitle, CurrentSettings().FrameRate);
  if (text.empty()) return StoreNothing(path);
  return StoreFile(path, FileBytes(*format, text)) ? kConverted : kNotStored;
}

}  // namespace

SubtitleFormat* FindFormat(TextView formatName, const FormatList& formats) {
  const WideString wanted = WithoutSpaces(formatName);
  for (const auto& format : formats) {
    if (Utility::EqualsNoCase(WithoutSpaces(format->Name()), wanted)) return format.get();
  }
  return nullptr;
}

SubtitleFormat* FindWritableFormat(TextView formatName, const FormatList& formats) {
  SubtitleFormat* format = FindFormat(formatName, formats);
  return format != nullptr && format->CanWrite() ? format : nullptr;
}

WideString ConvertSubtitleToText(SubtitleFormat& format, Subtitle& subtitle, double frameRate) {
  // A file of which no cue could be read gives as little to write as one whose cues are all left
  // out, whatever a format would make of an empty subtitle.
  if (subtitle.Paragraphs.empty()) return {};
  if (format.UsesTimeCodes() && subtitle.LoadedAsFrames) subtitle.TimesFromFrames(frameRate);
  if (!LeaveOutCuesThatEndBeforeTheyStart(subtitle)) return {};
  if (!format.HoldsNegativeTimes() && !LeaveNoTimeBeforeZero(subtitle)) return {};
  if (!format.UsesTimeCodes() && !subtitle.LoadedAsFrames) {
    SetFrameNumbers(subtitle.Paragraphs, frameRate);
  }
  // A reader keeps what only its own format can show, for a writer of that format.
  if (subtitle.LoadedFormat != nullptr && subtitle.LoadedFormat->Name() != format.Name()) {
    subtitle.LoadedFormat->StripNativeMarkup(subtitle);
  }
  if (!LeaveOutCuesWithoutText(subtitle)) return {};
  for (Paragraph& cue : subtitle.Paragraphs) {
    Utility::NormalizeLineBreaks(cue.Text);
    Utility::HalveBlankLines(cue.Text);
    Utility::HalveBlankLines(cue.Text);
  }
  return format.Write(subtitle, Utility::BaseNameNoExtension(subtitle.SourcePath));
}

std::string FileBytes(const SubtitleFormat& format, TextView text) {
  return format.WritesBytes() ? wideToString(text) : krStr_wchar_to_UTF8(text);
}

ConversionResult ConvertFile(TextView inputPath, TextView formatName, TextView outputPath,
                             const MIVOSettings* settings, FormatList createFormats()) noexcept {
  ConversionResult result = kNotLoaded;
  try {
    ReleaseCurrentSettings();
    if (settings != nullptr) AssignGlobalSettings(*settings);
    const FormatList readers = createFormats();
    Subtitle subtitle;
    if (subtitle.LoadSubtitle(inputPath, readers) != nullptr) {
      result = kNotStored;
      // New objects, so that nothing a format saw while reading reaches its writer.
      const FormatList writers = createFormats();
      result = Store(subtitle, FindFormat(formatName, writers), outputPath);
    }
  } catch (...) {
    // The result already tells how far the conversion came.
  }
  ReleaseCurrentSettings();
  return result;
}

}  // namespace mivo
