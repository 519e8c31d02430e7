#pragma once

#include "platform/wide_text.h"

namespace mivo::Ttml {

/// Puts a cue text together from the pieces of an XML element, leaving out the document's
/// indentation: no blanks touch a line break and no line is empty, whatever tags stand between.
class CueTextBuilder {
 public:
  /// A CR or LF in the text is a line break.
  void AddText(TextView text);
  void AddBreak(TextView lineBreak = u"\n");
  void AddTag(TextView tag);

  /// The indentation between two inline elements: one blank, if nothing else parts their words.
  void AddIndentation();

  WideString Finish() &&;

 private:
  // What came since the last visible character. Only the next one tells what stays of it.
  struct Gap {
    WideString Whole;                       // the blanks and the tags
    WideString Tags;                        // the tags alone
    std::size_t IndentationAt = kNotFound;  // in Tags
    std::size_t BreakAt = kNotFound;        // in Tags
    TextView Break;                         // empty unless the break was an explicit one
  };

  void AddLine(TextView line);
  void CloseGap(bool betweenWords);

  WideString text_;
  Gap gap_;
};

}  // namespace mivo::Ttml
