// The report driver: page system, the order and places of the sections, the title block and
// the section headings.
#include "report/report.h"

#include "model/parse_number.h"
#include "report/text_cut.h"
#include "report/report_parts.h"

namespace lodrex {
namespace report {
namespace {

constexpr const char* kMakerNotice = "(c) The Lodrex developers";

// Frame of the title block as (x1, dy1, x2, dy2) relative to its top-left corner; y offsets
// downwards.
struct FrameLine {
    double x1, dy1, x2, dy2;
};
constexpr FrameLine kTitleFrame[] = {
    {0, 0, 170, 0},  // top edge
    {62, 8, 170, 8},  // under the project and page cells
    {0, 15, 170, 15},  // under the identification row
    {0, 19, 170, 19},  // bottom edge
    {147, 11.5, 170, 11.5},  // between date and time
    {0, 5.5, 62, 5.5},  // under the program name
    {0, 19, 0, 0},  // left edge
    {62, 15, 62, 0},  // right of the program cell
    {147, 15, 147, 8},  // left of the date/time cell
    {158, 0, 158, 8},  // left of the page cell
    {170, 0, 170, 19},  // right edge
};

// A long path keeps its start and its file name and loses the middle, so that it stays inside
// its cell instead of running off the page.
std::string fit_path(const DrawingSurface& s, const std::string& path, double room) {
    if (s.text_width(path) <= room) return path;
    const std::string dots = "...";
    std::string head = path, tail;
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) {
        head = path.substr(0, slash);
        tail = path.substr(slash);
    }
    while (!head.empty() && s.text_width(head + dots + tail) > room) head = utf8_left(head, utf8_length(head) - 1);
    while (!tail.empty() && s.text_width(head + dots + tail) > room) tail = utf8_mid(tail, 1, utf8_length(tail));
    return head + dots + tail;
}

}  // namespace

void text_at(DrawingSurface& s, double x, double y, std::string_view text) {
    s.current_x = x;
    s.current_y = y;
    s.print(text);
}

void verdict_at(DrawingSurface& s, const DesignState& d, double x, double y, bool ok) {
    const Colour before = s.fore_colour;
    s.fore_colour = ok ? kGreen : kRed;
    bold_text_at(s, x, y, ok ? "OK" : text(TextId::not_ok, d.language));
    s.fore_colour = before;
}

void bold_text_at(DrawingSurface& s, double x, double y, std::string_view text) {
    s.font.bold = true;
    text_at(s, x, y, text);
    s.font.bold = false;
}

void right_aligned(DrawingSurface& s, double end_x, double y, std::string_view text) {
    text_at(s, end_x - s.text_width(text), y, text);
}

void title_block(DrawingSurface& s, const DesignState& d, const ReportStamp& stamp, double x, double y, int page) {
    s.line_width = 6;
    for (const auto& l : kTitleFrame) s.line(x + l.x1, y - l.dy1, x + l.x2, y - l.dy2);

    s.set_font("arial", 11, true);
    text_at(s, x + 1, y - 0.2, "Lodrex");
    s.set_font("arial", 8);
    text_at(s, x + 1, y - 5.8, std::string(text(TextId::report_version, d.language)) + d.file_version);
    text_at(s, x + 1, y - 8.7, text(TextId::report_program_line, d.language));
    // The notice in small print: at 8 points it sits on the line below it.
    s.font.size = 7;
    text_at(s, x + 1, y - 11.8, kMakerNotice);
    s.font.size = 8;

    // Long texts continue on a second line of their cell; a blank remainder prints nothing. A
    // line takes no more characters than its cell is wide for (wide capitals), the second line
    // then starting where the first stopped.
    auto fitting = [&](const std::string& text, std::size_t n, double room) {
        while (n > 0 && s.text_width(utf8_left(text, n)) > room) --n;
        return n;
    };
    auto two_lines = [&](double tx, double y1, double y2, const std::string& text, std::size_t first, double room) {
        first = fitting(text, first, room);
        text_at(s, tx, y1, utf8_left(text, first));
        std::string rest = utf8_mid(text, first, 60);
        rest = utf8_left(rest, fitting(rest, utf8_length(rest), room));
        if (rest.find_first_not_of(' ') != std::string::npos) text_at(s, tx, y2, rest);
    };
    text_at(s, x + 63, y - 0.8, text(TextId::report_project, d.language));
    two_lines(x + 75, y - 0.8, y - 4, d.project_name, 37, 82);
    text_at(s, x + 159, y - 0.7, text(TextId::report_page, d.language));
    text_at(s, x + 159, y - 4, " " + std::to_string(page));
    text_at(s, x + 162, y - 4, "/ " + std::to_string(kReportPages));
    text_at(s, x + 63, y - 8.7, text(TextId::report_identification, d.language));
    // Its second line a little higher, clear of the cell's bottom line with its commas and tails.
    two_lines(x + 81, y - 8.7, y - 11.6, d.identification, 44, 65);
    text_at(s, x + 1, y - 15.7, "File:");
    text_at(s, x + 8, y - 15.7, fit_path(s, d.file_title, 161));

    // A date or time longer than its cell (a locale's month name) is set smaller to stay inside it.
    auto stamp_line = [&](double ty, const std::string& label, const std::string& value) {
        s.set_font("arial", 7);
        text_at(s, x + 148, ty, label);
        const double vx = x + 148 + s.text_width(label) + 2;
        while (s.font.size > 4 && vx + s.text_width(value) > x + 169.5) s.font.size -= 0.5;
        text_at(s, vx, ty, value);
        s.font.size = 7;
    };
    stamp_line(y - 8.7, text(TextId::report_date, d.language), stamp.date);
    stamp_line(y - 12, text(TextId::report_time, d.language), stamp.time);
}

void section_heading(DrawingSurface& s, const DesignState& d, Heading h, double x, double y, double size) {
    std::string heading;
    switch (h) {
        case Heading::general: heading = text(TextId::report_heading_general, d.language); break;
        case Heading::connection: heading = text(TextId::report_heading_connection, d.language); break;
        case Heading::loading: heading = text(TextId::report_heading_loading, d.language); break;
        case Heading::capacity: heading = text(TextId::report_heading_capacity, d.language); break;
        case Heading::bolt_spacing:
            heading = fill(text(TextId::report_heading_bolt_spacing, d.language),
                           {format_number(d.bolt_diameter, "00")});
            break;
        case Heading::connector_spacing:
            heading = fill(text(TextId::report_heading_connector_spacing, d.language),
                           {format_number(d.connector_diameter, "00")});
            break;
    }
    s.set_font("Times New Roman", size, true, true);
    text_at(s, x, y, heading);
    s.font.bold = false;
    s.font.italic = false;
}

}  // namespace report

bool draw_report(ReportTarget& target, const DesignState& d, const SpacingTable& table, const ReportStamp& stamp) {
    using namespace report;
    DrawingSurface& s = target.surface();
    s.set_scale(0, 290, 200, 0);
    s.fore_colour = kBlack;

    title_block(s, d, stamp, 15, 290, 1);
    section_heading(s, d, Heading::general, 15, 268, 9);
    general_data_block(s, d, 15, 262, 9);
    section_heading(s, d, Heading::connection, 15, 240, 9);
    connection_picture_box(s, d, 16, 229, 30, 30);
    connection_table(s, d, 15, 235, 9);
    section_heading(s, d, Heading::loading, 15, 194, 9);
    load_line(s, d, 15, 188, 9);
    overall_verdict_line(s, d, table, 100, 188);
    section_heading(s, d, Heading::capacity, 15, 182, 9);
    capacity_section(s, d, 16, 177);
    formula_images(s, d);

    if (!target.new_page()) return false;
    title_block(s, d, stamp, 15, 290, 2);
    section_heading(s, d, Heading::bolt_spacing, 15, 265, 9);
    // Both diagrams start at the frame, as the rest of the page does.
    spacing_diagram_box(s, d, 15, 255, 65, 67.6);
    spacing_rows(s, d, table, SpacingKind::bolt, 15, 262);
    if (d.with_connectors) {
        section_heading(s, d, Heading::connector_spacing, 15, 185, 9);
        spacing_diagram_box(s, d, 15, 170, 65, 67.6);
        spacing_rows(s, d, table, SpacingKind::connector, 15, 175);
        connector_thickness_line(s, d, 15, 95);
    }
    return target.end_document();
}

}  // namespace lodrex
