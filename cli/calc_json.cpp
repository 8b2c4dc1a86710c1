#include "cli/calc_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cli/json_text.h"
#include "spacing/spacing_rules.h"

namespace lodrex {
namespace {

using Json = nlohmann::ordered_json;

// Puts each field of the visited record into the object, typed by its C++ type.
struct FieldWriter {
    Json& out;
    void operator()(const char* name, const std::string& text, std::size_t) { out[name] = text; }
    void operator()(const char* name, std::int16_t value) { out[name] = value; }
    void operator()(const char* name, bool value) { out[name] = value; }
    void operator()(const char* name, float value) { out[name] = float_json(value); }
};

Json results_json(const DesignState& s) {
    Json r;
    const auto f = [&](const char* name, float v) { r[name] = float_json(v); };
    f("kmod", s.kmod);
    r["bolt_count"] = s.bolt_count;
    f("connector_diameter", s.connector_diameter);
    r["shear_code"] = s.shear_code;
    r["layout_code"] = s.layout_code;
    r["alternatives_available"] = s.alternatives_available;
    f("bolt_diameter", s.bolt_diameter);
    f("bolt_fuk", s.bolt_fuk);
    f("washer_diameter", s.washer_diameter);
    f("washer_thickness", s.washer_thickness);
    f("density", s.density);
    f("fc90k", s.fc90k);
    f("b1", s.b1);
    f("h1", s.h1);
    f("b2", s.b2);
    f("h2", s.h2);
    f("k90", s.k90);
    f("fh0k", s.fh0k);
    f("fh1k", s.fh1k);
    f("fh2k", s.fh2k);
    f("beta", s.beta);
    f("angle_1", s.angle_1);
    f("angle_2", s.angle_2);
    f("t1", s.t1);
    f("t2", s.t2);
    r["t1_label"] = s.t1_label;
    r["t2_label"] = s.t2_label;
    f("my_rk", s.my_rk);
    f("bolt_tensile", s.bolt_tensile);
    f("washer_bearing", s.washer_bearing);
    f("fax_rk", s.fax_rk);
    f("rk_a", s.rk_a);
    f("rk_b", s.rk_b);
    f("rk_c", s.rk_c);
    f("rk_d", s.rk_d);
    f("rk_e", s.rk_e);
    f("rk_f", s.rk_f);
    f("rk_g", s.rk_g);
    f("rk_h", s.rk_h);
    f("rk_j", s.rk_j);
    f("rk_k", s.rk_k);
    f("fv_rk", s.fv_rk);
    f("connector_height", s.connector_height);
    f("connector_rk", s.connector_rk);
    f("nef_spacing", s.nef_spacing);
    r["rows"] = s.rows;
    r["fasteners_per_row"] = s.fasteners_per_row;
    r["nef_applies"] = s.nef_applies;
    f("nef_bolt_row", s.nef_bolt_row);
    f("nef_bolts", s.nef_bolts);
    f("nef_connector_row", s.nef_connector_row);
    f("nef_connectors", s.nef_connectors);
    f("rd_bolts", s.rd_bolts);
    f("rd_connectors", s.rd_connectors);
    f("utilisation", s.utilisation);
    f("he", s.he);
    f("f90_rd", s.f90_rd);
    f("f_perp", s.f_perp);
    f("splitting_ratio", s.splitting_ratio);
    return r;
}

void write_results(JsonText& j, const DesignState& s) {
    j.begin_object();
    j.key("kmod").value(s.kmod);
    j.key("bolt_count").value(s.bolt_count);
    j.key("connector_diameter").value(s.connector_diameter);
    j.key("shear_code").value(s.shear_code);
    j.key("layout_code").value(s.layout_code);
    j.key("alternatives_available").value(s.alternatives_available);
    j.key("bolt_diameter").value(s.bolt_diameter);
    j.key("bolt_fuk").value(s.bolt_fuk);
    j.key("washer_diameter").value(s.washer_diameter);
    j.key("washer_thickness").value(s.washer_thickness);
    j.key("density").value(s.density);
    j.key("fc90k").value(s.fc90k);
    j.key("b1").value(s.b1);
    j.key("h1").value(s.h1);
    j.key("b2").value(s.b2);
    j.key("h2").value(s.h2);
    j.key("k90").value(s.k90);
    j.key("fh0k").value(s.fh0k);
    j.key("fh1k").value(s.fh1k);
    j.key("fh2k").value(s.fh2k);
    j.key("beta").value(s.beta);
    j.key("angle_1").value(s.angle_1);
    j.key("angle_2").value(s.angle_2);
    j.key("t1").value(s.t1);
    j.key("t2").value(s.t2);
    j.key("t1_label").value(s.t1_label);
    j.key("t2_label").value(s.t2_label);
    j.key("my_rk").value(s.my_rk);
    j.key("bolt_tensile").value(s.bolt_tensile);
    j.key("washer_bearing").value(s.washer_bearing);
    j.key("fax_rk").value(s.fax_rk);
    j.key("rk_a").value(s.rk_a);
    j.key("rk_b").value(s.rk_b);
    j.key("rk_c").value(s.rk_c);
    j.key("rk_d").value(s.rk_d);
    j.key("rk_e").value(s.rk_e);
    j.key("rk_f").value(s.rk_f);
    j.key("rk_g").value(s.rk_g);
    j.key("rk_h").value(s.rk_h);
    j.key("rk_j").value(s.rk_j);
    j.key("rk_k").value(s.rk_k);
    j.key("fv_rk").value(s.fv_rk);
    j.key("connector_height").value(s.connector_height);
    j.key("connector_rk").value(s.connector_rk);
    j.key("nef_spacing").value(s.nef_spacing);
    j.key("rows").value(s.rows);
    j.key("fasteners_per_row").value(s.fasteners_per_row);
    j.key("nef_applies").value(s.nef_applies);
    j.key("nef_bolt_row").value(s.nef_bolt_row);
    j.key("nef_bolts").value(s.nef_bolts);
    j.key("nef_connector_row").value(s.nef_connector_row);
    j.key("nef_connectors").value(s.nef_connectors);
    j.key("rd_bolts").value(s.rd_bolts);
    j.key("rd_connectors").value(s.rd_connectors);
    j.key("utilisation").value(s.utilisation);
    j.key("he").value(s.he);
    j.key("f90_rd").value(s.f90_rd);
    j.key("f_perp").value(s.f_perp);
    j.key("splitting_ratio").value(s.splitting_ratio);
    j.end_object();
}

// Puts each field of the visited record into the open object, typed by its C++ type.
struct FieldText {
    JsonText& j;
    void operator()(const char* name, const std::string& text, std::size_t) { j.key(name).value(text); }
    void operator()(const char* name, std::int16_t value) { j.key(name).value(value); }
    void operator()(const char* name, bool value) { j.key(name).value(value); }
    void operator()(const char* name, float value) { j.key(name).value(value); }
};

void write_sum(JsonText& j, const SpacingSum& sum, float depth) {
    j.begin_object();
    j.key("label").value(sum.label);
    j.key("bolt_sum").value(sum.bolt_sum);
    j.key("connector_sum").value(sum.connector_sum);
    j.key("depth").value(depth);
    j.key("bolt_fits").value(sum_fits(sum.bolt_sum, depth));
    j.key("connector_fits").value(sum_fits(sum.connector_sum, depth));
    j.end_object();
}

void write_spacing(JsonText& j, const CalcRun& run) {
    j.begin_object();
    j.key("rows").begin_array();
    for (const auto* group : {&run.table.a, &run.table.b})
        for (const auto& row : *group) {
            if (row.label.empty()) continue;
            j.begin_object();
            j.key("label").value(row.label);
            j.key("bolt_text").value(row.bolt_text());
            j.key("bolt_min").value(row.bolt_min);
            j.key("connector_text").value(row.connector_text());
            j.key("connector_min").value(row.connector_min);
            j.end_object();
        }
    j.end_array();
    j.key("sum_1");
    write_sum(j, run.table.sum_1, run.state.h1);
    j.key("sum_2");
    write_sum(j, run.table.sum_2, run.state.h2);
    j.end_object();
}

Json row_json(const SpacingRow& row) {
    return Json{{"label", row.label},
                {"bolt_text", row.bolt_text()},
                {"bolt_min", float_json(row.bolt_min)},
                {"connector_text", row.connector_text()},
                {"connector_min", float_json(row.connector_min)}};
}

Json sum_json(const SpacingSum& sum, float depth) {
    return Json{{"label", sum.label},
                {"bolt_sum", float_json(sum.bolt_sum)},
                {"connector_sum", float_json(sum.connector_sum)},
                {"depth", float_json(depth)},
                {"bolt_fits", sum_fits(sum.bolt_sum, depth)},
                {"connector_fits", sum_fits(sum.connector_sum, depth)}};
}

Json spacing_json(const CalcRun& run) {
    Json rows = Json::array();
    for (const auto* group : {&run.table.a, &run.table.b})
        for (const auto& row : *group)
            if (!row.label.empty()) rows.push_back(row_json(row));
    return Json{{"rows", rows},
                {"sum_1", sum_json(run.table.sum_1, run.state.h1)},
                {"sum_2", sum_json(run.table.sum_2, run.state.h2)}};
}

}  // namespace

Json float_json(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest double that prints as these 9 digits, so the dump shows exactly them.
    // to_chars/from_chars give the same digits and value as "%.9g" and strtod, without the
    // locale and format parsing of printf (most of the time of a JSON answer).
    char buf[32];
    const auto printed = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific,
                                       8);
    double shortest = 0;
    std::from_chars(buf, printed.ptr, shortest);
    return shortest;
}

Json record_json(const ProjectRecord& record) {
    Json out = Json::object();
    visit_record_fields(record, FieldWriter{out});
    return out;
}

Json calc_json(const CalcRun& run) {
    Json j;
    j["status"] = status_name(run.outcome);
    if (run.outcome != RecalcOutcome::done) j["message"] = outcome_message(run);
    j["inputs"] = record_json(run.record);
    j["results"] = results_json(run.state);
    j["spacing_table"] = spacing_json(run);
    const auto checks = evaluate_checks(run);
    j["checks"] = Json{{"utilisation_ok", checks.utilisation_ok},
                       {"splitting_ok", checks.splitting_ok ? Json(*checks.splitting_ok) : Json(nullptr)},
                       {"spacing_ok", checks.spacing_ok},
                       {"connector_thickness_ok", checks.connector_thickness_ok}};
    return j;
}

std::string calc_json_text(const CalcRun& run, int indent, const std::string* file) {
    std::string text;
    text.reserve(indent < 0 ? 4096 : 8192);
    JsonText j(text, indent);
    j.begin_object();
    if (file) j.key("file").value(*file);
    j.key("status").value(status_name(run.outcome));
    if (run.outcome != RecalcOutcome::done) j.key("message").value(outcome_message(run));
    j.key("inputs").begin_object();
    visit_record_fields(run.record, FieldText{j});
    j.end_object();
    j.key("results");
    write_results(j, run.state);
    j.key("spacing_table");
    write_spacing(j, run);
    const auto checks = evaluate_checks(run);
    j.key("checks").begin_object();
    j.key("utilisation_ok").value(checks.utilisation_ok);
    j.key("splitting_ok");
    if (checks.splitting_ok)
        j.value(*checks.splitting_ok);
    else
        j.null();
    j.key("spacing_ok").value(checks.spacing_ok);
    j.key("connector_thickness_ok").value(checks.connector_thickness_ok);
    j.end_object();
    j.end_object();
    return text;
}

std::string dump_json(const nlohmann::ordered_json& j) {
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dump_json_line(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace lodrex
