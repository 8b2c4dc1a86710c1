// The text catalogue: every text the program shows in more than one language, looked up by an id
// the compiler knows and a language.
//
// The rows live in texts/*.def, one file per area (words several areas share, window captions,
// class dialog captions, accessible names, the window's other texts, sheet, report, report and
// drawing files, file messages, drawings, explanation windows, the design's own names), all
// listed in texts/all_texts.def. A row is
//     LODREX_TEXT(id, "Norwegian", "English")
// or, for a window caption that is applied to the control of that objectName,
//     LODREX_CAPTION(id, "control", "Norwegian", "English")
// The language columns follow the Language enum (texts/language.h, which says how a language
// is added). A text is used exactly as
// it stands, blanks and spelling included; a cell that is deliberately empty is written kNoText.
// Texts that read the same in every language and are never picked by language (units, symbols,
// formulas) are not here.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace lodrex {

enum class TextId {
#define LODREX_TEXT(id, ...) id,
#define LODREX_CAPTION(id, control, ...) id,
#include "texts/all_texts.def"
#undef LODREX_TEXT
#undef LODREX_CAPTION
};

inline constexpr std::size_t kTextCount = 0
#define LODREX_TEXT(id, ...) +1
#define LODREX_CAPTION(id, control, ...) +1
#include "texts/all_texts.def"
#undef LODREX_TEXT
#undef LODREX_CAPTION
    ;

// The one deliberately empty text; a row writes kNoText where a language has nothing to show.
inline constexpr char kNoText[] = "";

// The text in the language (UTF-8, never null).
const char* text(TextId id, Language language);

// The text with %1, %2, ... %9 replaced by the values in that order, for texts whose languages
// place a value differently or not at all.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The id as written in the catalogue, for messages of tests and tools.
const char* text_id_name(TextId id);

// A window caption: the text and the objectName of the control it is applied to.
struct Caption {
    TextId id;
    const char* control;
};

// The caption groups in the order their rows stand: the main window's captions, the class
// dialog's (its row "Frm_lodrex_fak_klass" is the dialog's own title), and what a screen reader
// says for the main window's inputs, result boxes and pictures.
std::span<const Caption> main_window_caption_rows();
std::span<const Caption> class_dialog_caption_rows();
std::span<const Caption> accessible_name_rows();

}  // namespace lodrex
