#include "formats/text/json.h"

#include <optional>

#include "formats/text/json_record.h"
#include "formats/text/json_text.h"
#include "util/misread_text.h"
#include "util/random_id.h"
#include "util/text.h"

namespace mivo {

struct JsonLayout {
  enum class Place { AtStart, Anywhere };
  enum class Ending { Time, Duration };

  TextView FirstKey;  ///< the start of the first key of the first record
  Place ArrayPlace;
  TextView StartKey;
  TextView EndKey;
  Ending EndValue;
  TextView TextKey;
  int DecimalShift;  ///< the power of ten that makes milliseconds of its numbers
};

namespace {

using namespace Utility;
using enum JsonLayout::Place;
using enum JsonLayout::Ending;

constexpr int kSeconds = 3;
constexpr int kMilliseconds = 0;

// clang-format off
constexpr JsonLayout kJson = {
    u"start", AtStart, u"start", u"end", Time, u"text", kSeconds};
constexpr JsonLayout kJsonType2 = {
    u"startMillis", AtStart, u"startMillis", u"endMillis", Time, u"text", kMilliseconds};
constexpr JsonLayout kJsonType3 = {
    u"duration", Anywhere, u"startTime", u"duration", Duration, u"content", kMilliseconds};
constexpr JsonLayout kJsonType4 = {
    u"hitType", Anywhere, u"startTime", u"endTime", Time, u"Text", kSeconds};
// clang-format on

TextView WithoutLeadIn(TextView text) { return TrimLeftCopy(StripByteOrderMark(text)); }

// Rules out nearly every other file without joining its lines.
bool MayHoldArray(const InputFile& input, const JsonLayout& layout) {
  if (layout.ArrayPlace == AtStart && !WithoutLeadIn(input.Text()).starts_with(u'[')) return false;
  return input.Contains("[") && input.Contains("{");
}

// Whether the text after a "[" begins the layout's first record. JSON allows white space
// between any two tokens.
bool OpensRecords(TextView afterBracket, const JsonLayout& layout) {
  TextView rest = TrimLeftCopy(afterBracket);
  if (!RemovePrefix(rest, u"{")) return false;
  rest = TrimLeftCopy(rest);
  return RemovePrefix(rest, u"\"") && rest.starts_with(layout.FirstKey);
}

// The text after the "[" that begins the array; empty when there is none.
TextView FindArray(TextView text, const JsonLayout& layout) {
  text = WithoutLeadIn(text);
  for (std::size_t at = 0; (at = Find(text, u'[', at)) != kNotFound; ++at) {
    if (layout.ArrayPlace == AtStart && at > 0) break;
    if (OpensRecords(text.substr(at + 1), layout)) return text.substr(at + 1);
  }
  return {};
}

bool IsPlainNumber(TextView value) {
  const auto inNumber = [](char16_t unit) { return IsDigit(unit) || unit == u'.'; };
  return !value.empty() && std::ranges::all_of(value, inNumber);
}

// A record without text is a cue without text.
std::optional<Paragraph> ReadCue(const json::Record& record, const JsonLayout& layout) {
  const TextView start = record.ReadValue(layout.StartKey).value_or(TextView());
  const TextView end = record.ReadValue(layout.EndKey).value_or(TextView());
  const std::optional<TextView> text = record.ReadValue(layout.TextKey);
  if (!IsPlainNumber(start) || !IsPlainNumber(end) || !text) return std::nullopt;
  const auto time = [&layout](TextView number) {
    return TimeCode{wideToDouble(number, layout.DecimalShift)}.Clamped();
  };
  Paragraph cue(time(start), time(end), json::DecodeText(*text));
  if (layout.EndValue == Duration) cue.EndTime.Milliseconds += cue.StartTime.Milliseconds;
  return cue;
}

WideString AsMilliseconds(TimeCode time) { return doubleToWStr(time.Clamped().Milliseconds); }
WideString AsSeconds(TimeCode time) { return doubleToWStr(time.Clamped().Milliseconds / 1000); }

WideString ShortRandomId() {
  constexpr std::size_t kDigits = 24;
  return ReplaceAllCopy(RandomId(), u"-", u"").substr(0, kDigits);
}

// `appendRecord` is given the file, a cue and its encoded text.
WideString WriteArray(const Subtitle& subtitle, const auto& appendRecord) {
  WideString file = u"[";
  for (const Paragraph& cue : subtitle.Paragraphs) {
    if (file.size() > 1) file += u',';
    appendRecord(file, cue, json::EncodeText(cue.Text));
  }
  file += u']';
  return file;
}

}  // namespace

Json::Json() : JsonFormat(kJson) {}
JsonType2::JsonType2() : JsonFormat(kJsonType2) {}
JsonType3::JsonType3() : JsonFormat(kJsonType3) {}
JsonType4::JsonType4() : JsonFormat(kJsonType4) {}

bool JsonFormat::Detect(const InputFile& input) {
  return MayHoldArray(input, layout_) && DetectByTrialParse(input);
}

void JsonFormat::Parse(Subtitle& subtitle, const InputFile& input) {
  ParseErrorCount = 0;
  const WideString joined = ReplaceAllCopy(input.Text(), u"\n", u"");
  json::Record record;
  for (TextView rest = FindArray(joined, layout_); !rest.empty();) {
    record.TakeFrom(rest);
    if (std::optional<Paragraph> cue = ReadCue(record, layout_)) {
      subtitle.Paragraphs.push_back(std::move(*cue));
    } else {
      ++ParseErrorCount;
    }
  }
  subtitle.NumberFrom(1);
}

WideString Json::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteArray(subtitle, [](WideString& file, const Paragraph& cue, TextView text) {
    Append(file, uR"({"start":)", AsSeconds(cue.StartTime), uR"(,"end":)", AsSeconds(cue.EndTime),
           uR"(,"text":")", text, uR"("})");
  });
}

WideString JsonType2::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteArray(subtitle, [](WideString& file, const Paragraph& cue, TextView text) {
    Append(file, uR"({"startMillis":)", AsMilliseconds(cue.StartTime), uR"(,"endMillis":)",
           AsMilliseconds(cue.EndTime), uR"(,"text":")", text, uR"("})");
  });
}

WideString JsonType3::Write(const Subtitle& subtitle, TextView /*title*/) {
  return WriteArray(subtitle, [](WideString& file, const Paragraph& cue, TextView text) {
    const Paragraph shown(cue.StartTime.Clamped(), cue.EndTime.Clamped(), {});
    Append(file, uR"({"duration":)", AsMilliseconds(shown.DisplayLength()), uR"(,"content":")",
           text, uR"(","startOfParagraph":false,"startTime":)", AsMilliseconds(shown.StartTime),
           u'}');
  });
}

WideString JsonType4::Write(const Subtitle& subtitle, TextView /*title*/) {
  const WideString guid = RandomId();
  const WideString segmentTypeId = ShortRandomId();
  return WriteArray(subtitle, [&](WideString& file, const Paragraph& cue, TextView text) {
    Append(file, uR"({"hitType":"tag","subTrack":null,"tags":[],"track":"Closed Captioning")",
           uR"(,"startTime":)", AsSeconds(cue.StartTime), uR"(,"guid":")", guid,
           uR"(","segmentTypeId":")", segmentTypeId, uR"(","endTime":)", AsSeconds(cue.EndTime),
           uR"(,"id":")", ShortRandomId(), uR"(","metadata":{"Text":")", text,
           uR"(","ID":"","Language":"en"}})");
  });
}

}  // namespace mivo
