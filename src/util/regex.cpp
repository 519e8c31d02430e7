#include "util/regex.h"

#include <clocale>
#include <string>

#include "platform/diagnostics.h"
#include "platform/unicode.h"
#include "util/text.h"

namespace mivo {
namespace {

// The engine takes its character classes from the locale in which a pattern is compiled, and is
// six times as slow under UTF-8. This switches the calling thread alone, and only for its scope.
class ScopedCLocale {
 public:
  ScopedCLocale() = default;
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;
  ~ScopedCLocale() {
    uselocale(previous_);
    if (locale_ != nullptr) freelocale(locale_);
  }

 private:
  locale_t locale_ = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t previous_ = uselocale(locale_);
};

}  // namespace

namespace Utility {

void RegexDeleter::operator()(regex_t* compiled) const {
  const std::unique_ptr<regex_t> storage(compiled);
  regfree(compiled);
}

CompiledRegex createRegex(std::string_view pattern) {
  const std::string posix = wideToString(ReplaceAllCopy(stringToWide(pattern), u"\\d", u"[0-9]"));
  auto storage = std::make_unique<regex_t>();
  const ScopedCLocale locale;
  if (regcomp(storage.get(), posix.c_str(), REG_EXTENDED) != 0) {
    PrintMessage("UtilityFunctions: createRegex: could not compile regular expression\n");
    return nullptr;
  }
  return CompiledRegex(storage.release());
}

std::size_t CountRegexHits(const CompiledRegex& regex, TextView text) {
  const std::string subject = krStr_wchar_to_UTF8(text);
  std::size_t hits = 0;
  for (std::size_t at = 0; regex && at < subject.size(); ++hits) {
    // REG_STARTEND spares the engine measuring the rest of the subject for every hit.
    regmatch_t match{0, static_cast<regoff_t>(subject.size() - at)};
    const int flags = REG_STARTEND | (at == 0 ? 0 : REG_NOTBOL);
    if (regexec(regex.get(), &subject[at], 1, &match, flags) != 0) break;
    at += std::max(match.rm_eo, 1);
  }
  return hits;
}

}  // namespace Utility

bool LinePattern::Search(TextView line) const {
  if (!compileTried_) compiled_ = Utility::createRegex(pattern_);
  compileTried_ = true;
  return compiled_ && regexec(compiled_.get(), wideToString(line).c_str(), 0, nullptr, 0) == 0;
}

}  // namespace mivo
