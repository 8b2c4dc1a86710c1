// recalculate(): captions, the calculation pass, then every result label, colour, visibility and
// drawing of the main window from the design state. A pass that stops early (refused connector,
// a zero section) leaves the later results on screen as they were.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "calc/connector_capacity.h"
#include "calc/layout_selection.h"
#include "calc/recalculate.h"
#include "calc/splitting.h"
#include "calc/verdict.h"
#include "drawings/check_tables.h"
#include "drawings/drawings.h"
#include "model/design_fields.h"
#include "model/parse_number.h"
#include "model/tables.h"
#include "render/painter_surface.h"
#include "render/picture_box.h"
#include "surface/picture.h"
#include "ui/language_texts.h"
#include "ui/language_texts_tables.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

void set_text(QLabel* l, const std::string& text) { l->setText(QString::fromStdString(text)); }
void set_text(QLineEdit* l, const std::string& text) { l->setText(QString::fromStdString(text)); }

// Text colour of an enabled control; a disabled one keeps the grey of its style.
// A label on the window's own background (no fill of its own) gets a lighter shade of the colour
// on a dark theme, so a green or red verdict stays readable there; filled boxes keep the colour.
void text_colour(QWidget* w, QColor colour) {
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    if (dark && !w->autoFillBackground() && colour.lightness() < 150)
        colour = QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), 170);
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, colour);
    w->setPalette(p);
}

// A ratio: bold, green when it is at most 1, red above; the verdict also in words for screen
// readers and as the tip.
void show_ratio(QLabel* l, const std::string& shown, bool passes, Language language) {
    set_text(l, shown);
    const QString words = QString::fromUtf8(text(passes ? TextId::ratio_passes : TextId::ratio_fails, language));
    l->setAccessibleDescription(words);
    l->setToolTip(words);
    text_colour(l, to_qcolor(passes ? kGreen : kRed));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

void paint_list(QComboBox* list, Colour colour) {
    QPalette p = list->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, to_qcolor(colour));
        p.setColor(group, QPalette::Button, to_qcolor(colour));
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::ButtonText, Qt::black);
    }
    list->setPalette(p);
}

// The checks as the verdict line names them, by their stable key. Keyed by text so that a check
// added to judge_design needs only its row here.
struct CheckName {
    const char* key;
    TextId name;
};
constexpr CheckName kCheckNames[] = {
    {"utilisation", TextId::check_utilisation},
    {"splitting", TextId::check_splitting},
    {"depth_member_1", TextId::check_depth_member_1},
    {"depth_member_2", TextId::check_depth_member_2},
    {"connector_thickness", TextId::check_connector_thickness},
};

// How a failing check is named in the verdict line, in the window's words; a member depth also
// carries the member's name for the connection type.
std::string check_name(DesignCheck check, const DesignState& s) {
    const std::string key = check_key(check);
    const auto row = std::find_if(std::begin(kCheckNames), std::end(kCheckNames),
                                  [&](const CheckName& n) { return key == n.key; });
    if (row == std::end(kCheckNames)) return key;
    std::string name = text(row->name, s.language);
    const bool member_1 = check == DesignCheck::depth_member_1, member_2 = check == DesignCheck::depth_member_2;
    if (member_1 || member_2) {
        if (const auto c = member_captions(s.connection_type, s.language)) {
            std::string member = member_1 ? c->member_1 : c->member_2;
            while (!member.empty() && member.back() == ' ') member.pop_back();
            if (!member.empty()) name += " (" + member + ")";
        }
    }
    return name;
}

// The overall verdict of a complete pass: every check passes, or the failing ones by name.
std::string verdict_line(const Verdict& v, const DesignState& s) {
    if (v.passes()) return text(TextId::verdict_all_pass, s.language);
    std::string line = text(TextId::verdict_not_passed, s.language);
    bool first = true;
    for (const DesignCheck c : v.failing()) {
        line += (first ? "" : ", ") + check_name(c, s);
        first = false;
    }
    return line;
}

// Replaces a box's drawing by a picture, kept at its own proportions and centred. Without a
// picture a quiet grey frame with a caption stands in.
void show_picture_in(PictureBox& box, const std::shared_ptr<const Picture>& picture, const std::string& caption) {
    // Fitted to the box's proportions, so fitted again when they change (captions of another
    // language give the frames other widths after the drawing was made).
    box.redraw_on_resize = [&box, picture, caption] { show_picture_in(box, picture, caption); };
    box.clear();
    box.set_scale(0, 100, 100, 0);
    if (!picture) {
        box.fore_colour = rgb(190, 190, 190);
        box.line_style = LineStyle::dash;
        box.rectangle(3, 97, 97, 3);
        box.line_style = LineStyle::solid;
        box.set_font("arial", 8);
        box.print_at(50 - box.text_width(caption) / 2, 50 + box.text_height() / 2, caption);
        box.fore_colour = kBlack;
        return;
    }
    const double box_aspect = static_cast<double>(std::max(1, box.width())) / std::max(1, box.height());
    const double pic_aspect = picture->width_pt() / picture->height_pt();
    double w = 100, h = 100;
    if (box_aspect > pic_aspect)
        w = 100 * pic_aspect / box_aspect;
    else
        h = 100 * box_aspect / pic_aspect;
    box.draw_picture(picture, Rect{(100 - w) / 2, 100 - (100 - h) / 2, w, -h});
}

// Whether every text printed on the box ends inside it.
bool texts_fit(PictureBox& box) {
    const Font kept = box.DrawingSurface::font;
    bool fits = true;
    for (const DrawOp& op : box.ops()) {
        if (op.kind != DrawOp::Kind::text || !fits) continue;
        box.DrawingSurface::font = op.font;
        fits = op.points[0].x + box.text_width(op.text) <= 100.0;
    }
    box.DrawingSurface::font = kept;
    return fits;
}

}  // namespace

std::string MainWindow::box_text(const DesignField& field, std::optional<double> value) const {
    return fmt(value.value_or(number(s_, field)), field.pattern);
}

// The blank is part of the pattern: a value without a number leaves the label empty.
std::string MainWindow::label_text(const DesignField& field, std::optional<double> value) const {
    return fmt(value.value_or(number(s_, field)), (std::string(field.pattern) + " ").c_str());
}

void MainWindow::recalculate() {
    if (!s_.standard_dims) read_free_sections();
    // Captions are set again only when the language or the connection type changed.
    if (const std::pair shown{s_.language, static_cast<int>(s_.connection_type)}; captions_shown_ != shown) {
        apply_language_texts(this, s_);
        captions_shown_ = shown;
    }
    const RecalcOutcome outcome = recalculate_design(s_, table_);
    const bool complete = outcome == RecalcOutcome::done;

    set_text(c_.txtprosjekt, without_padding(s_.project_name));
    set_text(c_.txtid, without_padding(s_.identification));
    show_caption();
    set_text(c_.Lbl_lastvar_2, s_.load_duration_text);
    set_text(c_.Lbl_klima_2, box_text(design_field("service_class")));
    set_text(c_.Lbl_kmod2, label_text(design_field("kmod")));
    // Results of an earlier design are greyed and the check tables emptied while the pass stops
    // early, so nothing on screen passes for the design that is entered.
    results_complete_ = complete;
    for (QWidget* w : std::initializer_list<QWidget*>{
             c_.Lbl_bolt_kap2, c_.Lbl_bulldog_kap2, c_.Lbl_last_kontroll, c_.Lbl_Rd_kontroll,
             c_.Lbl_Rd_bulldog_kontroll, c_.Lbl_uf, c_.Lbl_2_nef_max, c_.Lbl_tot_eff_bulldog_2, c_.Lbl_tverr_2,
             c_.Lbl_bulldog2, c_.Pic_av_bolter_dif, c_.Pic_av_bulldog_dif, c_.Cmd_detail})
        w->setEnabled(complete);
    if (!complete) {
        c_.Pic_av_bolter_dif->clear();
        c_.Pic_av_bulldog_dif->clear();
    }
    show_verdict(complete);
    if (s_.with_connectors) show_combination_check();
    // The report prints the last complete pass; after a stop it would show another design's results.
    c_.mnuprint->setEnabled(complete);
    c_.mnuexportpdf->setEnabled(complete);
    if (outcome == RecalcOutcome::refused_combination) return;

    show_looked_up_values();
    if (outcome == RecalcOutcome::zero_dimension) return;
    show_results();
    show_verdict(true);
    remember_for_undo();
}

// One line under the capacities: whether every check of judge_design passes, or which fail.
void MainWindow::show_verdict(bool complete) {
    if (!complete) {
        set_text(c_.Lbl_verdict, text(TextId::verdict_none, s_.language));
        text_colour(c_.Lbl_verdict, QColor(128, 128, 128));
        return;
    }
    const Verdict v = judge_design(s_, table_);
    set_text(c_.Lbl_verdict, verdict_line(v, s_));
    text_colour(c_.Lbl_verdict, to_qcolor(v.passes() ? kGreen : kRed));
}

QString MainWindow::verdict_text() const { return c_.Lbl_verdict->text(); }

// Free input: the boxes hold the sections. Only a value the box itself would accept (a number
// above 0) reaches the design; anything else leaves the value as it was (its box reports it when left).
void MainWindow::read_free_sections() {
    const std::pair<QLineEdit*, float*> boxes[] = {
        {c_.Txt_b1, &s_.b1}, {c_.Txt_h1, &s_.h1}, {c_.Txt_b2, &s_.b2}, {c_.Txt_h2, &s_.h2}};
    for (const auto& [box, field] : boxes) {
        const ParsedNumber p = parse_number(box->text().toStdString());
        if (p.ok() && p.value > 0.0f) *field = p.value;
    }
}

// Connectors that the bolt cannot take: the list turns green, printing is disabled and the
// engineer is told; otherwise the list is white and printing allowed.
void MainWindow::show_combination_check() {
    paint_list(c_.Comb_bulldog, s_.input_blocked ? kFocusGreen : kWhite);
    c_.mnuprint->setEnabled(!s_.input_blocked);
    if (!s_.input_blocked) return;
    show_message(this, text(TextId::msg_connector_too_small, s_.language), MessageIcon::none);
}

void MainWindow::show_looked_up_values() {
    set_text(c_.Lbl_skive_diameter2, label_text(design_field("washer_diameter")));
    set_text(c_.Lbl_skive_tykk2, label_text(design_field("washer_thickness")));
    set_text(c_.lbl_densitet2, label_text(design_field("density")));
    set_text(c_.Lbl_fc90k2, label_text(design_field("fc90k")));
    if (!s_.standard_dims) return;
    const bool glulam = s_.member_kind == MemberKind::glulam;
    const QSignalBlocker quiet1(c_.Comb_st_dim_b1_h1), quiet2(c_.Comb_st_dim_b2_h2);
    c_.Comb_st_dim_b1_h1->setCurrentIndex(glulam ? s_.glulam_dim_index_1 : s_.sawn_dim_index_1);
    c_.Comb_st_dim_b2_h2->setCurrentIndex(glulam ? s_.glulam_dim_index_2 : s_.sawn_dim_index_2);
}

void MainWindow::show_results() {
    // The boxes mirror the standard sections; typed sections stay as the engineer left them.
    if (s_.standard_dims) {
        set_text(c_.Txt_b1, box_text(design_field("b1")));
        set_text(c_.Txt_h1, box_text(design_field("h1")));
        set_text(c_.Txt_b2, box_text(design_field("b2")));
        set_text(c_.Txt_h2, box_text(design_field("h2")));
    }
    show_picture_in(*c_.Pic_forbindelse, connection_picture(s_.shear_code), s_.shear_code);
    for (QPushButton* b : c_.Cmd_boltetype) b->setEnabled(s_.alternatives_available);
    if (s_.with_connectors) set_text(c_.Lbl_bulldog2, label_text(design_field("connector_rk")));

    show_drawings();
    {
        const QSignalBlocker quiet(c_.Comb_bolt_avstand);
        c_.Comb_bolt_avstand->setCurrentIndex(s_.spacing_index);
    }

    c_.Lbl_tot_eff_bulldog_1->setVisible(s_.with_connectors);
    c_.Lbl_tot_eff_bulldog_2->setVisible(s_.with_connectors);
    // Without a reduction the effective numbers are the bolt count, in the same pattern.
    set_text(c_.Lbl_2_nef_max, label_text(design_field("nef_bolts"), s_.nef_applies ? s_.nef_bolts : s_.bolt_count));
    set_text(c_.Lbl_tot_eff_bulldog_2,
             label_text(design_field("nef_connectors"), s_.nef_applies ? s_.nef_connectors : s_.bolt_count));
    // A row at an angle to the load has no chosen spacing: the list only shows where it counts.
    c_.lbl_txt_avstand->setVisible(chosen_spacing_applies(s_));
    c_.Comb_bolt_avstand->setVisible(chosen_spacing_applies(s_));

    // A hand-entered he stays in its box; the ratio follows every pass either way.
    if (!s_.manual_he) {
        c_.Txt_alp->setEnabled(s_.connection_type >= 1 && s_.connection_type <= 3);
        set_text(c_.Txt_man_he, box_text(design_field("he")));
    }
    show_splitting_ratio();

    set_text(c_.Lbl_bolt_kap2, label_text(design_field("rd_bolts")));
    if (s_.with_connectors) set_text(c_.Lbl_bulldog_kap2, label_text(design_field("rd_connectors")));
    // The check line P / Rd: the numbers alone.
    set_text(c_.Lbl_last_kontroll, box_text(design_field("load_p"), std::fabs(s_.load_p)));
    set_text(c_.Lbl_Rd_kontroll, box_text(design_field("rd_bolts")));
    if (s_.with_connectors) set_text(c_.Lbl_Rd_bulldog_kontroll, box_text(design_field("rd_connectors")));
    show_ratio(c_.Lbl_uf, label_text(design_field("utilisation")), utilisation_passes(s_), s_.language);
    show_connector_thickness();
    c_.Cmd_detail->setVisible(true);
}

// With connectors: the thickness the teeth need in each member (EN 1995-1-1 8.10) against b1 and
// b2, and the verdict, green or red like the ratios.
void MainWindow::show_connector_thickness() {
    const auto t = connector_thickness(s_);
    c_.Lbl_forb_tykkelse->setVisible(t.has_value());
    if (!t) return;
    const auto member = [this](const char* b, float present, float needed, bool fits) {
        return std::string(b) + " = " + fmt(present, "0") + (fits ? " \xE2\x89\xA5 " : " < ") + fmt(needed, "0.0") +
               " mm";
    };
    const std::string line = std::string(text(TextId::window_connector_thickness, s_.language)) +
                             member("b1", t->present_1, t->needed_1, t->fits_1()) + ",  " +
                             member("b2", t->present_2, t->needed_2, t->fits_2()) + "   " +
                             (t->fits() ? "OK" : text(TextId::not_ok, s_.language));
    show_ratio(c_.Lbl_forb_tykkelse, line, t->fits(), s_.language);
}

void MainWindow::show_splitting_ratio() {
    show_ratio(c_.Lbl_tverr_2, box_text(design_field("splitting_ratio")), splitting_passes(s_), s_.language);
}

// The two check tables are cleared, the connector frames shown or hidden, the spacing diagram put
// in both diagram boxes and the tables printed (the connector one also while its frame is hidden).
void MainWindow::show_drawings() {
    c_.Pic_av_bolter_dif->clear();
    c_.Pic_av_bulldog_dif->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{c_.Fra_av_bulldog, c_.Fra_bulldog, c_.Lbl_bulldog_kap1,
                                                      c_.Lbl_bulldog_kap2, c_.Lbl_pluss, c_.Lbl_Rd_bulldog_kontroll})
        w->setVisible(s_.with_connectors);
    const auto diagram = spacing_diagram(type_digit(s_), s_.bolt_count, s_.layout_alt, is_compression(s_));
    show_picture_in(*c_.Pic_av_bolter, diagram, s_.layout_code);
    show_picture_in(*c_.Pic_av_bulldog, diagram, s_.layout_code);
    show_check_tables();
}

// The tables in the largest font whose lines do not run into each other (a line is 5 units) and
// whose every text, the note included, ends inside the box.
void MainWindow::show_check_tables() {
    PictureBox& bolt = *c_.Pic_av_bolter_dif;
    PictureBox& connector = *c_.Pic_av_bulldog_dif;
    // The font is chosen for the boxes' size: another size chooses again. Tables emptied by a
    // pass that stopped early stay empty.
    for (PictureBox* box : {&bolt, &connector})
        box->redraw_on_resize = [this] {
            if (results_complete_) show_check_tables();
        };
    double size = 9.0;
    bolt.set_font("arial", size);
    // A line of text a little taller than the 5 units between rows still keeps its ink (brackets,
    // descenders) clear of the next row.
    while (size > 5.0 && bolt.text_height() > 5.6) bolt.set_font("arial", size -= 0.5);
    for (;; size -= 0.5) {
        for (PictureBox* box : {&bolt, &connector}) {
            box->clear();
            box->set_scale(0, 100, 100, 0);
            box->fore_colour = kBlack;
            box->set_font("arial", size);
        }
        show_spacing_tables(s_, table_, bolt, connector);
        // A hidden connector table has no real size to fit; it is measured when it shows.
        const bool connector_fits = !connector.isVisible() || texts_fit(connector);
        if (size <= 5.0 || (texts_fit(bolt) && connector_fits)) break;
    }
}

}  // namespace lodrex
