#include "calc/resistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "spacing/layouts.h"

namespace lodrex {
namespace {

// Two shear planes when either member is doubled.
int shear_planes(const DesignState& s) { return any_doubled(s) ? 2 : 1; }

// Angle between a row and the grain it lies along, as seen by the force: alpha folded into 0..90.
double row_angle(float alpha) { return std::clamp(std::min<double>(alpha, 180.0 - alpha), 0.0, 90.0); }

}  // namespace

void effective_numbers(DesignState& s) {
    const double n = s.fasteners_per_row, m = s.rows;
    double bolt_row = std::pow(n, 0.9) * std::pow(s.nef_spacing / (13.0 * s.bolt_diameter), 0.25);
    if (bolt_row > n) bolt_row = n;
    double connector_row = 2.0 + (1.0 - n / 20.0) * (n - 2.0);
    if (s.nef_applies && row_at_angle(s.layout_code)) {
        // A row at an angle to the load: the row value along the grain, the full count across
        // it, straight-line in between.
        const double share = row_angle(s.alpha) / 90.0;
        bolt_row += (n - bolt_row) * share;
        connector_row += (n - connector_row) * share;
    }
    s.nef_bolt_row = static_cast<float>(bolt_row);
    s.nef_connector_row = static_cast<float>(connector_row);
    s.nef_bolts = static_cast<float>(m * s.nef_bolt_row);
    s.nef_connectors = static_cast<float>(m * s.nef_connector_row);
}

void design_capacities(DesignState& s) {
    const double nb = s.nef_applies ? s.nef_bolts : s.bolt_count;
    const double nc = s.nef_applies ? s.nef_connectors : s.bolt_count;
    const int planes = shear_planes(s);
    // fv_rk is in newtons, connector_rk already in kilonewtons.
    s.rd_bolts = static_cast<float>(s.kmod * static_cast<double>(s.fv_rk) * nb * planes / (s.gamma_m * 1000.0));
    if (s.with_connectors)
        s.rd_connectors = static_cast<float>(s.kmod * static_cast<double>(s.connector_rk) * nc * planes / s.gamma_m);
}

void utilisation_ratio(DesignState& s) {
    // A capacity that is not a positive number carries nothing: a negative section width reaches
    // the formulas and makes it negative, where |P| / Rd would read as a pass. The ratio then has
    // no value, and readers show it empty.
    const auto carries = [](float rd) { return rd > 0.0f && std::isfinite(rd); };
    if (!carries(s.rd_bolts) || (s.with_connectors && !carries(s.rd_connectors))) {
        s.utilisation = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const double rd = s.with_connectors ? static_cast<double>(s.rd_connectors) + s.rd_bolts : s.rd_bolts;
    s.utilisation = static_cast<float>(std::fabs(s.load_p / rd));
}

}  // namespace lodrex
