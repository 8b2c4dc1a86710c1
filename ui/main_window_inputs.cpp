// Input handlers of the main window: buttons, options and lists. Each changes the inputs through
// the design's rules (model/design_rules.h), mirrors what the rule changed in the controls and
// recalculates. Handlers marked guarded do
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

#include "model/design_fields.h"
#include "model/design_rules.h"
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

// A connection type changes the design only (set_connection_type). The project's name,
// identification, file and caption stay.
void MainWindow::choose_connection_type(int index) {
    if (s_.loading) return;
    const bool had_manual_he = c_.Check_man->isChecked() || s_.manual_he;
    set_connection_type(s_, index + 1);
    check_quietly(c_.Cmd_type[index], true);
    if (had_manual_he) {
        check_quietly(c_.Check_man, false);
        c_.Txt_man_he->setEnabled(false);
        c_.Lbl_man_he->setEnabled(false);
    }
    c_.Txt_alp->setText(QString::fromStdString(box_text(design_field("alpha"))));
    if (!fixed_alpha(s_.connection_type)) {
        c_.Txt_alp->setVisible(true);
        c_.Lbl_alp->setVisible(true);
    }
    show_shear_options();
    recalculate();
}

void MainWindow::choose_fasteners(bool connectors) {
    if (s_.loading) return;
    set_fasteners(s_, connectors);
    for (QWidget* w : std::initializer_list<QWidget*>{c_.Fra_av_bulldog, c_.Fra_bulldog, c_.Lbl_bulldog_kap1,
                                                      c_.Lbl_bulldog_kap2, c_.Lbl_pluss, c_.Lbl_Rd_bulldog_kontroll})
        w->setVisible(connectors);
    if (connectors) {
        // The list is refilled in the language and shows the connector the rule chose.
        fill_connector_list(c_, s_.language);
        select_quietly(c_.Comb_bulldog, s_.connector_index);
    }
    recalculate();
}

// The spacing list shows the first spacing again with the next recalculation.
void MainWindow::choose_bolt(int row) {
    if (s_.loading) return;
    set_bolt(s_, row);
    recalculate();
}

void MainWindow::choose_bolt_count(int row) {
    if (s_.loading) return;
    set_bolt_count(s_, row);
    recalculate();
}

void MainWindow::choose_connector(int row) {
    if (s_.loading || row < 0 || row >= static_cast<int>(kConnectors.size())) return;
    s_.connector_index = static_cast<std::int16_t>(row);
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
    set_section_row(s_, member, row);
    recalculate();
}

void MainWindow::choose_sawn_timber() { choose_timber_kind(MemberKind::sawn); }
void MainWindow::choose_glulam() { choose_timber_kind(MemberKind::glulam); }

// Standard sections (set_timber_kind), with the lists refilled for the kind.
void MainWindow::choose_timber_kind(MemberKind kind) {
    if (s_.loading) return;
    set_timber_kind(s_, kind);
    const bool glulam = kind == MemberKind::glulam;
    c_.Comb_trelast_kv->setEnabled(!glulam);
    c_.Comb_laminert_kv->setEnabled(glulam);
    check_quietly(c_.Opt_stand, true);
    c_.Opt_stand->setEnabled(true);
    c_.Opt_valg->setEnabled(true);
    c_.Fra_standard->setEnabled(true);
    c_.Fra_valgfri->setEnabled(false);
    fill_section_lists(c_, kind);
    select_quietly(c_.Comb_st_dim_b1_h1, glulam ? s_.glulam_dim_index_1 : s_.sawn_dim_index_1);
    select_quietly(c_.Comb_st_dim_b2_h2, glulam ? s_.glulam_dim_index_2 : s_.sawn_dim_index_2);
    // The class is the one the kind's list shows.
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

// At most one member is doubled (set_member_doubled); the options show what the rule made.
void MainWindow::choose_shear(int member, bool doubled) {
    if (s_.loading) return;
    set_member_doubled(s_, member, doubled);
    show_shear_options();
    recalculate();
}

void MainWindow::choose_load_direction(bool compression) {
    if (s_.loading) return;
    set_load_direction(s_, compression);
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
