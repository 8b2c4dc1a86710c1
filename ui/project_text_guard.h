// The project name and identification boxes hold only what a project file can store: a typed
// or pasted character outside Windows-1252 is refused with a message, and the box keeps the text
// it had before (the same rule lodrex new applies to its texts).
#pragma once

#include <string>

#include "model/design_enums.h"

namespace lodrex {

class MainWindow;

// The message for a refused character (UTF-8), in the language.
std::string unstorable_character_message(const std::string& character, Language language);

// Watches the two boxes of the window.
void guard_project_texts(MainWindow& window);

}  // namespace lodrex
