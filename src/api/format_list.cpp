/*
 * Hands a host the names and extensions of the formats as two parallel arrays of zero-terminated
 * texts, and releases them. Both character widths share the same templates. The count returned
 * with the arrays must come back with them, since it alone tells how many texts to free.
 */
#include <mivo/conversion.h>
#include <mivo/memory.h>

#include <algorithm>
#include <new>

#include "core/subtitle_format.h"
#include "platform/memory.h"

namespace mivo {
namespace {

// Zero-filled, with one more element at the end.
template <typename Element>
Element* NewArray(std::size_t count) {
  // The extra element ends a text with a zero and a pointer array with a null: a name of 6 units
  // takes 7 elements.
  auto* array = static_cast<Element*>(KRAlloc((count + 1) * sizeof(Element)));
  if (array == nullptr) throw std::bad_alloc();
  std::fill_n(array, count + 1, Element{});
  return array;
}

template <typename Unit>
Unit* NewText(TextView text) {
  Unit* copy = NewArray<Unit>(text.size());
  // Copies unit by unit, so a surrogate pair stays two elements even where wchar_t is wider.
  std::ranges::copy(text, copy);
  return copy;
}

template <typename Unit>
std::uint32_t FreeLists(Unit** names, Unit** extensions, std::int32_t count) {
  for (Unit** list : {names, extensions}) {
    for (std::int32_t i = 0; list != nullptr && i < count; ++i) KRFree(list[i]);
    KRFree(list);
  }
  return 0;
}

template <typename Unit>
std::uint32_t MakeLists(Unit**& names, Unit**& extensions) {
  // Cleared before anything can throw, so that the handler never frees pointers the host left in
  // these variables.
  names = extensions = nullptr;
  std::int32_t count = 0;
  try {
    const FormatList formats = SubtitleFormat::CreateAll();
    count = static_cast<std::int32_t>(formats.size());
    names = NewArray<Unit*>(count);
    extensions = NewArray<Unit*>(count);
    for (std::int32_t i = 0; i < count; ++i) {
      names[i] = NewText<Unit>(formats[i]->Name());
      extensions[i] = NewText<Unit>(formats[i]->Extension());
    }
    return count;
  } catch (const std::bad_alloc&) {
    // The count may already be the full one while the arrays are partly filled; their zero fill
    // leaves null entries, which KRFree ignores.
    FreeLists(names, extensions, count);
    names = extensions = nullptr;
    return 0;
  }
}

}  // namespace
}  // namespace mivo

std::uint32_t mivoOutputTypes(wchar_t**& names, wchar_t**& extensions) {
  return mivo::MakeLists(names, extensions);
}

std::uint32_t mivoOutputTypes(std::uint16_t**& names, std::uint16_t**& extensions) {
  return mivo::MakeLists(names, extensions);
}

std::uint32_t mivoFreeOutputTypes(wchar_t** names, wchar_t** extensions, std::int32_t count) {
  return mivo::FreeLists(names, extensions, count);
}

std::uint32_t mivoFreeOutputTypes(std::uint16_t** names, std::uint16_t** extensions,
                                  std::int32_t count) {
  return mivo::FreeLists(names, extensions, count);
}
