#pragma once

#include "platform/wide_text.h"

namespace mivo::Utility {

inline constexpr TextView UpperLetterTable =
    u"ABCDEFGHIJKLMNOPQRSTUVWZYXÆØÃÅÄÖÉÈÁÂÀÇÊÍÓÔÕÚŁАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯĞİŞÜÙÁÌÑÎ";

/// The table with A to Z in lower case; before it the table as it is, and after it the digits,
/// where asked for.
WideString MakeLetterSet(bool withUpper, bool withDigits);

/// MakeLetterSet(false, true), made once.
TextView LowerLetterDigitSet();

}  // namespace mivo::Utility
