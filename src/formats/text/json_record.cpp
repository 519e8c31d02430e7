#include "formats/text/json_record.h"

#include "util/text.h"

namespace mivo::json {
namespace {

using namespace Utility;

constexpr bool EndsValue(char16_t unit) { return unit == u',' || unit == u'}'; }

// Takes the unit and the blanks before it, if it comes next.
bool TakeToken(TextView& text, char16_t unit) {
  text = TrimLeftCopy(text);
  if (!text.starts_with(unit)) return false;
  text.remove_prefix(1);
  return true;
}

// The first double quote at or after `from` that no backslash escapes.
std::size_t FindQuote(TextView text, std::size_t from) {
  for (; from < text.size(); from += text[from] == u'\\' ? 2 : 1) {
    if (text[from] == u'"') return from;
  }
  return kNotFound;
}

// Takes a string's content and closing quote. One that is never closed takes all and is empty.
TextView TakeStringUpTo(TextView& text, std::size_t quote) {
  const TextView content = quote == kNotFound ? TextView() : text.substr(0, quote);
  text.remove_prefix(quote == kNotFound ? text.size() : quote + 1);
  return content;
}

// A quote closes a value only where a value can end; any other was left unescaped. A string that
// is never closed is no value.
std::optional<TextView> TakeStringValue(TextView& text) {
  std::size_t quote = FindQuote(text, 0);
  for (; quote != kNotFound; quote = FindQuote(text, quote + 1)) {
    const TextView rest = TrimLeftCopy(text.substr(quote + 1));
    if (rest.empty() || EndsValue(rest.front())) break;
  }
  const TextView content = TakeStringUpTo(text, quote);
  if (quote == kNotFound) return std::nullopt;
  return content;
}

// An object or array is left in the text, so that its members are found too; it is no value of
// its own.
std::optional<TextView> TakeValue(TextView& text) {
  if (TakeToken(text, u'"')) return TakeStringValue(text);
  if (text.starts_with(u'{') || text.starts_with(u'[')) return std::nullopt;
  const TextView value(text.begin(), std::ranges::find_if(text, EndsValue));
  text.remove_prefix(value.size());
  return TrimRightCopy(value);
}

// Takes a word and the single quote after it, or nothing: an apostrophe need not begin a key.
TextView TakeSingleQuotedKey(TextView& text) {
  const TextView key(text.begin(), std::ranges::find_if_not(text, IsLetter));
  return HasAt(text, key.size(), u'\'') ? TakeStringUpTo(text, key.size()) : TextView();
}

}  // namespace

void Record::TakeFrom(TextView& text) {
  members_.clear();
  singleQuoted_.clear();
  const auto takeMember = [&text](TextView key, std::vector<Member>& members) {
    if (!TakeToken(text, u':')) return;
    text = TrimLeftCopy(text, u':');
    if (const std::optional<TextView> value = TakeValue(text)) members.push_back({key, *value});
  };
  // Objects and arrays inside the record, such as a list of tags, may hold "},{" of their own.
  int depth = 0;
  while (!text.empty()) {
    const char16_t unit = text.front();
    text.remove_prefix(1);
    if (unit == u'"') {
      takeMember(TakeStringUpTo(text, FindQuote(text, 0)), members_);
    } else if (unit == u'\'') {
      takeMember(TakeSingleQuotedKey(text), singleQuoted_);
    } else if (unit == u'{' || unit == u'[') {
      ++depth;
    } else if (unit == u']') {
      --depth;
    } else if (unit == u'}' && --depth <= 0 && TakeToken(text, u',') &&
               TrimLeftCopy(text).starts_with(u'{')) {
      return;
    }
  }
}

std::optional<TextView> Record::ReadValue(TextView key) const {
  for (const std::vector<Member>* members : {&members_, &singleQuoted_}) {
    const auto member = std::ranges::find(*members, key, &Member::Key);
    if (member != members->end()) return member->Value;
  }
  return std::nullopt;
}

}  // namespace mivo::json
