#pragma once

#include <string_view>

#include "platform/wide_text.h"
#include "util/xml_parser.h"

// The rules of XML 1.0 that tinyxml2 does not check. They matter where a piece of an input, such as
// a TTML head, is written out again. All text is UTF-8, and markup comes without its brackets.

namespace mivo::XmlUtil {

/// Whether all elements and attributes have legal names, with at most one colon, between a prefix
/// and a local part. tinyxml2 takes any non-ASCII character, and colons anywhere.
bool HasLegalNames(const XmlDocument& document);

/// The name itself when it is a legal name without a colon, as an xml:id must be (Namespaces in
/// XML, section 3); else the name with each unit that may not stand where it does replaced by "_",
/// and with "_" before it when it cannot start a name. Distinct names may give one result.
WideString LegalIdOf(TextView name);

/// As in `xml version="1.0"`.
bool IsLegalDeclaration(std::string_view markup);

/// As in `xml-stylesheet href="a.css"`. False for a declaration.
bool IsLegalInstruction(std::string_view markup);

/// As in `DOCTYPE tt SYSTEM "tt.dtd"`. False with an internal subset, which tinyxml2 cuts to
/// pieces.
bool IsLegalDoctype(std::string_view markup);

}  // namespace mivo::XmlUtil
