// The result side of the main window: capacities and the check, effective numbers, splitting,
// and the two spacing frames with their diagrams and check tables.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawings/drawings.h"
#include "model/tables.h"
#include "render/picture_box.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_parts.h"

namespace lodrex {

using namespace window_parts;

namespace {

// The capacities and the check P / (Rd bolts + Rd connectors) on top; below them the effective
// numbers and the splitting check side by side.
void build_capacity(QWidget* res, QVBoxLayout* v, MainControls& c) {
    // The capacity frame uses a five-column grid. Columns 0 to 2 hold captions and values, column
    // 3 stretches, and column 4 holds the buttons.
    c.Fra_bolt_kap = frame(res, "Fra_bolt_kap", "Kapasitet av forbindelse (kN)");
    QWidget* f = c.Fra_bolt_kap;
    auto* g = tight(new QGridLayout(f), 4, 2, 4, 4, 3);
    c.Lbl_bolt_kap1 = label(f, "Lbl_bolt_kap1", "Total kapasitet av bolter, Rd =");
    c.Lbl_bolt_kap2 = result_box(f, "Lbl_bolt_kap2");
    c.Lbl_bulldog_kap1 = label(f, "Lbl_bulldog_kap1", "Total kapasitet av forbinder, Rd  =");
    c.Lbl_bulldog_kap2 = result_box(f, "Lbl_bulldog_kap2");
    c.Lbl_bolt_kontroll = label(f, "Lbl_bolt_kontroll", "Kontroll =");
    c.Lbl_last_kontroll = label(f, "Lbl_last_kontroll", "");
    // The text labels "/(", "+" and ") = " sit between three empty labels that other code fills.
    // Together they print the check as one expression, and the larger font makes the division sign
    // stand out.
    c.Lbl_strek = label(f, "Lbl_strek", "/(");
    QFont big = c.Lbl_strek->font();
    big.setPointSizeF(12);
    c.Lbl_strek->setFont(big);
    c.Lbl_Rd_kontroll = label(f, "Lbl_Rd_kontroll", "");
    c.Lbl_pluss = label(f, "Lbl_pluss", "+");
    c.Lbl_Rd_bulldog_kontroll = label(f, "Lbl_Rd_bulldog_kontroll", "");
    c.Lbl_lik = label(f, "Lbl_lik", ") = ");
    c.Lbl_uf = result_box(f, "Lbl_uf", 44);
    c.Lbl_verdict = label(f, "Lbl_verdict", "");
    c.Lbl_verdict->setWordWrap(true);
    QFont bold = c.Lbl_verdict->font();
    bold.setBold(true);
    c.Lbl_verdict->setFont(bold);
    c.Cmd_detail = command(f, "Cmd_detail", "Detaljerte resultater");
    c.Cmd_suggest = command(f, "Cmd_suggest", "Foresl\xC3\xA5...");
    c.Lbl_forb_tykkelse = label(f, "Lbl_forb_tykkelse", "");

    auto* expression = tight(new QHBoxLayout, 0, 0, 0, 0, 2);
    for (QLabel* l :
         {c.Lbl_last_kontroll, c.Lbl_strek, c.Lbl_Rd_kontroll, c.Lbl_pluss, c.Lbl_Rd_bulldog_kontroll, c.Lbl_lik})
        expression->addWidget(l);
    expression->addWidget(c.Lbl_uf);
    // The trailing stretch keeps the expression packed to the left of its cell.
    expression->addStretch();

    // Each capacity caption spans columns 0 and 1, so both value boxes line up in column 2.
    g->addWidget(c.Lbl_bolt_kap1, 0, 0, 1, 2);
    g->addWidget(c.Lbl_bolt_kap2, 0, 2);
    g->addWidget(c.Lbl_bulldog_kap1, 1, 0, 1, 2);
    g->addWidget(c.Lbl_bulldog_kap2, 1, 2);
    g->addWidget(c.Lbl_bolt_kontroll, 2, 0);
    g->addLayout(expression, 2, 1, 1, 3);
    // Cmd_detail spans rows 0 and 1 and is centred between the two capacity rows.
    g->addWidget(c.Cmd_detail, 0, 4, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(c.Cmd_suggest, 2, 4, Qt::AlignRight | Qt::AlignVCenter);
    g->setColumnStretch(3, 1);

    c.Fra_nef = frame(f, "Fra_nef", "Effektive antall bolter og forbindere");
    auto* gn = tight(new QGridLayout(c.Fra_nef), 4, 1, 4, 3, 3);
    c.Lbl_tot_eff_bolts_1 = label(c.Fra_nef, "Lbl_tot_eff_bolts_1", "Eff. bolter");
    c.Lbl_2_nef_max = result_box(c.Fra_nef, "Lbl_2_nef_max", 44);
    c.Lbl_tot_eff_bulldog_1 = label(c.Fra_nef, "Lbl_tot_eff_bulldog_1", "Eff. forb.");
    c.Lbl_tot_eff_bulldog_2 = result_box(c.Fra_nef, "Lbl_tot_eff_bulldog_2", 44);
    c.lbl_txt_avstand = label(c.Fra_nef, "lbl_txt_avstand", "Bolte avstand");
    c.Comb_bolt_avstand = list(c.Fra_nef, "Comb_bolt_avstand");
    // Index i of the spacing list is the choice passed to spacing_list_text(i), from 0 to
    // kSpacingChoices - 1.
    for (int i = 0; i < kSpacingChoices; ++i)
        c.Comb_bolt_avstand->addItem(QString::fromStdString(spacing_list_text(i)));
    c.Cmd_Bolt_eff_bolt = command(c.Fra_nef, "Cmd_Bolt_eff_bolt", "");
    c.Cmd_Bolt_eff_bolt->setFixedSize(24, 22);
    set_picture(c.Cmd_Bolt_eff_bolt, info_button_picture(), QSize(18, 16), "?");
    gn->addWidget(c.Lbl_tot_eff_bolts_1, 0, 0);
    gn->addWidget(c.Lbl_2_nef_max, 0, 1);
    gn->addWidget(c.Lbl_tot_eff_bulldog_1, 0, 3);
    gn->addWidget(c.Lbl_tot_eff_bulldog_2, 0, 4);
    gn->addWidget(c.lbl_txt_avstand, 1, 0);
    gn->addWidget(c.Comb_bolt_avstand, 1, 1);
    gn->addWidget(c.Cmd_Bolt_eff_bolt, 1, 4, Qt::AlignRight);
    // Empty column 2 separates the bolt pair from the connector pair and takes the spare width.
    gn->setColumnStretch(2, 1);

    c.Fra_tverr_brudd = frame(f, "Fra_tverr_brudd", "Tverrstrekksbrudd");
    auto* gt = tight(new QGridLayout(c.Fra_tverr_brudd), 4, 1, 4, 3, 3);
    c.Check_man = named(new QCheckBox(QStringLiteral("Manuell input"), c.Fra_tverr_brudd), "Check_man");
    c.Lbl_man_he = label(c.Fra_tverr_brudd, "Lbl_man_he", "he =");
    c.Txt_man_he = number_box(c.Fra_tverr_brudd, "Txt_man_he", "00000");
    c.lbl_tverr_1 = label(c.Fra_tverr_brudd, "lbl_tverr_1", "Kontroll =");
    c.Lbl_tverr_2 = result_box(c.Fra_tverr_brudd, "Lbl_tverr_2", 52);
    c.Cmd_tverr = command(c.Fra_tverr_brudd, "Cmd_tverr", "");
    c.Cmd_tverr->setFixedSize(24, 22);
    set_picture(c.Cmd_tverr, info_button_picture(), QSize(18, 16), "?");
    gt->addWidget(c.Check_man, 0, 0);
    gt->addWidget(c.Lbl_man_he, 0, 2, Qt::AlignRight);
    gt->addWidget(c.Txt_man_he, 0, 3, Qt::AlignRight);
    gt->addWidget(c.lbl_tverr_1, 1, 0);
    // The ratio may reach under "he =": a large ratio keeps the frame narrow.
    gt->addWidget(c.Lbl_tverr_2, 1, 2, 1, 2, Qt::AlignRight);
    gt->addWidget(c.Cmd_tverr, 1, 4, Qt::AlignRight);
    // Column 1 is empty and stretches, which pushes the he box, the ratio and the info button to
    // the right.
    gt->setColumnStretch(1, 1);

    auto* below = tight(new QHBoxLayout, 0, 2, 0, 0, 4);
    // Equal stretch factors split the extra width evenly between the two sub-frames once their
    // minimums are met.
    below->addWidget(c.Fra_nef, 1);
    below->addWidget(c.Fra_tverr_brudd, 1);
    // Rows 3 to 5 span all five columns. The two sub-frames are children of f, so they sit inside
    // the capacity frame below the expression.
    g->addWidget(c.Lbl_forb_tykkelse, 3, 0, 1, 5);
    g->addWidget(c.Lbl_verdict, 4, 0, 1, 5);
    g->addLayout(below, 5, 0, 1, 5);
    v->addWidget(f);
}

// A spacing frame: the diagram on the left, the check table in its own frame on the right.
void build_spacing_frame(QWidget* res, QVBoxLayout* v, QGroupBox*& outer, PictureBox*& diagram, QGroupBox*& values,
                         PictureBox*& table, const char* names[4], const char* title) {
    // names must hold the outer frame, the diagram, the table's frame and the table, in that
    // order. The references are written so the caller's fields point at the new widgets.
    outer = frame(res, names[0], title);
    auto* h = tight(new QHBoxLayout(outer), 4, 2, 4, 4, 4);
    diagram = picture_box(outer, names[1]);
    values = frame(outer, names[2], "Min. avstander og kontroll av h\xC3\xB8yde av staver");
    table = picture_box(values, names[3]);
    tight(new QVBoxLayout(values), 3, 1, 3, 3)->addWidget(table);
    // Stretch 12:13 splits spare width between the diagram and the table frame. For example, 250
    // spare pixels give 120 to the diagram and 130 to the table.
    h->addWidget(diagram, 12);
    h->addWidget(values, 13);
    // Each spacing frame is added with stretch 1, while the capacity frame has none. The two
    // diagram frames therefore share the spare height equally.
    v->addWidget(outer, 1);
}

}  // namespace

QGroupBox* build_results(QWidget* parent, MainControls& c) {
    c.Fra_results = frame(parent, "Fra_results", "Resultater");
    QWidget* res = c.Fra_results;
    auto* v = tight(new QVBoxLayout(res), 4, 3, 4, 5, 4);
    // The call order sets the vertical order: capacities first, then bolt spacing, then connector
    // spacing.
    build_capacity(res, v, c);
    const char* bolts[4] = {"fra_av_bolter", "Pic_av_bolter", "Fra_av_bolter_verdier", "Pic_av_bolter_dif"};
    build_spacing_frame(res, v, c.fra_av_bolter, c.Pic_av_bolter, c.Fra_av_bolter_verdier, c.Pic_av_bolter_dif, bolts,
                        "Avstand mellom bolter");
    // Fra_av_bulldog keeps its place when hidden, because build_main_window_controls gives it that
    // size policy. Hiding it leaves an empty area rather than enlarging the bolt frame.
    const char* connectors[4] = {"Fra_av_bulldog", "Pic_av_bulldog", "Fra_av_bulldog_verdier", "Pic_av_bulldog_dif"};
    build_spacing_frame(res, v, c.Fra_av_bulldog, c.Pic_av_bulldog, c.Fra_av_bulldog_verdier, c.Pic_av_bulldog_dif,
                        connectors, "Avstand mellom bulldoger");
    return c.Fra_results;
}

}  // namespace lodrex
