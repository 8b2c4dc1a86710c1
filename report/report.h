// The two-page calculation report of the current design: page 1 with the general data, the
// connection, the load and the capacity calculation, page 2 with the bolt (and connector) spacing
// minima. Drawn once, on any page target, in a 200 x 290 page system with y upwards (about a
// millimetre per unit on A4). It only reads the design.
#pragma once

#include <string>

#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "report/report_target.h"

namespace lodrex {

inline constexpr int kReportPages = 2;

// Date and time for the title block, already formatted by the caller (the system's short date
// and "hh:mm:ss"), so the report itself stays free of clocks and locales.
struct ReportStamp {
    std::string date;
    std::string time;
};

// Draws both pages and ends the document. False when the target refused a page break or could
// not finish the document; what was drawn up to then is the target's to discard.
bool draw_report(ReportTarget& target, const DesignState& s, const SpacingTable& table, const ReportStamp& stamp);

}  // namespace lodrex
