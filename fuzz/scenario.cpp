/*
 * Turns the leading bytes of a fuzzer's input into conversion choices and leaves the rest as
 * content. Each choice has a byte of its own, reduced by a modulo to a table entry or used as
 * flags, so every byte value is valid. Make builds such an input, with zeros for all but the
 * extension and the target. Reordering the choices or a table changes what stored inputs mean.
 */
#include "scenario.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace mivo::fuzz {
namespace {

// The positions of the choice bytes. kChoiceCount is 8, so the content begins at byte 8.
enum Choice { kExtension, kTarget, kRate, kCodePage, kFlags, kNumber, kText, kTime, kChoiceCount };

// Every extension that some format's detection looks at, and one that none does.
constexpr std::string_view kExtensions[] = {".txt", ".xml", ".itt", ".dfxp", ".stl", ".cap"};
constexpr double kRates[] = {29.97, 23.976, 24,           25,      30, 50,  59.94,    15.152,
                             0.001, 1e9,    DBL_TRUE_MIN, DBL_MAX, 0,  -25, INFINITY, NAN};
// Zero fills four of the eight places, so half of all byte values name no code page.
constexpr std::uint32_t kCodePages[] = {0, 0, 0, 0, 1252, 1255, 932, 65001};
constexpr std::int64_t kNumbers[] = {0,         1,         -1,        -2,       90000,
                                     INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
constexpr double kTimes[] = {0, 999.5, -1500, 86'399'999, 4e9, 9.3e18, -9.3e18, DBL_MAX};
// The last text is a single zero character. It needs its length spelled out, since a bare literal
// would end at that zero.
constexpr TextView kTexts[] = {u"border",
                               u"24 1",
                               u"24000 1001",
                               u"1 0",
                               u"1e999 1e-999",
                               u"-5",
                               u"99999999999999999999",
                               u"a < b & \"c\" ]]> --> {0} %s",
                               u"\r\n\x01\xFFFF\xD800",
                               {u"\0", 1}};

template <typename Value, std::size_t kCount>
Value Pick(const Value (&values)[kCount], std::uint8_t choice) {
  return values[choice % kCount];
}

void SetNumbers(MIVOSettings& settings, std::int64_t number) {
  settings.FrameOffset = settings.FirstCaptionMs = number;
  // The cast comes before the multiplication, so INT64_MAX * 1.5 is worked out in floating point
  // and can't overflow an integer.
  settings.FontSize = settings.DCinemaZPosition = static_cast<double>(number) * 1.5;
  // These members are narrower, so the number is clamped first: INT64_MAX arrives as INT32_MAX.
  for (std::int32_t* member :
       {&settings.Outline, &settings.Shadow, &settings.DCinemaFontSize, &settings.DCinemaVPosition,
        &settings.DCinemaFadeUpTime, &settings.DCinemaFadeDownTime, &settings.FcpFontSize,
        &settings.TargetStartFrame}) {
    *member = static_cast<std::int32_t>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
  }
}

void SetTexts(MIVOSettings& settings, TextView text) {
  for (WideString* member :
       {&settings.FontName, &settings.DCinemaSubtitleId, &settings.DCinemaContentTitle,
        &settings.DCinemaReelNumber, &settings.DCinemaIssueDate, &settings.DCinemaLanguage,
        &settings.DCinemaEditRate, &settings.DCinemaStartTime, &settings.DCinemaFontId,
        &settings.DCinemaLoadFontUri, &settings.DCinemaEffect, &settings.FcpFontName}) {
    *member = text;
  }
}

}  // namespace

std::string Scenario::Make(std::string_view content, std::string_view extension,
                           std::size_t target) {
  std::string input(kChoiceCount, '\0');
  const auto known = std::ranges::find(kExtensions, extension) - std::begin(kExtensions);
  // An unlisted extension is found at the end, position 6, and 6 % 6 = 0 makes it ".txt".
  input[kExtension] = static_cast<char>(known % std::size(kExtensions));
  // The target has one byte, so positions up to 255 come back from Target unchanged, given the
  // same registry.
  input[kTarget] = static_cast<char>(target);
  return input.append(content);
}

std::string_view Scenario::Extension() const { return Pick(kExtensions, input_[kExtension]); }

std::size_t Scenario::Target(std::size_t formatCount) const {
  // The count must not be 0, as it is the divisor.
  return input_[kTarget] % formatCount;
}

MIVOSettings Scenario::Settings() const {
  MIVOSettings settings;
  settings.FrameRate = Pick(kRates, input_[kRate]);
  settings.InputCodePage = Pick(kCodePages, input_[kCodePage]);
  const std::uint8_t flags = input_[kFlags];
  settings.DropFrame = (flags & 1) != 0;
  settings.OpaqueBox = (flags & 2) != 0;
  settings.SccHeaderTimecodeTag = (flags & 4) != 0;
  settings.StartAtZero = (flags & 8) != 0;
  // The top three bits choose among the first eight texts. Flags of 0x50 have bit 16 set and give
  // 0x50 >> 5 = 2, "24000 1001".
  if ((flags & 16) != 0) settings.DCinemaTimeCodeRate = Pick(kTexts, flags >> 5);
  // A byte of 0 leaves the defaults alone, whereas 9 picks entry 9 % 9 = 0 and sets the members to
  // 0 outright.
  if (input_[kNumber] != 0) SetNumbers(settings, Pick(kNumbers, input_[kNumber]));
  if (input_[kText] != 0) SetTexts(settings, Pick(kTexts, input_[kText]));
  return settings;
}

double Scenario::Time() const { return Pick(kTimes, input_[kTime]); }

// The view points into the input itself, so the input must outlive it.
std::string_view Scenario::Content() const { return input_.Sub(kChoiceCount).Chars(); }

}  // namespace mivo::fuzz
