// The languages the program shows its texts in. Every bilingual text has one column per language
// in texts/*.def, in this enum's order, so the catalogue's rows are arrays indexed by the language.
// A new language: add it at the end here, raise kLanguageCount, and give every row its column.
#pragma once

#include <cstddef>

namespace lodrex {

// The file record spells them "Nor" / "Eng".
enum class Language { nor, eng };

inline constexpr std::size_t kLanguageCount = 2;

constexpr std::size_t language_index(Language language) { return static_cast<std::size_t>(language); }

}  // namespace lodrex
