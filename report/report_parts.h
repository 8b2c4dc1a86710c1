// The pieces the report driver places on its pages. Positions are page units (x to the right,
// y upwards); a text hangs down from its (x, y) corner.
#pragma once

#include <string_view>

#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "report/report.h"
#include "surface/drawing_surface.h"
#include "texts/texts.h"

namespace lodrex::report {

// Small drawing helpers shared by the sections.
void text_at(DrawingSurface& s, double x, double y, std::string_view text);
void bold_text_at(DrawingSurface& s, double x, double y, std::string_view text);
// Text whose end lies at end_x.
void right_aligned(DrawingSurface& s, double end_x, double y, std::string_view text);

// A check's verdict after its value: "OK" in green, "IKKE OK" / "NOT OK" in red, bold.
void verdict_at(DrawingSurface& s, const DesignState& d, double x, double y, bool ok);

// Title block and headings (driver).
void title_block(DrawingSurface& s, const DesignState& d, const ReportStamp& stamp, double x, double y, int page);
enum class Heading { general, connection, loading, capacity, bolt_spacing, connector_spacing };
void section_heading(DrawingSurface& s, const DesignState& d, Heading h, double x, double y, double size);

// Sections 1.0 to 3.0.
void general_data_block(DrawingSurface& s, const DesignState& d, double x, double y, double size);
void connection_picture_box(DrawingSurface& s, const DesignState& d, double x, double y, double w, double h);
void connection_table(DrawingSurface& s, const DesignState& d, double x, double y, double size);
void load_line(DrawingSurface& s, const DesignState& d, double x, double y, double size);
// The verdict on the whole design, every check of judge_design, with the failing ones named.
void overall_verdict_line(DrawingSurface& s, const DesignState& d, const SpacingTable& t, double x, double y);

// Section 4.0 and the formula images beside its failure-mode rows.
void capacity_section(DrawingSurface& s, const DesignState& d, double x, double y);
void formula_images(DrawingSurface& s, const DesignState& d);

// Sections 5.0 and 6.0: the spacing diagram and the minimum distances of the layout.
void spacing_diagram_box(DrawingSurface& s, const DesignState& d, double x, double y, double w, double h);
enum class SpacingKind { bolt, connector };
void spacing_rows(DrawingSurface& s, const DesignState& d, const SpacingTable& t, SpacingKind kind, double x, double y);
// With connectors: the thickness the teeth need in each member against b1 and b2.
void connector_thickness_line(DrawingSurface& s, const DesignState& d, double x, double y);

}  // namespace lodrex::report
