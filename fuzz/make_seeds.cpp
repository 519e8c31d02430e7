// make_seeds FOLDER SAMPLES: fills FOLDER with one folder of seeds for each fuzzer. They come from
// our own writers, the fixtures of the tests, and the hand-written files in SAMPLES.

#include <mivo/caption_block.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "checked_write.h"
#include "core/current_settings.h"
#include "framedata/sample_packets.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "scenario.h"
#include "support/cap_files.h"
#include "support/frame_fixtures.h"

namespace mivo::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr TextView kCueTexts[] = {
    u"{\\an8}<i>Two lines,</i> she said;\r\n\"fish\" & <b>chips</b> at the café ♪",
    u"<font color=\"#FF0000\" face='Arial' size=20>Red</font> <u>a < b</u>",
    u"- <i>Is anybody there?</i>\r\n- <i>Да 😀</i>\r\nA third line, and rather a long one at that."};

// Writes seeds into one folder as files named 0, 1, 2 and so on. A copy carries its own count, so
// two copies in use would overwrite each other's files; each folder is filled through a single
// object.
class Seeds {
 public:
  explicit Seeds(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

  void Add(std::string_view bytes) {
    std::ofstream(folder_ / std::to_string(count_++), std::ios::binary) << bytes;
  }

 private:
  fs::path folder_;
  int count_ = 0;
};

std::string AsText(const test::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

std::string FilmIn(SubtitleFormat& format) {
  ReleaseCurrentSettings();
  Subtitle subtitle;
  double startMs = 1000;
  for (const TextView text : kCueTexts) {
    subtitle.Paragraphs.emplace_back(WideString(text), startMs, startMs + 2500);
    // The odd step puts the starts at 1000, 5001 and 9002 ms, so not all of them fall on whole
    // seconds.
    startMs += 4001;
  }
  subtitle.NumberFrom(1);
  return CheckedWrite(format, subtitle);
}

// Seeds come from three sources: a film from every format that can write, two binary files built
// by the test helpers, and each sample paired with every format as its target.
void AddFiles(Seeds seeds, const fs::path& samples) {
  const FormatList formats = SubtitleFormat::CreateAll();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (!formats[i]->CanWrite()) continue;
    // The position in the registry doubles as the target, so each film is first converted to the
    // format it is already in.
    seeds.Add(Scenario::Make(FilmIn(*formats[i]), wideToString(formats[i]->Extension()), i));
  }
  seeds.Add(Scenario::Make(
      test::MakeCapMakerFile({{"00:00:01:00", "One", true}, {"00:00:03:00", "Two"}}), ".cap", 0));
  seeds.Add(Scenario::Make(test::MakeCheetahFile({{{0, 0, 1, 0}, {0, 0, 2, 0}, "\xD0One \x81"}}),
                           ".cap", 0));
  // A directory is listed in no particular order. The set sorts the paths, so the same samples get
  // the same seed numbers on every run.
  for (const fs::path& sample : std::set<fs::path>(fs::directory_iterator(samples), {})) {
    const std::string content = krOSReadFile(sample.u16string()).value();
    for (std::size_t i = 0; i < formats.size(); ++i) {
      seeds.Add(Scenario::Make(content, sample.extension().string(), i));
    }
  }
}

void AddCueTexts(Seeds seeds) {
  WideString texts;
  // The form feed is the mark at which the cue text fuzzer splits its content into cues.
  for (const TextView text : kCueTexts) Utility::Append(texts, text, u'\f');
  // Counts down so that the registry is created just once, for its size. The test comes before the
  // decrement: a size of 3 gives 2, 1, 0.
  for (std::size_t i = SubtitleFormat::CreateAll().size(); i-- > 0;) {
    // The extension is left empty because the cue text fuzzer takes it from the chosen format.
    seeds.Add(Scenario::Make(krStr_wchar_to_UTF8(texts), {}, i));
  }
}

void AddFrameData(Seeds seeds) {
  using namespace test;
  // The frame fuzzer takes the first byte off as its choice. 0x45 is 69, which gives a details
  // buffer of 69 * 69 = 4761 bytes and XDS type 69 % 20 = 9.
  const auto add = [&seeds](const Bytes& bytes) { seeds.Add('\x45' + AsText(bytes)); };
  for (const SamplePacket& sample : SamplePackets()) {
    add(AncillaryPacket(sample.Key, Hex(sample.Words)));
  }
  add(CaptionBlock(1));
  VFRAME frame = {};
  mivoGet608708Blank(&frame);
  // Only the CaptionSize bytes that are in use go into the seed, not the whole array.
  add(Bytes(frame.CaptionData, frame.CaptionData + frame.CaptionSize));
  add(Hex("80*4 61 01 15 96 69 15 4F C3 00 07 71 C1 02 03 04 72 E1 FC C8 49 74 00 07 BD"));
  add(Smpte436Element({{10, Hex("41 05 01 44")}, {9, Cea708Packet(1)}}));
  add(Smpte436Element({{21, Line21Waveform(0x94, 0x2C)}}));
}

}  // namespace
}  // namespace mivo::fuzz

int main(int argc, char** argv) {
  using namespace mivo::fuzz;
  if (argc != 3) return 64;
  const fs::path folder = argv[1];
  // SAMPLES must be a readable folder, or the directory iterator throws and the program ends.
  AddFiles(Seeds(folder / "convert_fuzzer"), argv[2]);
  AddCueTexts(Seeds(folder / "cue_text_fuzzer"));
  AddFrameData(Seeds(folder / "frame_fuzzer"));
}
