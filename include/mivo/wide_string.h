#pragma once

#include <string>

namespace mivo {

/// The library's text: UTF-16 in the machine's byte order, as u"..." literals give it.
using WideString = std::u16string;

}  // namespace mivo
