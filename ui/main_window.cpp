#include "ui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QEvent>
#include <QUndoStack>
#include <cmath>

#include "design/open_design.h"
#include "files/record_state.h"
#include "drawings/drawings.h"
#include "model/design_fields.h"
#include "model/parse_number.h"
#include "model/tables.h"
#include "render/image_export.h"
#include "render/painter_surface.h"
#include "render/picture_box.h"
#include "ui/file_commands.h"
#include "ui/desktop.h"
#include "ui/language_texts.h"
#include "ui/messages.h"
#include "ui/project_text_guard.h"
#include "ui/screen_fit.h"

namespace lodrex {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Frm_lodrex_Main"));
    QFont f(font_family("arial"));
    f.setPointSizeF(8);
    setFont(f);
    build_main_window_controls(this, c_);
    build_main_menu(this, c_);
    undo_ = new QUndoStack(this);
    undo_->setObjectName(QStringLiteral("undo_stack"));
    resize(kDesignWindowSize);
    setWindowIcon(program_icon());
    c_.Cmd_detail->hide();  // shown by the first complete recalculation
    connect_inputs();
    watch_text_boxes();
    guard_project_texts(*this);
    connect_menu();
}

void MainWindow::start() {
    s_.file_version = kProgramVersion;
    // The designed size where the screen has room, centred at its top; smaller screens scroll.
    setGeometry(fitted_geometry(kDesignWindowSize, available_area(this), window_frame(this)));
    s_.language = Language::nor;
    caption_ = std::string(kProgramTitle) + "  :  " + " Ny fil";
    prepare_new_design(s_);
    show_inputs();
    show();
    for (PictureBox* p :
         {c_.Pic_forbindelse, c_.Pic_av_bolter_dif, c_.Pic_av_bulldog_dif, c_.Pic_av_bolter, c_.Pic_av_bulldog})
        p->set_scale(0, 100, 100, 0);
    // A system that writes 1.1 any other way than "1.1" uses a decimal comma.
    c_.test->setText(QLocale().toString(1.1, 'f', 1));
    decimal_comma_ = c_.test->text() != QStringLiteral("1.1");
    apply_language_texts(this, s_);
    recalculate();
    c_.txtprosjekt->setFocus();
    s_.loading = false;
    mark_saved();
    forget_history();
}

// Once the window manager has framed the window, the real title bar and borders are known: the
// window is moved (and if need be shrunk) so that all of it lies on the screen's free area.
bool MainWindow::event(QEvent* e) {
    const bool done = QMainWindow::event(e);
    if (!placed_ && e->type() == QEvent::WindowActivate) {
        placed_ = true;
        keep_on_screen(this);
    }
    return done;
}

void MainWindow::set_project_caption() {
    caption_ = caption_prefix + "  :  " + s_.file_title;
    show_caption();
}

void MainWindow::show_caption() {
    setWindowTitle(QString::fromStdString(caption_ + (has_unsaved_changes() ? " *" : "")));
}

namespace {
// The language is a way of reading the design, not part of it: switching it is no change to save.
ProjectRecord without_language(ProjectRecord r) {
    r.language.clear();
    r.load_duration_text.clear();
    return r;
}
}  // namespace

ProjectRecord MainWindow::current_record() const {
    return fill_project_record(s_, c_.txtprosjekt->text().toStdString(), c_.txtid->text().toStdString());
}

bool MainWindow::has_unsaved_changes() const { return without_language(current_record()) != saved_; }

void MainWindow::mark_saved() {
    saved_ = without_language(current_record());
    show_caption();
}

// One step of the history: the design before and after a change.
class DesignSnapshot : public QUndoCommand {
  public:
    DesignSnapshot(MainWindow* w, ProjectRecord before, ProjectRecord after)
        : w_(w), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { w_->restore_snapshot(before_); }
    void redo() override {
        if (first_)
            first_ = false;  // the change is already on screen when it is pushed
        else
            w_->restore_snapshot(after_);
    }

  private:
    MainWindow* w_;
    ProjectRecord before_, after_;
    bool first_ = true;
};

void MainWindow::remember_for_undo() {
    if (!undo_) return;
    const ProjectRecord now = current_record();
    if (!s_.loading && !restoring_ && without_language(now) != without_language(shown_))
        undo_->push(new DesignSnapshot(this, shown_, now));
    shown_ = now;
}

void MainWindow::forget_history() {
    if (undo_) undo_->clear();
    shown_ = current_record();
}

void MainWindow::restore_snapshot(const ProjectRecord& record) {
    restoring_ = true;
    ProjectRecord r = record;
    r.language = language_text(s_.language);  // undo changes the design, never the language it is read in
    const std::string file = s_.file_title;
    take_record(s_, r);
    s_.file_title = file;
    show_inputs();
    recalculate();  // clears loading, shows the caption with or without the unsaved mark
    restoring_ = false;
    shown_ = current_record();
}

void MainWindow::new_project() {
    prepare_new_design(s_);  // the texts of a new project in the current language
    show_inputs();
    set_project_caption();
    recalculate();  // clears loading
    mark_saved();
    forget_history();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    auto* files = findChild<FileCommands*>(QStringLiteral("file_commands"), Qt::FindDirectChildrenOnly);
    if (files && !files->may_discard_design()) {
        event->ignore();
        return;
    }
    event->accept();
}

std::string MainWindow::fmt(double value, const char* pattern) const {
    return format_number(value, pattern, decimal_comma_ ? ',' : '.');
}

void MainWindow::show_inputs() {
    const bool was_loading = s_.loading;
    s_.loading = true;
    const bool glulam = s_.member_kind == MemberKind::glulam;

    check_quietly(c_.Opt_bolt_bulldog[s_.with_connectors ? 1 : 0], true);
    for (QWidget* w : std::initializer_list<QWidget*>{c_.Fra_av_bulldog, c_.Fra_bulldog, c_.Lbl_bulldog_kap1,
                                                      c_.Lbl_bulldog_kap2, c_.Lbl_pluss, c_.Lbl_Rd_bulldog_kontroll})
        w->setVisible(s_.with_connectors);
    fill_connector_list(c_, s_.language);
    select_quietly(c_.Comb_bulldog, s_.connector_index);
    select_quietly(c_.Comb_bolter, s_.bolt_index);
    select_quietly(c_.Comb_ant_bolt, s_.bolt_count_index);

    check_quietly(glulam ? c_.Opt_laminert : c_.Opt_trelast, true);
    c_.Comb_trelast_kv->setEnabled(!glulam);
    c_.Comb_laminert_kv->setEnabled(glulam);
    select_quietly(c_.Comb_trelast_kv, s_.sawn_class_index);
    select_quietly(c_.Comb_laminert_kv, s_.glulam_class_index);
    fill_section_lists(c_, glulam ? MemberKind::glulam : MemberKind::sawn);
    select_quietly(c_.Comb_st_dim_b1_h1, glulam ? s_.glulam_dim_index_1 : s_.sawn_dim_index_1);
    select_quietly(c_.Comb_st_dim_b2_h2, glulam ? s_.glulam_dim_index_2 : s_.sawn_dim_index_2);

    check_quietly(s_.standard_dims ? c_.Opt_stand : c_.Opt_valg, true);
    c_.Fra_standard->setEnabled(s_.standard_dims);
    c_.Fra_valgfri->setEnabled(!s_.standard_dims);
    c_.Txt_b1->setText(QString::fromStdString(box_text(design_field("b1"))));
    c_.Txt_h1->setText(QString::fromStdString(box_text(design_field("h1"))));
    c_.Txt_b2->setText(QString::fromStdString(box_text(design_field("b2"))));
    c_.Txt_h2->setText(QString::fromStdString(box_text(design_field("h2"))));

    check_quietly(s_.load_p < 0.0f ? c_.Opt_strekk : c_.Opt_trykk, true);  // a zero load reads as compression
    c_.Opt_strekk->setEnabled(true);
    c_.Txt_last->setText(QString::fromStdString(box_text(design_field("load_p"), std::fabs(s_.load_p))));
    c_.Txt_alp->setText(QString::fromStdString(box_text(design_field("alpha"))));

    if (s_.connection_type >= 1 && s_.connection_type <= 5) check_quietly(c_.Cmd_type[s_.connection_type - 1], true);
    show_shear_options();

    check_quietly(c_.Check_man, s_.manual_he);
    c_.Txt_man_he->setEnabled(s_.manual_he);
    c_.Lbl_man_he->setEnabled(s_.manual_he);
    if (s_.manual_he) c_.Txt_man_he->setText(QString::fromStdString(box_text(design_field("he_manual_value"))));

    check_quietly(c_.Cmd_boltetype[s_.layout_alt == LayoutAlt::a ? 0 : 1], true);
    select_quietly(c_.Comb_bolt_avstand, s_.spacing_index);

    c_.txtprosjekt->setText(QString::fromStdString(without_padding(s_.project_name)));
    c_.txtid->setText(QString::fromStdString(without_padding(s_.identification)));
    s_.loading = was_loading;
}

// The option pairs of the two members follow the shear flags: at most one member is doubled, and
// the other member's "double" option is disabled while one is.
void MainWindow::show_shear_options() {
    check_quietly(is_doubled(s_, 1) ? c_.Opt_dob_1 : c_.Opt_enk_1, true);
    check_quietly(is_doubled(s_, 2) ? c_.Opt_dob_2 : c_.Opt_enk_2, true);
    c_.Opt_dob_2->setEnabled(!is_doubled(s_, 1));
    c_.Opt_dob_1->setEnabled(!is_doubled(s_, 2));
}

}  // namespace lodrex
