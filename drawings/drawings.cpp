// Picture selection: which connection picture or spacing diagram a caller gets.
#include "drawings/drawings.h"

#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "drawings/connection_pictures.h"
#include "spacing/layouts.h"
#include "drawings/spacing_diagrams.h"

namespace lodrex {

namespace {

// A picture depends on nothing but its arguments and never changes, so each is drawn once: the
// window asks for them again on every recalculation.
template <typename Key>
std::shared_ptr<const Picture> drawn_once(const Key& key, const std::function<std::shared_ptr<const Picture>()>& draw) {
    static std::mutex mutex;
    static std::map<Key, std::shared_ptr<const Picture>> drawn;
    const std::lock_guard lock(mutex);
    auto [it, added] = drawn.try_emplace(key);
    if (added) it->second = draw();
    return it->second;
}

}  // namespace

std::shared_ptr<const Picture> connection_picture(std::string_view shear_code) {
    if (shear_code.size() != 3 || shear_code[1] != '.') return nullptr;
    const int type = shear_code[0] - '0', shear_case = shear_code[2] - '0';
    if (type < 1 || type > 5 || shear_case < 1 || shear_case > 3) return nullptr;
    return drawn_once(std::pair{type, shear_case}, [&] { return draw_connection_picture(type, shear_case); });
}

std::shared_ptr<const Picture> spacing_diagram(int type, int bolt_count, LayoutAlt layout_alt, bool compression) {
    const Layout* layout = find_layout(type, bolt_count, layout_alt);
    if (!layout) return nullptr;
    const DiagramLayout* diagram = find_diagram_layout(layout->code);
    if (!diagram) return nullptr;
    return drawn_once(std::tuple{diagram, type, compression},
                      [&] { return draw_spacing_diagram(*diagram, type, compression); });
}

}  // namespace lodrex
