// Placeholder until the drawings land: every drawing is absent.
#include "geometry/drawings.h"

namespace lodrex {

// Every function here returns a null pointer whatever its arguments, so any caller must handle an
// absent picture. Arguments are left unnamed because none is read.
std::shared_ptr<const Picture> connection_picture(std::string_view) { return nullptr; }
std::shared_ptr<const Picture> spacing_diagram(int, int, std::string_view, bool) { return nullptr; }
std::shared_ptr<const Picture> type_button_picture(int) { return nullptr; }
std::shared_ptr<const Picture> flag_picture(std::string_view) { return nullptr; }
std::shared_ptr<const Picture> info_button_picture() { return nullptr; }
std::shared_ptr<const Picture> program_icon_picture() { return nullptr; }

}  // namespace lodrex
