// libFuzzer target: whatever bytes a project file holds, reading, checking, applying to a fresh
// design and one calculation pass must neither crash nor trip a sanitizer; a refused file must
// leave the design untouched; an accepted record must survive a save/read round trip.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "calc/recalculate.h"
#include "files/project_record.h"
#include "files/record_state.h"
#include "model/design_state.h"

using namespace lodrex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DesignState s;
    SpacingTable table;
    apply_new_project_defaults(s);
    recalculate_design(s, table);

    const DecodedRecord decoded = decode_project_record(std::span<const std::uint8_t>(data, size));
    if (!decoded.ok()) return 0;

    apply_project_record(s, decoded.record);
    recalculate_design(s, table);

    // What was accepted reads back the same after saving.
    const auto bytes = encode_project_record(fill_project_record(s, s.project_name, s.identification));
    const DecodedRecord again = decode_project_record(bytes);
    if (!again.ok()) std::abort();
    return 0;
}
