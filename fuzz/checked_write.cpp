/*
 * Writes a subtitle in a given format and, where the extension is one of the XML ones, has libxml2
 * parse the result. A refused file ends the process, which is how a fuzzer notices it.
 */
#include "checked_write.h"

#include <libxml/parser.h>

#include <cstdio>
#include <cstdlib>

#include "core/conversion.h"
#include "core/current_settings.h"

namespace mivo::fuzz {
namespace {

constexpr TextView kXmlExtensions[] = {u".xml", u".itt", u".dfxp", u".ttml", u".fcpxml", u".stp"};

void RequireWellFormed(const std::string& file) {
  const auto parse = [&file](int options) {
    xmlDoc* document = xmlReadMemory(file.data(), static_cast<int>(file.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_HUGE | options);
    const bool parsed = document != nullptr;
    xmlFreeDoc(document);
    return parsed;
  };
  if (parse(XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) return;
  // The first parse was silent. This one only lets libxml2 print its errors before the abort.
  parse(0);  // again, aloud
  std::abort();
}

}  // namespace

std::string CheckedWrite(SubtitleFormat& format, Subtitle& subtitle) {
  // The frame rate comes from the current settings, so callers put those in place first.
  const WideString text = ConvertSubtitleToText(format, subtitle, CurrentSettings().FrameRate);
  std::string file = FileBytes(format, text);
  // Nothing at all is no output, not a document.
  if (!file.empty() && std::ranges::count(kXmlExtensions, format.Extension()) != 0) {
    RequireWellFormed(file);
  }
  return file;
}

}  // namespace mivo::fuzz
