// Input handlers of the main window: buttons, options and lists. Each writes its input into the
// design state, keeps the option groups consistent and recalculates. Handlers marked guarded do
// nothing while the program itself is setting controls (`loading`). The program's own control
// changes never raise these handlers: lists report `activated` and buttons `clicked`, which only
// the user's actions emit.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "model/design_fields.h"
#include "model/tables.h"
#include "ui/detail_window.h"
#include "ui/explanation_windows.h"
#include "ui/language_texts.h"
#include "ui/main_window.h"

namespace lodrex {

void MainWindow::connect_inputs() {
    for (int i = 0; i < 5; ++i)
        connect(c_.Cmd_type[i], &QPushButton::clicked, this, [this, i] { choose_connection_type(i); });
    connect(c_.Opt_bolt_bulldog[0], &QRadioButton::clicked, this, [this] { choose_fasteners(false); });
    connect(c_.Opt_bolt_bulldog[1], &QRadioButton::clicked, this, [this] { choose_fasteners(true); });
    connect(c_.Comb_bolter, &QComboBox::activated, this, &MainWindow::choose_bolt);
    connect(c_.Comb_ant_bolt, &QComboBox::activated, this, &MainWindow::choose_bolt_count);
    connect(c_.Comb_bulldog, &QComboBox::activated, this, &MainWindow::choose_connector);
    connect(c_.Comb_bolt_avstand, &QComboBox::activated, this, &MainWindow::choose_spacing);
    connect(c_.Comb_trelast_kv, &QComboBox::activated, this, &MainWindow::choose_sawn_class);
    connect(c_.Comb_laminert_kv, &QComboBox::activated, this, &MainWindow::choose_glulam_class);
    connect(c_.Comb_st_dim_b1_h1, &QComboBox::activated, this, [this](int row) { choose_section(1, row); });
    connect(c_.Comb_st_dim_b2_h2, &QComboBox::activated, this, [this](int row) { choose_section(2, row); });
    connect(c_.Opt_trelast, &QRadioButton::clicked, this, &MainWindow::choose_sawn_timber);
    connect(c_.Opt_laminert, &QRadioButton::clicked, this, &MainWindow::choose_glulam);
    connect(c_.Opt_stand, &QRadioButton::clicked, this, [this] { choose_standard_dims(true); });
    connect(c_.Opt_valg, &QRadioButton::clicked, this, [this] { choose_standard_dims(false); });
    connect(c_.Opt_enk_1, &QRadioButton::clicked, this, [this] { choose_shear(1, false); });
    connect(c_.Opt_dob_1, &QRadioButton::clicked, this, [this] { choose_shear(1, true); });
    connect(c_.Opt_enk_2, &QRadioButton::clicked, this, [this] { choose_shear(2, false); });
    connect(c_.Opt_dob_2, &QRadioButton::clicked, this, [this] { choose_shear(2, true); });
    connect(c_.Opt_trykk, &QRadioButton::clicked, this, [this] { choose_load_direction(true); });
    connect(c_.Opt_strekk, &QRadioButton::clicked, this, [this] { choose_load_direction(false); });
    connect(c_.Cmd_boltetype[0], &QPushButton::clicked, this, [this] { choose_layout_alt(0); });
    connect(c_.Cmd_boltetype[1], &QPushButton::clicked, this, [this] { choose_layout_alt(1); });
    connect(c_.Check_man, &QCheckBox::clicked, this, &MainWindow::toggle_manual_he);
    connect(c_.Cmd_no, &QPushButton::clicked, this, [this] { choose_language(Language::nor); });
    connect(c_.Cmd_eng, &QPushButton::clicked, this, [this] { choose_language(Language::eng); });
    // The project texts reach the design as they are typed, so no recalculation can put an older
    // text back, and the caption shows the change at once.
    for (QLineEdit* box : {c_.txtprosjekt, c_.txtid})
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
            if (s_.loading) return;
            (box == c_.txtprosjekt ? s_.project_name : s_.identification) = fixed_width(text.toStdString(), 60);
            show_caption();
        });
    connect(c_.Cmd_detail, &QPushButton::clicked, this, [this] { show_detail_window(this, s_, table_); });
    connect(c_.Cmd_suggest, &QPushButton::clicked, this, &MainWindow::suggest);
    connect(c_.Cmd_Bolt_eff_bolt, &QPushButton::clicked, this,
            [this] { show_explanation(this, ExplanationKind::effective_bolts, s_.language); });
    connect(c_.Cmd_tverr, &QPushButton::clicked, this,
            [this] { show_explanation(this, ExplanationKind::splitting, s_.language); });
}

// A connection type changes the design only: single shear, manual he off, the angle of the type,
// the first spacing. The project's name, identification, file and caption stay.
void MainWindow::choose_connection_type(int index) {
    if (s_.loading) return;
    check_quietly(c_.Cmd_type[index], true);
    if (c_.Check_man->isChecked() || s_.manual_he) {
        check_quietly(c_.Check_man, false);
        s_.manual_he = false;
        c_.Txt_man_he->setEnabled(false);
        c_.Lbl_man_he->setEnabled(false);
    }
    s_.spacing_index = 0;
    s_.connection_type = static_cast<std::int16_t>(index + 1);
    s_.alpha = index < 3 ? 27.0f : 90.0f;
    c_.Txt_alp->setText(QString::fromStdString(box_text(design_field("alpha"))));
    if (index < 3) {
        c_.Txt_alp->setVisible(true);
        c_.Lbl_alp->setVisible(true);
    }
    s_.doubled = Doubled::none;
    show_shear_options();
    recalculate();
}

void MainWindow::choose_fasteners(bool connectors) {
    if (s_.loading) return;
    s_.with_connectors = connectors;
    for (QWidget* w : std::initializer_list<QWidget*>{c_.Fra_av_bulldog, c_.Fra_bulldog, c_.Lbl_bulldog_kap1,
                                                      c_.Lbl_bulldog_kap2, c_.Lbl_pluss, c_.Lbl_Rd_bulldog_kontroll})
        w->setVisible(connectors);
    if (connectors) {
        // The list is refilled in the language and its second entry (D62) chosen.
        fill_connector_list(c_, s_.language);
        select_quietly(c_.Comb_bulldog, 1);
        s_.connector_index = 1;
        s_.connector_diameter = kConnectors[1].D;
    }
    recalculate();
}

void MainWindow::choose_bolt(int row) {
    if (s_.loading) return;
    s_.spacing_index = 0;
    s_.bolt_index = static_cast<std::int16_t>(row);
    recalculate();
}

void MainWindow::choose_bolt_count(int row) {
    if (s_.loading) return;
    s_.spacing_index = 0;
    s_.bolt_count_index = static_cast<std::int16_t>(row);
    recalculate();
}

void MainWindow::choose_connector(int row) {
    if (s_.loading || row < 0 || row >= static_cast<int>(kConnectors.size())) return;
    s_.connector_index = static_cast<std::int16_t>(row);
    s_.connector_diameter = kConnectors[static_cast<std::size_t>(row)].D;
    recalculate();
}

void MainWindow::choose_spacing(int row) {
    if (s_.loading) return;
    s_.spacing_index = static_cast<std::int16_t>(row);
    recalculate();
}

void MainWindow::choose_sawn_class(int row) {
    if (s_.loading) return;
    s_.sawn_class_index = static_cast<std::int16_t>(row);
    recalculate();
}

void MainWindow::choose_glulam_class(int row) {
    if (s_.loading) return;
    s_.glulam_class_index = static_cast<std::int16_t>(row);
    recalculate();
}

void MainWindow::choose_section(int member, int row) {
    if (s_.loading) return;
    const bool glulam = s_.member_kind == MemberKind::glulam;
    auto index = static_cast<std::int16_t>(row);
    if (member == 1)
        (glulam ? s_.glulam_dim_index_1 : s_.sawn_dim_index_1) = index;
    else
        (glulam ? s_.glulam_dim_index_2 : s_.sawn_dim_index_2) = index;
    recalculate();
}

void MainWindow::choose_sawn_timber() { choose_timber_kind(MemberKind::sawn); }
void MainWindow::choose_glulam() { choose_timber_kind(MemberKind::glulam); }

// Standard sections, with the lists refilled for the kind and two usual sections chosen.
void MainWindow::choose_timber_kind(MemberKind kind) {
    if (s_.loading) return;
    const bool glulam = kind == MemberKind::glulam;
    s_.member_kind = kind;
    c_.Comb_trelast_kv->setEnabled(!glulam);
    c_.Comb_laminert_kv->setEnabled(glulam);
    check_quietly(c_.Opt_stand, true);
    s_.standard_dims = true;
    c_.Opt_stand->setEnabled(true);
    c_.Opt_valg->setEnabled(true);
    c_.Fra_standard->setEnabled(true);
    c_.Fra_valgfri->setEnabled(false);
    fill_section_lists(c_, kind);
    const int row_1 = glulam ? 6 : 2, row_2 = glulam ? 7 : 12;
    select_quietly(c_.Comb_st_dim_b1_h1, row_1);
    select_quietly(c_.Comb_st_dim_b2_h2, row_2);
    (glulam ? s_.glulam_dim_index_1 : s_.sawn_dim_index_1) = static_cast<std::int16_t>(row_1);
    (glulam ? s_.glulam_dim_index_2 : s_.sawn_dim_index_2) = static_cast<std::int16_t>(row_2);
    if (glulam)
        s_.glulam_class_index = static_cast<std::int16_t>(c_.Comb_laminert_kv->currentIndex());
    else
        s_.sawn_class_index = static_cast<std::int16_t>(c_.Comb_trelast_kv->currentIndex());
    recalculate();
}

void MainWindow::choose_standard_dims(bool standard) {
    if (s_.loading) return;
    s_.standard_dims = standard;
    c_.Fra_standard->setEnabled(standard);
    c_.Fra_valgfri->setEnabled(!standard);
    if (!standard) c_.Txt_b1->setEnabled(true);
    recalculate();
}

// At most one member is doubled: doubling one makes the other single.
void MainWindow::choose_shear(int member, bool doubled) {
    if (s_.loading) return;
    const Doubled this_member = member == 1 ? Doubled::member_1 : Doubled::member_2;
    if (doubled)
        s_.doubled = this_member;
    else if (s_.doubled == this_member)
        s_.doubled = Doubled::none;
    show_shear_options();
    recalculate();
}

void MainWindow::choose_load_direction(bool compression) {
    if (s_.loading) return;
    s_.load_p = compression ? std::fabs(s_.load_p) : -std::fabs(s_.load_p);
    recalculate();
}

void MainWindow::choose_layout_alt(int index) {
    s_.layout_alt = index == 0 ? LayoutAlt::a : LayoutAlt::b;
    check_quietly(c_.Cmd_boltetype[index], true);
    recalculate();
}

// Ticking lets the engineer type he; clearing goes back to the he of the layout.
void MainWindow::toggle_manual_he(bool ticked) {
    if (s_.loading) return;
    s_.manual_he = ticked;
    c_.Txt_man_he->setEnabled(ticked);
    c_.Lbl_man_he->setEnabled(ticked);
    if (!ticked) recalculate();
}

// Texts only: the captions and the connector names change, the chosen connector and every other
// value of the design stay.
void MainWindow::choose_language(Language language) {
    s_.language = language;
    apply_language_texts(this, s_);
    fill_connector_list(c_, s_.language);
    select_quietly(c_.Comb_bulldog, s_.connector_index);
    recalculate();
}

}  // namespace lodrex
