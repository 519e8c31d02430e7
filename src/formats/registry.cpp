/*
 * Creates the list of all registered subtitle formats from one table. The table holds function
 * pointers rather than objects, so no format is constructed until CreateAll walks it and calls
 * each entry. Every call makes new objects, which matters because formats keep results of their
 * last parse, such as ParseErrorCount, in themselves.
 */
#include "core/subtitle_format.h"
#include "formats/broadcast/cap_maker_plus.h"
#include "formats/broadcast/cheetah_caption.h"
#include "formats/broadcast/ebu.h"
#include "formats/broadcast/scc.h"
#include "formats/cinema/belle_nuit.h"
#include "formats/cinema/dcinema_interop.h"
#include "formats/cinema/dcinema_smpte.h"
#include "formats/cinema/fcpxml.h"
#include "formats/cinema/xmeml.h"
#include "formats/text/avid_caption.h"
#include "formats/text/csv.h"
#include "formats/text/json.h"
#include "formats/text/quick_time_text.h"
#include "formats/text/sami.h"
#include "formats/text/scenarist.h"
#include "formats/text/soft_ni_sub.h"
#include "formats/text/sony_dvd_architect.h"
#include "formats/text/sub_rip.h"
#include "formats/text/sub_station_alpha.h"
#include "formats/text/swift_interchange.h"
#include "formats/text/web_vtt.h"
#include "formats/text/you_tube_sbv.h"
#include "formats/text/you_tube_transcript.h"
#include "formats/timedtext/flash_xml.h"
#include "formats/timedtext/timed_text10.h"
#include "formats/timedtext/timed_text200604.h"
#include "formats/timedtext/you_tube_annotations.h"

namespace mivo {
namespace {

// Each instantiation has the same function type whatever the format, which is what lets different
// classes share one array. Format must be default-constructible: Csv, Csv2 and Csv3 qualify
// because they hand their layouts to the base themselves, while CsvFormat, which needs a layout,
// could not be listed.
template <typename Format>
std::unique_ptr<SubtitleFormat> New() {
  return std::make_unique<Format>();
}

// The first format that claims a file gets it, and hosts see this order in the format list.
// clang-format off
constexpr std::unique_ptr<SubtitleFormat> (*kRegistry[])() = {
    New<AvidCaption>,
    New<BelleNuitSubtitler>,
    New<CapMakerPlus>,
    New<CheetahCaption>,
    New<Csv>,
    New<Csv2>,
    New<Csv3>,
    New<DCinemaSmpte2007>,
    New<DCinemaSmpte2010>,
    New<Ebu>,
    New<FinalCutProXml>,
    New<FinalCutProXmlGap>,
    New<FinalCutProXXml>,
    New<FinalCutProXCM>,
    New<FlashXml>,
    New<ItunesTimedText>,
    New<Json>,
    New<JsonType2>,
    New<JsonType3>,
    New<JsonType4>,
    New<QuickTimeText>,
    New<Sami>,
    New<SamiModern>,
    New<Scenarist>,
    New<ScenaristClosedCaptions>,
    New<ScenaristClosedCaptionsDropFrame>,
    New<SoftNiSub>,
    New<SonyDVDArchitect>,
    New<SonyDVDArchitectExplicitDuration>,
    New<SonyDVDArchitectLineAndDuration>,
    New<SonyDVDArchitectTabs>,
    New<SubRip>,
    New<SubStationAlpha>,
    New<SwiftInterchange2>,
    New<TimedText10>,
    New<TimedText200604>,
    New<TimedText200604ttml>,
    New<TimedText200604xml>,
    New<WebVTT>,
    New<YouTubeAnnotations>,
    New<YouTubeSbv>,
    New<YouTubeTranscript>,
    New<DCSubtitle>,
    New<WebVTTWebVTT>,
    New<SmpteTt2052>,
    New<NetflixTimedText>,
};
// clang-format on

}  // namespace

FormatList SubtitleFormat::CreateAll() {
  FormatList formats;
  formats.reserve(std::size(kRegistry));
  // The list takes over each object as it is made, and its order is that of the table, so an
  // entry's position there is its position for every caller.
  for (const auto create : kRegistry) formats.push_back(create());
  return formats;
}

}  // namespace mivo
