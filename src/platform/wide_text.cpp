/*
 * Maps case on a copy, unit by unit, so the length holds and non-ASCII units stay.
 */
#include "platform/wide_text.h"

namespace mivo {

WideString wStrToLower(TextView text) {
  WideString lower(text);
  for (char16_t& unit : lower) unit = ToLower(unit);
  return lower;
}

WideString wStrToUpper(TextView text) {
  WideString upper(text);
  for (char16_t& unit : upper) unit = ToUpper(unit);
  return upper;
}

}  // namespace mivo
