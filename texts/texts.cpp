/*
 * Builds the catalogue's tables at compile time by including texts/all_texts.def several times,
 * with LODREX_TEXT and LODREX_CAPTION redefined for each pass. The passes give one row of language
 * cells per text, the id's own spelling, and the caption groups taken from three of the area
 * files. TextId is built from the same file in the same order, so an id's numeric value is its
 * index in kRows and in kIdNames. Lookups are direct array indexing.
 */
#include "texts/texts.h"

#include <array>
#include <iterator>

namespace lodrex {
namespace {

using Row = std::array<const char*, kLanguageCount>;

// A row with more columns than languages does not compile; one with fewer leaves a null cell,
// which the catalogue's test finds.
constexpr Row kRows[] = {
#define LODREX_TEXT(id, ...) Row{__VA_ARGS__},
#define LODREX_CAPTION(id, control, ...) Row{__VA_ARGS__},
#include "texts/all_texts.def"
#undef LODREX_TEXT
#undef LODREX_CAPTION
};
// This keeps the row table and the enum built from the same list at the same length.
static_assert(std::size(kRows) == kTextCount);

constexpr const char* kIdNames[] = {
#define LODREX_TEXT(id, ...) #id,
#define LODREX_CAPTION(id, control, ...) #id,
#include "texts/all_texts.def"
#undef LODREX_TEXT
#undef LODREX_CAPTION
};

// Plain texts expand to nothing here, so only the LODREX_CAPTION rows of each area file give a
// Caption entry.
#define LODREX_TEXT(id, ...)
#define LODREX_CAPTION(id, control, ...) Caption{TextId::id, control},
constexpr Caption kMainWindowCaptions[] = {
#include "texts/window_captions.def"
};
constexpr Caption kClassDialogCaptions[] = {
#include "texts/class_dialog_captions.def"
};
constexpr Caption kAccessibleNames[] = {
#include "texts/accessible_names.def"
};
#undef LODREX_TEXT
#undef LODREX_CAPTION

}  // namespace

const char* text(TextId id, Language language) { return kRows[static_cast<std::size_t>(id)][language_index(language)]; }

// Example: the pattern "%2 of %1" with values {"a", "b"} gives "b of a". A % that is followed by
// 0, by a non-digit, by nothing, or by a number beyond the values given is copied as it stands.
// Only one digit is read, so "%12" is the first value followed by "2".
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Numbers in the pattern start at 1 while the values are indexed from 0.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

const char* text_id_name(TextId id) { return kIdNames[static_cast<std::size_t>(id)]; }

std::span<const Caption> main_window_caption_rows() { return kMainWindowCaptions; }
std::span<const Caption> class_dialog_caption_rows() { return kClassDialogCaptions; }
std::span<const Caption> accessible_name_rows() { return kAccessibleNames; }

}  // namespace lodrex
