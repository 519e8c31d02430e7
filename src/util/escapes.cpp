#include "util/escapes.h"

#include "util/text.h"

namespace mivo::Utility {

WideString DecodeBasicEntities(WideString text) {
  static constexpr Replacement kEntities[] = {{u"&amp;", u"&"},  {u"&quot;", u"\""},
                                              {u"&apos;", u"'"}, {u"&lt;", u"<"},
                                              {u"&gt;", u">"},   {u"&nbsp;", u" "}};
  if (ContainsChar(text, u'&')) ReplaceEach(text, kEntities);
  return text;
}

WideString UnquoteCsvField(TextView field) {
  if (field.starts_with(u'"')) field.remove_prefix(1);
  if (field.ends_with(u'"')) field.remove_suffix(1);
  return ReplaceAllCopy(field, u"\"\"", u"\"");
}

}  // namespace mivo::Utility
