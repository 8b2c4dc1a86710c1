// lodrex suggest FILE [--json] [--top N]: the fastener arrangements that pass every check for the
// design in a project file, best first (the design assistant on the command line).
#include "cli/commands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "calc/design_search.h"
#include "cli/calc_json.h"
#include "cli/calc_run.h"
#include "model/tables.h"
#include "files/record_state.h"
#include "files/shown_text.h"

namespace lodrex {
namespace {

using Json = nlohmann::ordered_json;

// "?" stands in when the index names no bolt, so a row is still printed.
std::string bolt_name(int bolt_index) {
    const auto bolt = lookup_bolt(bolt_index);
    return bolt ? bolt->name : "?";
}

// "D62" from "Double-sided D62".
std::string connector_name(int connector_index) {
    const auto c = lookup_connector(connector_index);
    if (!c) return "?";
    const std::string name = text(c->name, Language::eng);
    // rfind finds the last blank; when there is none it gives npos, and npos + 1 wraps to 0, so
    // the whole name is kept.
    return name.substr(name.rfind(' ') + 1);
}

// What it means when the check fails.
const char* check_text(DesignCheck check) {
    switch (check) {
        case DesignCheck::utilisation: return "utilisation (|P| / Rd above 1.00)";
        case DesignCheck::splitting: return "splitting (ratio above 1.00, or no value)";
        case DesignCheck::depth_member_1: return "depth of member 1 (the stacked minimum distances exceed h1)";
        case DesignCheck::depth_member_2: return "depth of member 2 (the stacked minimum distances exceed h2)";
        case DesignCheck::connector_thickness:
            return "connector thickness (a member thinner than 2.25 he, a middle member than 3.75 he)";
    }
    // This is reached only for a value outside the listed checks.
    return "";
}

std::string fixed(double v, int decimals) {
    // In the text table, a missing or non-finite value is shown as "-".
    if (!std::isfinite(v)) return "-";
    char buf[64];
    // With decimals 2, the value 0.874 prints as "0.87".
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// A share of 0.874 prints as "87%", rounded with no decimals.
std::string percent(float share) { return std::isfinite(share) ? fixed(100.0 * share, 0) + "%" : "-"; }

std::string arrangement_text(const Suggestion& g) {
    std::string text = g.layout_code;
    // Only a five-character code with a non-blank last character gets the alternative's suffix;
    // every other code is shown as it is.
    if (g.layout_code.size() == 5 && g.layout_code[4] != ' ')
        text += g.layout_alt == LayoutAlt::b ? " Alt. 2" : " Alt. 1";
    return text;
}

// ordered_json keeps the keys in insertion order. Spacing, connector index and connector name are
// null when they do not apply, and the floats go through float_json.
Json suggestion_json(const Suggestion& g, int rank) {
    Json j;
    j["rank"] = rank;
    j["bolt_index"] = g.bolt_index;
    j["bolt"] = bolt_name(g.bolt_index);
    j["bolt_count_index"] = g.bolt_count_index;
    j["bolt_count"] = g.bolt_count;
    j["layout_alt"] = layout_alt_text(g.layout_alt);
    j["layout_code"] = g.layout_code;
    j["spacing_index"] = g.spacing_index;
    j["spacing"] = g.spacing_applies ? Json(spacing_list_text(g.spacing_index)) : Json(nullptr);
    j["connector_index"] = g.with_connectors ? Json(g.connector_index) : Json(nullptr);
    j["connector"] = g.with_connectors ? Json(connector_name(g.connector_index)) : Json(nullptr);
    j["utilisation"] = float_json(g.utilisation);
    j["splitting_ratio"] = float_json(g.splitting_ratio);
    j["sum_1"] = float_json(g.governing_sum_1());
    j["sum_2"] = float_json(g.governing_sum_2());
    j["h1"] = float_json(g.h1);
    j["h2"] = float_json(g.h2);
    return j;
}

// The counts, failures and most-failed check describe the whole search; only the suggestions list
// is cut to top.
Json search_json(const std::string& file, const SearchResult& r, bool with_connectors, int top) {
    Json j;
    j["file"] = file;
    j["with_connectors"] = with_connectors;
    j["candidates"] = r.candidates;
    j["passing"] = r.passing.size();
    Json failures;
    // Every check index from 0 to kDesignCheckCount - 1 is cast to a DesignCheck and written under
    // its key.
    for (int i = 0; i < kDesignCheckCount; ++i) failures[check_key(static_cast<DesignCheck>(i))] = r.failures[i];
    j["failures"] = failures;
    const auto most = r.most_failed();
    // most_failed gives no check in some cases, and the key is then null.
    j["most_failed_check"] = most ? Json(check_key(*most)) : Json(nullptr);
    Json list = Json::array();
    // Ranks start at 1; a top of 0 or less gives an empty list.
    for (int i = 0; i < top && i < static_cast<int>(r.passing.size()); ++i)
        list.push_back(suggestion_json(r.passing[i], i + 1));
    j["suggestions"] = list;
    return j;
}

void search_text(std::ostream& o, const SearchResult& r, bool with_connectors, int top) {
    // When nothing passes, the text gives the number of candidates tried and, when there is one,
    // the check that failed most, for example "in 120 of 400".
    if (r.passing.empty()) {
        o << "No arrangement passes every check (" << r.candidates << " tried).\n";
        if (const auto most = r.most_failed())
            o << "The check that fails most often: " << check_text(*most) << ", in "
              << r.failures[static_cast<int>(*most)] << " of " << r.candidates << ".\n";
        return;
    }
    o << r.passing.size() << " of " << r.candidates << " arrangements pass every check"
      << (with_connectors ? " (bolts with connectors)" : " (bolts only)") << "; the best "
      << std::min<std::size_t>(top, r.passing.size()) << ":\n";
    // The header and the rows share the same column widths, so the columns line up; snprintf cuts
    // a row longer than the buffer.
    char line[200];
    std::snprintf(line, sizeof line, "%3s  %-8s %5s  %-13s %7s  %-9s %11s %9s %8s %8s\n", "#", "Bolt", "Count",
                  "Arrangement", "Spacing", "Connector", "Utilisation", "Splitting", "Depth 1", "Depth 2");
    o << line;
    for (int i = 0; i < top && i < static_cast<int>(r.passing.size()); ++i) {
        const Suggestion& g = r.passing[i];
        // Spacing shows "-" when it does not apply, and connector shows "-" for bolts only.
        std::snprintf(line, sizeof line, "%3d  %-8s %5d  %-13s %7s  %-9s %11s %9s %8s %8s\n", i + 1,
                      bolt_name(g.bolt_index).c_str(), g.bolt_count, arrangement_text(g).c_str(),
                      g.spacing_applies ? spacing_list_text(g.spacing_index).c_str() : "-",
                      g.with_connectors ? connector_name(g.connector_index).c_str() : "-",
                      fixed(g.utilisation, 2).c_str(), fixed(g.splitting_ratio, 2).c_str(),
                      percent(g.depth_use_1()).c_str(), percent(g.depth_use_2()).c_str());
        o << line;
    }
    o << "Depth: the minimum distances stacked across the member as a share of its depth.\n";
}

}  // namespace

int run_suggest(const SuggestOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& file = options.file;
    const bool json = options.json;
    const int top = options.top;
    CalcRun run;
    // A file that cannot be read or used ends the command with status 2 and an English message.
    if (const auto error = calculate_project_file(file, run)) {
        err << "lodrex suggest: " << shown_text(file_error_message(*error, Language::eng, run.state.file_version))
            << "\n";
        return 2;
    }
    // The sections are not varied, so a zero dimension leaves nothing to search. A refused
    // connector/bolt pair is no obstacle: the search changes the bolt.
    if (run.outcome == RecalcOutcome::zero_dimension) {
        err << "lodrex suggest: A section dimension is 0; nothing is calculated.\n";
        return 2;
    }
    // The search starts from the calculated state, so it keeps the file's sections and connection.
    const SearchResult result = search_designs(run.state);
    if (json)
        out << dump_json(search_json(file, result, run.state.with_connectors, top)) << "\n";
    else
        search_text(out, result, run.state.with_connectors, top);
    // Status 1 means the search ran but no arrangement passes; 0 means at least one does.
    return result.passing.empty() ? 1 : 0;
}

}  // namespace lodrex
