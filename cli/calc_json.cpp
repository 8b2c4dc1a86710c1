/*
 * Writes the JSON answer of a calculation in two ways with the same keys in the same order.
 * calc_json builds an ordered_json tree from record_json, results_json and spacing_json, while
 * calc_json_text streams straight into a string through JsonText. Both write the status, the
 * message when the pass stopped early, the inputs record, the results, the spacing table with its
 * two sums, and the checks. float_json maps non-finite floats to null and rounds the rest to nine
 * significant digits. dump_json and dump_json_line print a tree either indented or on one line.
 */
#include "cli/calc_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "cli/json_text.h"
#include "model/design_fields.h"
#include "spacing/spacing_rules.h"

namespace lodrex {
namespace {

using Json = nlohmann::ordered_json;

// Puts each field of the visited record into the object, typed by its C++ type.
struct FieldWriter {
    Json& out;
    // The third argument of the string overload is ignored; only the text goes in.
    void operator()(const char* name, const std::string& text, std::size_t) { out[name] = text; }
    void operator()(const char* name, std::int16_t value) { out[name] = value; }
    void operator()(const char* name, bool value) { out[name] = value; }
    void operator()(const char* name, float value) { out[name] = float_json(value); }
};

// The answer's fields of the design (model/design_fields.h), in the table's order.
Json results_json(const DesignState& s) {
    Json r;
    // The branch is chosen at compile time: floats pass through float_json, and every other type
    // goes in as it is.
    visit_result_fields(s, [&](const char* name, const auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, float>)
            r[name] = float_json(value);
        else
            r[name] = value;
    });
    return r;
}

void write_results(JsonText& j, const DesignState& s) {
    j.begin_object();
    visit_result_fields(s, [&](const char* name, const auto& value) { j.key(name).value(value); });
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
    // The fit flags are worked out here from the sum and the member's depth, not taken from the
    // verdict.
    j.key("bolt_fits").value(sum_fits(sum.bolt_sum, depth));
    j.key("connector_fits").value(sum_fits(sum.connector_sum, depth));
    j.end_object();
}

void write_spacing(JsonText& j, const CalcRun& run) {
    j.begin_object();
    j.key("rows").begin_array();
    // Rows of groups a and b go into one array; rows with an empty label are left out.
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
    // sum_1 is measured against h1 and sum_2 against h2.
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
    // NaN and infinities become JSON null.
    if (!std::isfinite(value)) return nullptr;
    // The shortest double that prints as these 9 digits, so the dump shows exactly them.
    // to_chars/from_chars give the same digits and value as "%.9g" and strtod, without the
    // locale and format parsing of printf (most of the time of a JSON answer).
    char buf[32];
    // Precision 8 in scientific form gives nine significant digits. For example, 0.1f prints as
    // 1.00000001e-01 and reads back as the double 0.100000001, so the dump shows that value rather
    // than 0.10000000149011612.
    const auto printed = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific,
                                       8);
    double shortest = 0;
    // The result is not checked; the 32-byte buffer holds any such text.
    std::from_chars(buf, printed.ptr, shortest);
    return shortest;
}

Json record_json(const ProjectRecord& record) {
    Json out = Json::object();
    // Starting from Json::object() makes an empty record come out as {} rather than null.
    visit_record_fields(record, FieldWriter{out});
    return out;
}

Json calc_json(const CalcRun& run) {
    Json j;
    j["status"] = status_name(run.outcome);
    // The message appears only when the pass stopped early.
    if (run.outcome != RecalcOutcome::done) j["message"] = outcome_message(run);
    j["inputs"] = record_json(run.record);
    j["results"] = results_json(run.state);
    j["spacing_table"] = spacing_json(run);
    const auto checks = evaluate_checks(run);
    // splitting_ok is null when the checks hold no value for it.
    j["checks"] = Json{{"utilisation_ok", checks.utilisation_ok},
                       {"splitting_ok", checks.splitting_ok ? Json(*checks.splitting_ok) : Json(nullptr)},
                       {"spacing_ok", checks.spacing_ok},
                       {"connector_thickness_ok", checks.connector_thickness_ok}};
    return j;
}

std::string calc_json_text(const CalcRun& run, int indent, const std::string* file) {
    std::string text;
    // A guessed capacity, with compact lines expected to be smaller than indented output; the
    // string still grows past it when needed.
    text.reserve(indent < 0 ? 4096 : 8192);
    JsonText j(text, indent);
    j.begin_object();
    // The file key is written only when a name is passed, as for several files on one line each.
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
    // An empty splitting_ok is written as null.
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
    // With the replace handler, invalid UTF-8 in strings is replaced with U+FFFD rather than
    // throwing.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dump_json_line(const nlohmann::ordered_json& j) {
    // An indent of -1 puts the whole object on one line.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace lodrex
