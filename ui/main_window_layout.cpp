// Construction of the main window: the input side, the fixed lists, and the whole window (the
// result side is built in main_window_layout_results.cpp). Frames are arranged by Qt layouts inside
// the fixed window, so captions of either language get the room they need.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "drawings/drawings.h"
#include "model/sections.h"
#include "model/tables.h"
#include "render/picture_box.h"
#include "ui/main_window_controls.h"
#include "ui/main_window_parts.h"

namespace lodrex {

using namespace window_parts;

namespace {

// Lays out the two project rows in a grid and appends it to the input column. The flag buttons sit
// to the right of both rows.
void build_project_rows(QWidget* in, QVBoxLayout* v, MainControls& c) {
    auto* g = tight(new QGridLayout, 0, 0, 0, 0, 3);
    c.lbl_prosjekt = label(in, "lbl_prosjekt", "Prosjekt navn");
    c.txtprosjekt = text_box(in, "txtprosjekt");
    c.txtprosjekt->setText(QStringLiteral("txtprosjekt"));
    c.lblid = label(in, "lblid", "Identifikasjon");
    c.txtid = text_box(in, "txtid");
    c.Cmd_no = command(in, "Cmd_no", "");
    c.Cmd_eng = command(in, "Cmd_eng", "");
    // The fallback text is passed alongside each flag picture. The picture is 26x18 inside a 36x26
    // button, which leaves 10 px of width and 8 px of height around it.
    set_picture(c.Cmd_no, flag_picture(Language::nor), QSize(26, 18), "NO");
    set_picture(c.Cmd_eng, flag_picture(Language::eng), QSize(26, 18), "EN");
    for (QPushButton* b : {c.Cmd_no, c.Cmd_eng}) b->setFixedSize(36, 26);
    g->addWidget(c.lbl_prosjekt, 0, 0);
    g->addWidget(c.txtprosjekt, 0, 1);
    // Each flag button spans rows 0 and 1 in its own column and is top-aligned. The text boxes in
    // column 1 therefore keep the row height of their captions, and the buttons do not stretch
    // them.
    g->addWidget(c.Cmd_no, 0, 2, 2, 1, Qt::AlignTop);
    g->addWidget(c.Cmd_eng, 0, 3, 2, 1, Qt::AlignTop);
    g->addWidget(c.lblid, 1, 0);
    g->addWidget(c.txtid, 1, 1);
    v->addLayout(g);
}

// Builds three frames side by side in one row: the choice between bolts only and bolts with
// connectors, the bolt data, and the connector data. Only the connector frame has a stretch
// factor, so it takes the row's spare width.
void build_fastener_row(QWidget* in, QVBoxLayout* v, MainControls& c) {
    auto* row = tight(new QHBoxLayout, 0, 0, 0, 0, 4);

    c.Fra_valg_bolt_bulldog = frame(in, "Fra_valg_bolt_bulldog", "Valg av boltesystem");
    auto* fv = tight(new QVBoxLayout(c.Fra_valg_bolt_bulldog));
    c.Opt_bolt_bulldog[0] = option(c.Fra_valg_bolt_bulldog, "Opt_bolt_bulldog_0", "Bare bolter");
    c.Opt_bolt_bulldog[1] = option(c.Fra_valg_bolt_bulldog, "Opt_bolt_bulldog_1", "Bolter og tannet forbinder");
    fv->addWidget(c.Opt_bolt_bulldog[0]);
    fv->addWidget(c.Opt_bolt_bulldog[1]);
    // The stretch below the two options keeps them at the top when a neighbouring frame is taller.
    fv->addStretch();
    row->addWidget(c.Fra_valg_bolt_bulldog);

    c.Fra_bolter = frame(in, "Fra_bolter", "Boltedata");
    auto* fb = tight(new QGridLayout(c.Fra_bolter));
    c.Comb_bolter = list(c.Fra_bolter, "Comb_bolter");
    // Entries are added in kBolts order, so entry i of the list is kBolts[i].
    for (const Bolt& b : kBolts) c.Comb_bolter->addItem(QString::fromLatin1(b.name));
    c.Comb_ant_bolt = list(c.Fra_bolter, "Comb_ant_bolt");
    add_items(c.Comb_ant_bolt, {"1", "2", "3", "4", "6"});
    c.Lbl_ant_bolt = label(c.Fra_bolter, "Lbl_ant_bolt", "Antall bolter");
    c.Lbl_ant_bolt->setWordWrap(true);  // two short lines leave the connector frame its room
    // The bolt list spans both grid columns and is left-aligned, so it is not widened to the full
    // frame.
    fb->addWidget(c.Comb_bolter, 0, 0, 1, 2, Qt::AlignLeft);
    fb->addWidget(c.Comb_ant_bolt, 1, 0);
    fb->addWidget(c.Lbl_ant_bolt, 1, 1);
    // Empty row 2 takes any spare height, which keeps the list and the count at the top of the
    // frame.
    fb->setRowStretch(2, 1);
    row->addWidget(c.Fra_bolter);

    c.Fra_bulldog = frame(in, "Fra_bulldog", "Tannet forbinder (kN)");
    auto* fd = tight(new QGridLayout(c.Fra_bulldog));
    c.Comb_bulldog = list(c.Fra_bulldog, "Comb_bulldog");
    c.Comb_bulldog->setAutoFillBackground(true);
    c.Lbl_bulldog1 = label(c.Fra_bulldog, "Lbl_bulldog1", "Karakteristisk kapasitet av en enkel forbinder=");
    c.Lbl_bulldog1->setWordWrap(true);
    QFont small = c.Lbl_bulldog1->font();  // a long caption in a narrow frame
    small.setPointSizeF(7);
    c.Lbl_bulldog1->setFont(small);
    c.Lbl_bulldog2 = result_box(c.Fra_bulldog, "Lbl_bulldog2");
    fd->addWidget(c.Comb_bulldog, 0, 0, 1, 2, Qt::AlignLeft);
    fd->addWidget(c.Lbl_bulldog1, 1, 0);
    // The result box is aligned to the bottom of its cell, so it sits level with the last line of
    // the wrapped caption beside it.
    fd->addWidget(c.Lbl_bulldog2, 1, 1, Qt::AlignBottom);
    // Column 0, the caption, takes the spare width, so the result box keeps its own size at the
    // right.
    fd->setColumnStretch(0, 1);
    row->addWidget(c.Fra_bulldog, 1);
    v->addLayout(row);
}

// Builds the material frame with two options for the timber kind, each with its own class list,
// and the density and fc90k read-outs to the right.
void build_material(QWidget* in, QVBoxLayout* v, MainControls& c) {
    c.Fra_material = frame(in, "Fra_material", "Trekvalitet");
    auto* g = tight(new QGridLayout(c.Fra_material));
    c.Opt_trelast = option(c.Fra_material, "Opt_trelast", "Trelast");
    c.Opt_laminert = option(c.Fra_material, "Opt_laminert", "Laminert");
    c.Comb_trelast_kv = list(c.Fra_material, "Comb_trelast_kv");
    // Both class lists are filled in table order: entry i of the first is kSawnClasses[i], and
    // entry i of the second is kGlulamClasses[i].
    for (const TimberClass& t : kSawnClasses) c.Comb_trelast_kv->addItem(QString::fromLatin1(t.name));
    c.Comb_laminert_kv = list(c.Fra_material, "Comb_laminert_kv");
    for (const TimberClass& t : kGlulamClasses) c.Comb_laminert_kv->addItem(QString::fromLatin1(t.name));
    c.Lbl_densitet1 = label(c.Fra_material, "Lbl_densitet1", "Densitet =");
    c.lbl_densitet2 = result_box(c.Fra_material, "lbl_densitet2");
    c.Lbl_fc90k1 = label(c.Fra_material, "Lbl_fc90k1", "fc90k =");
    c.Lbl_fc90k2 = result_box(c.Fra_material, "Lbl_fc90k2");
    g->addWidget(c.Opt_trelast, 0, 0);
    g->addWidget(c.Comb_trelast_kv, 0, 1);
    g->addWidget(c.Opt_laminert, 1, 0);
    g->addWidget(c.Comb_laminert_kv, 1, 1);
    // Empty column 2 absorbs the spare width, which pushes the captions and result boxes of
    // columns 3 and 4 to the right edge.
    g->setColumnStretch(2, 1);
    g->addWidget(c.Lbl_densitet1, 0, 3, Qt::AlignRight);
    g->addWidget(c.lbl_densitet2, 0, 4);
    g->addWidget(c.Lbl_fc90k1, 1, 3, Qt::AlignRight);
    g->addWidget(c.Lbl_fc90k2, 1, 4);
    v->addWidget(c.Fra_material);
}

// One member's free-input frame: b= [box] h= [box]. names: the two labels and two boxes.
QGroupBox* free_member(QWidget* parent, const char* name, const char* title, const char* b_text, QLabel*& lb,
                       QLineEdit*& tb, QLabel*& lh, QLineEdit*& th, const char* names[4]) {
    // The references lb, tb, lh and th are written before the frame is returned, so the caller's
    // MainControls fields point at the new widgets. names must hold the b caption, the b box, the
    // h caption and the h box, in that order.
    QGroupBox* f = frame(parent, name, title);
    auto* h = tight(new QHBoxLayout(f), 3, 1, 3, 3, 2);
    lb = label(f, names[0], b_text);
    tb = number_box(f, names[1], "0000.00");
    lh = label(f, names[2], "h=");
    th = number_box(f, names[3], "0000.00");
    h->addWidget(lb);
    h->addWidget(tb);
    h->addSpacing(5);  // "h=" belongs to the box after it, not to the b box before it
    h->addWidget(lh);
    h->addWidget(th);
    return f;
}

// Builds the dimensions frame. Row 0 holds the two options, and row 1 holds below each one the
// frame it selects: lists of standard sizes, or free b and h boxes for both members.
void build_dimensions(QWidget* in, QVBoxLayout* v, MainControls& c) {
    c.Fra_dim_main = frame(in, "Fra_dim_main", "Dimensjoner");
    auto* g = tight(new QGridLayout(c.Fra_dim_main), 3, 0, 3, 3, 2);
    c.Opt_stand = option(c.Fra_dim_main, "Opt_stand", "Standard");
    c.Opt_valg = option(c.Fra_dim_main, "Opt_valg", "Valgfri");

    c.Fra_standard = frame(c.Fra_dim_main, "Fra_standard", "Standard");
    auto* hs = tight(new QHBoxLayout(c.Fra_standard), 2, 1, 2, 3, 2);
    c.Fra_b1_h1 = frame(c.Fra_standard, "Fra_b1_h1", "Overgurt bxh");
    c.Fra_b2_h2 = frame(c.Fra_standard, "Fra_b2_h2", "Undergurt bxh");
    c.Comb_st_dim_b1_h1 = list(c.Fra_b1_h1, "Comb_st_dim_b1_h1");
    c.Comb_st_dim_b2_h2 = list(c.Fra_b2_h2, "Comb_st_dim_b2_h2");
    // Each standard-size list gets its own layout inside its member frame. The layout is owned by
    // that frame, so no pointer to it is kept.
    tight(new QHBoxLayout(c.Fra_b1_h1), 4, 1, 4, 3)->addWidget(c.Comb_st_dim_b1_h1);
    tight(new QHBoxLayout(c.Fra_b2_h2), 4, 1, 4, 3)->addWidget(c.Comb_st_dim_b2_h2);
    hs->addWidget(c.Fra_b1_h1);
    hs->addWidget(c.Fra_b2_h2);
    caption_colour(c.Fra_standard, kBlueCaption);

    c.Fra_valgfri = frame(c.Fra_dim_main, "Fra_valgfri", "Valgfri (mm)");
    auto* hv = tight(new QHBoxLayout(c.Fra_valgfri), 0, 0, 0, 0, 0);
    // Pic_Dim is a plain widget between Fra_valgfri and the two member frames. It carries the
    // layout of those frames and can hold the keyboard focus.
    c.Pic_Dim = named(new QWidget(c.Fra_valgfri), "Pic_Dim");
    c.Pic_Dim->setFocusPolicy(Qt::StrongFocus);  // the Enter key in Txt_b2 parks the focus here
    hv->addWidget(c.Pic_Dim);
    auto* hd = tight(new QHBoxLayout(c.Pic_Dim), 2, 1, 2, 3, 3);
    // The two name arrays follow the order free_member expects: b caption, b box, h caption, h
    // box.
    const char* names1[4] = {"Lbl_b1", "Txt_b1", "Lbl_h1", "Txt_h1"};
    const char* names2[4] = {"Lbl_b2", "Txt_b2", "Lbl_h2", "Txt_h2"};
    c.Fra_dim_1 = free_member(c.Pic_Dim, "Fra_dim_1", "Overgurt ", " b=", c.Lbl_b1, c.Txt_b1, c.Lbl_h1, c.Txt_h1,
                              names1);
    c.Fra_dim_2 = free_member(c.Pic_Dim, "Fra_dim_2", "Undergurt", "b=", c.Lbl_b2, c.Txt_b2, c.Lbl_h2, c.Txt_h2,
                              names2);
    hd->addWidget(c.Fra_dim_1);
    hd->addWidget(c.Fra_dim_2);
    caption_colour(c.Fra_valgfri, kBlueCaption);

    // Each option sits in row 0 directly above the frame it chooses in row 1, in the same column.
    g->addWidget(c.Opt_stand, 0, 0);
    g->addWidget(c.Opt_valg, 0, 1);
    g->addWidget(c.Fra_standard, 1, 0);
    g->addWidget(c.Fra_valgfri, 1, 1);
    v->addWidget(c.Fra_dim_main);
}

// One line: the load-duration class, the service class and kmod.
void build_classes(QWidget* in, QVBoxLayout* v, MainControls& c) {
    // The value labels start empty and are filled by other code. Only kmod gets a result box.
    c.Fra_klasse = frame(in, "Fra_klasse", "Klasser/ faktorer");
    auto* h = tight(new QHBoxLayout(c.Fra_klasse), 5, 0, 5, 3, 4);
    c.Lbl_lastvar_1 = label(c.Fra_klasse, "Lbl_lastvar_1", "Lastvarighetsklasse = ");
    c.Lbl_lastvar_2 = label(c.Fra_klasse, "Lbl_lastvar_2", "");
    c.Lbl_klima_1 = label(c.Fra_klasse, "Lbl_klima_1", "Klimaklasse =");
    c.Lbl_klima_2 = label(c.Fra_klasse, "Lbl_klima_2", "");
    c.Lbl_kmod1 = label(c.Fra_klasse, "Lbl_kmod1", "kmod=");
    c.Lbl_kmod2 = result_box(c.Fra_klasse, "Lbl_kmod2");
    h->addWidget(c.Lbl_lastvar_1);
    // The two value labels take the line's spare width in the ratio 3:1, so the load-duration text
    // gets three times the growth of the service-class text.
    h->addWidget(c.Lbl_lastvar_2, 3);
    h->addWidget(c.Lbl_klima_1);
    h->addWidget(c.Lbl_klima_2, 1);
    h->addWidget(c.Lbl_kmod1);
    h->addWidget(c.Lbl_kmod2);
    v->addWidget(c.Fra_klasse);
}

// Creates five picture buttons for the connection type.
void build_types(QWidget* in, QVBoxLayout* v, MainControls& c) {
    c.Fra_type = frame(in, "Fra_type", "Type forbindelse");
    auto* h = tight(new QHBoxLayout(c.Fra_type), 8, 0, 8, 3, 8);
    const char* names[5] = {"Cmd_type_0", "Cmd_type_1", "Cmd_type_2", "Cmd_type_3", "Cmd_type_4"};
    const char* fallback[5] = {"1", "2", "3", "4", "5"};
    // They are checkable and auto-exclusive with the same parent frame, so they act as one radio
    // group in which checking one unchecks the others.
    for (int i = 0; i < 5; ++i) {
        c.Cmd_type[i] = command(c.Fra_type, names[i], "");
        c.Cmd_type[i]->setFixedSize(56, 34);
        c.Cmd_type[i]->setCheckable(true);
        c.Cmd_type[i]->setAutoExclusive(true);
        // The buttons are numbered 0 to 4, but the pictures are numbered 1 to 5, hence i + 1. The
        // fallback texts "1" to "5" follow the picture numbers. Each 50x30 picture fits a 56x34
        // button with 3 px to spare on each side.
        set_picture(c.Cmd_type[i], type_button_picture(i + 1), QSize(50, 30), fallback[i]);
        h->addWidget(c.Cmd_type[i]);
    }
    v->addWidget(c.Fra_type);
}

// Puts the connection picture on the left, with stretch 1, and stacks the load, bolt-placement and
// washer frames on the right.
void build_connection_row(QWidget* in, QVBoxLayout* v, MainControls& c) {
    auto* row = tight(new QHBoxLayout, 0, 0, 0, 0, 4);
    c.Fra_forbindelse = frame(in, "Fra_forbindelse", "Forbindelse");
    c.Pic_forbindelse = picture_box(c.Fra_forbindelse, "Pic_forbindelse");
    tight(new QVBoxLayout(c.Fra_forbindelse), 4, 2, 4, 4)->addWidget(c.Pic_forbindelse);
    // Stretch 1 gives the picture the spare width, so the right-hand stack stays at its preferred
    // width.
    row->addWidget(c.Fra_forbindelse, 1);

    auto* right = tight(new QVBoxLayout, 0, 0, 0, 0, 3);
    c.Fra_last = frame(in, "Fra_last", "Last (kN, Grader)");
    auto* gl = tight(new QGridLayout(c.Fra_last));
    c.Lbl_last = label(c.Fra_last, "Lbl_last", "P=");
    c.Txt_last = number_box(c.Fra_last, "Txt_last", "1000000.00");
    c.Lbl_alp = label(c.Fra_last, "Lbl_alp", "\xCE\xB1 =");
    c.Txt_alp = number_box(c.Fra_last, "Txt_alp", "1000000.00");
    c.Opt_trykk = option(c.Fra_last, "Opt_trykk", "Trykk");
    c.Opt_strekk = option(c.Fra_last, "Opt_strekk", "Strekk");
    gl->addWidget(c.Lbl_last, 0, 0, Qt::AlignRight);
    gl->addWidget(c.Txt_last, 0, 1);
    gl->addWidget(c.Opt_trykk, 0, 2);
    gl->addWidget(c.Lbl_alp, 1, 0, Qt::AlignRight);
    gl->addWidget(c.Txt_alp, 1, 1);
    gl->addWidget(c.Opt_strekk, 1, 2);
    // Column 2, the tension/compression options, takes the spare width, so the value boxes keep
    // their size.
    gl->setColumnStretch(2, 1);
    right->addWidget(c.Fra_last);

    c.Fra_bolt_alt = frame(in, "Fra_bolt_alt", "Alternativ plassering av bolter ");
    auto* ha = tight(new QHBoxLayout(c.Fra_bolt_alt));
    c.Cmd_boltetype[0] = command(c.Fra_bolt_alt, "Cmd_boltetype_0", "Alt. 1");
    c.Cmd_boltetype[1] = command(c.Fra_bolt_alt, "Cmd_boltetype_1", "Alt. 2");
    for (QPushButton* b : c.Cmd_boltetype) {
        b->setCheckable(true);  // shows the alternative in use
        b->setAutoExclusive(true);
        ha->addWidget(b);
    }
    right->addWidget(c.Fra_bolt_alt);

    c.Fra_skive = frame(in, "Fra_skive", "Minimum skive (mm)");
    auto* gs = tight(new QGridLayout(c.Fra_skive));
    c.Lbl_skive_diameter1 = label(c.Fra_skive, "Lbl_skive_diameter1", "Diameter=");
    c.Lbl_skive_diameter2 = result_box(c.Fra_skive, "Lbl_skive_diameter2");
    c.Lbl_skive_tykk1 = label(c.Fra_skive, "Lbl_skive_tykk1", "Tykkelse=");
    c.Lbl_skive_tykk2 = result_box(c.Fra_skive, "Lbl_skive_tykk2");
    gs->addWidget(c.Lbl_skive_diameter1, 0, 0);
    gs->addWidget(c.Lbl_skive_diameter2, 0, 1);
    gs->addWidget(c.Lbl_skive_tykk1, 0, 2);
    gs->addWidget(c.Lbl_skive_tykk2, 0, 3);
    right->addWidget(c.Fra_skive);
    // The final stretch keeps the three right-hand frames at the top when the picture is taller
    // than they are.
    right->addStretch();
    row->addLayout(right);
    // This is the only layout added to the input column with a stretch factor, so the connection
    // row takes all spare height in the input frame.
    v->addLayout(row, 1);
}

// Builds the frame with a choice between two options for each member.
void build_shear(QWidget* in, QVBoxLayout* v, MainControls& c) {
    c.Fra_bolt_for = frame(in, "Fra_bolt_for", "Bolteforbindelse");
    auto* h = tight(new QHBoxLayout(c.Fra_bolt_for));
    c.Fra_snitt_1 = frame(c.Fra_bolt_for, "Fra_snitt_1", "Overgurt ");
    c.Fra_snitt_2 = frame(c.Fra_bolt_for, "Fra_snitt_2", "Undergurt");
    c.Opt_enk_1 = option(c.Fra_snitt_1, "Opt_enk_1", "Enkel");
    c.Opt_dob_1 = option(c.Fra_snitt_1, "Opt_dob_1", "Dobbel");
    c.Opt_enk_2 = option(c.Fra_snitt_2, "Opt_enk_2", "Enkel");
    c.Opt_dob_2 = option(c.Fra_snitt_2, "Opt_dob_2", "Dobbel");
    auto* h1 = tight(new QHBoxLayout(c.Fra_snitt_1));
    h1->addWidget(c.Opt_enk_1);
    h1->addWidget(c.Opt_dob_1);
    auto* h2 = tight(new QHBoxLayout(c.Fra_snitt_2));
    h2->addWidget(c.Opt_enk_2);
    h2->addWidget(c.Opt_dob_2);
    caption_colour(c.Fra_snitt_1, kDarkBlueCaption);
    caption_colour(c.Fra_snitt_2, kBlueCaption);
    h->addWidget(c.Fra_snitt_1);
    h->addWidget(c.Fra_snitt_2);
    v->addWidget(c.Fra_bolt_for);
}

// The order of the builder calls sets the top-to-bottom order in the input frame. Each builder
// stores its widgets in c and appends them to the shared column v.
QGroupBox* build_input(QWidget* parent, MainControls& c) {
    c.fra_input = frame(parent, "fra_input", "Input");
    QWidget* in = c.fra_input;
    auto* v = tight(new QVBoxLayout(in), 4, 2, 4, 4, 3);
    build_project_rows(in, v, c);
    build_fastener_row(in, v, c);
    build_material(in, v, c);
    build_dimensions(in, v, c);
    build_classes(in, v, c);
    build_types(in, v, c);
    build_connection_row(in, v, c);
    build_shear(in, v, c);
    return c.fra_input;
}

}  // namespace

// Refills both standard-size lists with the sections of member_kind. Each list is cleared first,
// so repeated calls replace the entries rather than adding to them.
void fill_section_lists(MainControls& c, MemberKind member_kind) {
    for (QComboBox* list : {c.Comb_st_dim_b1_h1, c.Comb_st_dim_b2_h2}) {
        // The blocker lives for one loop pass. Clearing and refilling this list emit no signals,
        // so no selection handler runs on the empty or half-filled list.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const Section& s : section_list(member_kind)) list->addItem(QString::fromStdString(s.text));
    }
}

// Refills the connector list with names in the given language, in kConnectors order, so entry i
// stays kConnectors[i]. The earlier selection is lost by clear(); a caller that wants to keep it
// can restore it afterwards, for example with select_quietly.
void fill_connector_list(MainControls& c, Language language) {
    const QSignalBlocker quiet(c.Comb_bulldog);
    c.Comb_bulldog->clear();
    for (const Connector& k : kConnectors) c.Comb_bulldog->addItem(QString::fromUtf8(text(k.name, language)));
}

// Sets the current row without emitting the combo box's signals, for updates made in code rather
// than by the user.
void select_quietly(QComboBox* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(row);
}

// Sets the check state with this button's signals blocked until the function returns.
void check_quietly(QAbstractButton* button, bool on) {
    const QSignalBlocker quiet(button);
    button->setChecked(on);
}

// Builds the whole window: a frameless scroll area holding one central widget, with the input
// frame on the left and the result frame on the right. It must run before any other code reads the
// pointers in c.
void build_main_window_controls(QMainWindow* window, MainControls& c) {
    // The whole window scrolls when the screen is smaller than the window needs.
    auto* scroll = named(new QScrollArea(window), "Scr_main");
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget is stretched to the viewport when the window is large, and scroll bars
    // appear once the viewport is smaller than the widget's minimum size.
    scroll->setWidgetResizable(true);
    auto* central = named(new QWidget(scroll), "Frm_lodrex_Main_client");
    auto* h = tight(new QHBoxLayout(central), 3, 2, 3, 4, 4);
    // Inputs take a little less than half the width (more when their captions need it), results
    // the rest.
    build_input(central, c)->setMinimumWidth(494);
    c.fra_input->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    h->addWidget(c.fra_input);
    // Stretch 1 gives the result side all the spare width, while the input side stays near its
    // preferred width.
    h->addWidget(build_results(central, c), 1);
    c.test = label(central, "test", "");
    c.test->hide();
    // Controls that come and go keep their place, so the window does not rearrange itself.
    for (QWidget* w : std::initializer_list<QWidget*>{
             c.Fra_av_bulldog, c.Fra_bulldog, c.Lbl_bulldog_kap1, c.Lbl_bulldog_kap2, c.Lbl_tot_eff_bulldog_1,
             c.Lbl_tot_eff_bulldog_2, c.lbl_txt_avstand, c.Comb_bolt_avstand, c.Cmd_detail, c.Txt_alp, c.Lbl_alp}) {
        // This loop runs after both build_input and build_results, because its list mixes controls
        // from the input side (Fra_bulldog, Txt_alp, Lbl_alp) and from the result side. Every
        // pointer in it must already be set.
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    // The central widget is handed to the scroll area only after its layout is complete.
    scroll->setWidget(central);
    window->setCentralWidget(scroll);
    // The lists are filled after they exist. The starting contents are sawn sections and Norwegian
    // connector names.
    fill_section_lists(c, MemberKind::sawn);
    fill_connector_list(c, Language::nor);
}

}  // namespace lodrex
