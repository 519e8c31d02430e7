/*
 * Pins the whole list of formats as one ordered table of names and extensions. CreateAll supplies
 * the actual rows, and a single comparison covers names, extensions, count and order together. A
 * format that is added, renamed or moved fails here until the table is changed to match.
 */
#include <gtest/gtest.h>

#include "core/subtitle_format.h"
#include "platform/unicode.h"

namespace mivo {
namespace {

// Hosts store these names, and the order decides which format takes a file that several could.
TEST(Registry, KeepsItsNamesExtensionsAndOrder) {
  using Rows = std::vector<std::pair<std::string, std::string>>;
  // Held as narrow strings, which GoogleTest prints readably when the tables differ.
  Rows rows;
  for (const auto& format : SubtitleFormat::CreateAll()) {
    // The extension includes its dot, and code that builds a file name appends it as it stands.
    rows.emplace_back(wideToString(format->Name()), wideToString(format->Extension()));
  }
  // Place in the list matters most where formats share an extension, as the .fcpxml and .xml ones
  // do. CapMaker Plus and Cheetah Caption are listed here but have no row in kFormatLimits,
  // because that table holds writable formats only.
  const Rows expected = {{"Avid Caption", ".txt"},
                         {"Belle Nuit Subtitler", ".stp"},
                         {"CapMaker Plus", ".cap"},
                         {"Cheetah Caption", ".cap"},
                         {"Csv", ".csv"},
                         {"Csv2", ".csv"},
                         {"Csv3", ".csv"},
                         {"D-Cine SMPTE 2007", ".xml"},
                         {"D-Cine SMPTE 2010", ".xml"},
                         {"EBU STL", ".stl"},
                         {"Final Cut Pro Xml", ".xml"},
                         {"Final Cut Xml Gap", ".fcpxml"},
                         {"Final Cut Pro X Xml", ".fcpxml"},
                         {"Final Cut Pro XCM", ".fcpxml"},
                         {"Flash Xml", ".xml"},
                         {"iTunes Timed Text", ".itt"},
                         {"JSON", ".json"},
                         {"JSON Type 2", ".json"},
                         {"JSON Type 3", ".json"},
                         {"JSON Type 4", ".json"},
                         {"QuickTime text", ".txt"},
                         {"SAMI", ".smi"},
                         {"SAMI modern", ".smi"},
                         {"Scenarist", ".txt"},
                         {"DVD_SCC", ".scc"},
                         {"DVD_SCCDF", ".scc"},
                         {"SoftNi sub", ".sub"},
                         {"Sony DVDArchitect", ".sub"},
                         {"Sony DVD Exp dur", ".sub"},
                         {"Sony DVD line/dur", ".txt"},
                         {"Sony DVD Tabs", ".sub"},
                         {"SubRip", ".srt"},
                         {"Sub Station Alpha", ".ssa"},
                         {"Swift V2", ".sif"},
                         {"Timed Text 1.0", ".xml"},
                         {"TT 2006-04 .dfxp", ".dfxp"},
                         {"TT 2006-04 .ttml", ".ttml"},
                         {"TT 2006-04 .xml", ".xml"},
                         {"WebVTT", ".vtt"},
                         {"YT Annotations", ".xml"},
                         {"YouTube sbv", ".sbv"},
                         {"YouTube Transcript", ".txt"},
                         {"D-Cinema interop", ".xml"},
                         {"WebVTT-webvtt", ".webvtt"},
                         {"SMPTE-TT 2052", ".xml"},
                         {"Netflix Timed Text", ".dfxp"}};
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace mivo
