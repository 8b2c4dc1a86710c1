// The text boxes of the main window: green while focused with the whole text selected, white once
// the value is accepted; numbers checked when the box is left, with the box keeping the focus and
// a message when the value is refused; Enter moves on through the section boxes.
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <limits>

#include "calc/recalculate.h"
#include "calc/splitting.h"
#include "model/parse_number.h"
#include "model/design_fields.h"
#include "render/painter_surface.h"
#include "texts/texts.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

// The colour of an enabled box; a disabled one keeps the grey of its style.
void paint(QLineEdit* box, Colour colour) {
    QPalette p = box->palette();
    // The text colour goes with the fixed background, so a dark desktop theme cannot put white
    // text on it.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, to_qcolor(colour));
        p.setColor(group, QPalette::Text, Qt::black);
    }
    box->setPalette(p);
}

Qt::FocusReason reason(const QEvent* e) { return static_cast<const QFocusEvent*>(e)->reason(); }

// Focus that leaves with the whole window (another window, a menu or list popup, a message box)
// is not the engineer leaving the box.
bool window_level(const QEvent* e) {
    return reason(e) == Qt::ActiveWindowFocusReason || reason(e) == Qt::PopupFocusReason;
}

}  // namespace

void MainWindow::watch_text_boxes() {
    for (QLineEdit* box :
         {c_.txtprosjekt, c_.txtid, c_.Txt_b1, c_.Txt_h1, c_.Txt_b2, c_.Txt_h2, c_.Txt_last, c_.Txt_alp, c_.Txt_man_he})
        box->installEventFilter(this);
}

bool MainWindow::is_number_box(QObject* o) const {
    return o == c_.Txt_b1 || o == c_.Txt_h1 || o == c_.Txt_b2 || o == c_.Txt_h2 || o == c_.Txt_last || o == c_.Txt_alp;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QMainWindow::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::FocusIn:
            // Coming back from a popup only paints; coming back to the window selects as well.
            if (reason(e) != Qt::PopupFocusReason)
                box_got_focus(box);
            else
                paint(box, kFocusGreen);
            break;
        case QEvent::FocusOut:
            // The project texts are kept however the box is left, so a dialog opened from the menu
            // cannot lose what was typed. A number box left for a menu or a dialog is checked when
            // the engineer leaves it for good, but is green only while it has the focus.
            if (!window_level(e) || box == c_.txtprosjekt || box == c_.txtid)
                box_lost_focus(box);
            else
                paint(box, kWhite);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && move_on_enter(box)) return true;
            break;
        }
        default: break;
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::box_got_focus(QLineEdit* box) {
    if (s_.loading && box != c_.txtprosjekt) return;
    paint(box, kFocusGreen);
    box->selectAll();
    // A mouse click places the cursor after the focus arrives; select again once it has.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->selectAll();
    });
}

void MainWindow::box_lost_focus(QLineEdit* box) {
    // The focus going back to a refused box passes through here: no check, just not green.
    if (refocusing_) {
        paint(box, kWhite);
        return;
    }
    if (box == c_.txtprosjekt || box == c_.txtid) {
        if (s_.loading) return;
        paint(box, kWhite);
        (box == c_.txtprosjekt ? s_.project_name : s_.identification) = fixed_width(box->text().toStdString(), 60);
        return;
    }
    if (box == c_.Txt_man_he)
        accept_manual_he();
    else if (is_number_box(box))
        accept_number(box);
}

// A refused value never reaches the design: the box is told why, shows the value the design
// still holds, and keeps the focus with its text selected for a new try.
void MainWindow::refuse(QLineEdit* box, const std::string& message, const std::string& kept) {
    show_message(this, message, MessageIcon::exclamation);
    box->setText(QString::fromStdString(kept));
    refocusing_ = true;
    box->setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
    paint(box, kFocusGreen);
    box->selectAll();
}

namespace {
// The words for a text that is no number, or one too large for any box.
const char* parse_refusal(ParseError e, Language language) {
    return text(e == ParseError::not_a_number ? TextId::box_not_a_number : TextId::box_number_too_large, language);
}
// A field's upper bound with its unit, as a refusal names it: "5000 mm", "100000 kN".
std::string upper_bound_text(const DesignField& field) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(field.bounds->hi));
    return std::string(number) + " " + field.unit;
}
}  // namespace

void MainWindow::accept_number(QLineEdit* box) {
    const Language language = s_.language;
    // The pattern a typed value is written back in is the box's own; the loaded and mirrored
    // values show in the field's pattern.
    const char* pattern = "0.0";
    const char* message = "";
    const DesignField* quantity = nullptr;
    const char* too_big = "";  // %1: the bound with its unit
    if (box == c_.Txt_b1) {
        quantity = &design_field("b1");
        message = text(TextId::box_b1_not_positive, language);
        too_big = "b1 > %1 ";
    } else if (box == c_.Txt_h1) {
        quantity = &design_field("h1");
        pattern = "0.00";
        message = " h =< 0 ";
        too_big = " h > %1 ";
    } else if (box == c_.Txt_b2) {
        quantity = &design_field("b2");
        message = " b < 0 ";
        too_big = " b > %1 ";
    } else if (box == c_.Txt_h2) {
        quantity = &design_field("h2");
        message = " h =< 0 ";
        too_big = " h > %1 ";
    } else if (box == c_.Txt_last) {
        quantity = &design_field("load_p");
        pattern = "0.00";
        message = text(TextId::box_load_not_positive, language);
        too_big = text(TextId::box_load_too_large, language);
    } else if (box == c_.Txt_alp) {
        quantity = &design_field("alpha");
        pattern = "0.00";
        message = text(TextId::box_alpha_not_positive, language);
    }
    if (!quantity) return;
    float* field = &(s_.*std::get<float DesignState::*>(quantity->member));
    // Beyond the field's physical bounds the box is refused like at or below 0.
    const float limit = quantity->bounds ? quantity->bounds->hi : std::numeric_limits<float>::infinity();
    const std::string kept = fmt(std::fabs(*field), pattern);  // the load box shows the magnitude
    const ParsedNumber p = parse_number(box->text().toStdString());
    if (!p.ok()) {
        refuse(box, parse_refusal(*p.error, language), kept);
        return;
    }
    const float v = p.value;
    if (!(v > 0.0f)) {
        refuse(box, message, kept);
        return;
    }
    // The angle between two members of types 1 to 3 lies within half a turn.
    if (box == c_.Txt_alp && v > 180.0f) {
        refuse(box, text(TextId::box_alpha_above_180, language), kept);
        return;
    }
    if (v > limit) {
        refuse(box, fill(too_big, {upper_bound_text(*quantity)}), kept);
        return;
    }
    // The box holds the magnitude of the load; the direction options give the sign.
    *field = box == c_.Txt_last && c_.Opt_strekk->isChecked() ? -v : v;
    paint(box, box->hasFocus() ? kFocusGreen : kWhite);
    box->setText(QString::fromStdString(fmt(v, pattern)));
    recalculate();
}

// A hand-entered he: checked against 0 and the depth of the splitting member, then the splitting
// check runs with it (no full recalculation).
void MainWindow::accept_manual_he() {
    const std::string kept = fmt(s_.he, "0");
    const ParsedNumber p = parse_number(c_.Txt_man_he->text().toStdString());
    if (!p.ok()) {
        refuse(c_.Txt_man_he, parse_refusal(*p.error, s_.language), kept);
        return;
    }
    switch (run_manual_he_check(s_, p.value)) {
        case ManualHeOutcome::not_positive: refuse(c_.Txt_man_he, " he < 0.1 ", kept); return;
        case ManualHeOutcome::above_depth:
            refuse(c_.Txt_man_he,
                   s_.connection_type == 1   ? " he  >  h  (Undergurt)"
                   : s_.connection_type == 2 ? " he   >  h  (Overgurt)"
                                             : " he   >  h  (Bjelke)",
                   kept);
            return;
        case ManualHeOutcome::above_edge_limit: {
            // The farthest fastener needs its least distance from the unloaded edge.
            const bool connector_edge = s_.with_connectors && 0.6f * s_.connector_diameter > 3.0f * s_.bolt_diameter;
            refuse(c_.Txt_man_he,
                   " he  >  " + fmt(manual_he_limit(s_), "0.0") + " mm  = h - " +
                       (connector_edge ? "D x 0.6" : "3 x d") + text(TextId::box_he_edge_distance, s_.language),
                   kept);
            return;
        }
        case ManualHeOutcome::done: break;
    }
    paint(c_.Txt_man_he, c_.Txt_man_he->hasFocus() ? kFocusGreen : kWhite);
    show_splitting_ratio();
    show_verdict(results_complete_);
    show_caption();
}

// Enter walks h1 -> b1 -> h2 -> b2 -> past the section boxes, and from the load to the angle.
// In the angle and the he box, the last of their rows, Enter applies the value where it stands.
bool MainWindow::move_on_enter(QLineEdit* box) {
    if (box == c_.Txt_alp || box == c_.Txt_man_he) {
        if (box == c_.Txt_alp)
            accept_number(box);
        else
            accept_manual_he();
        if (box->hasFocus()) box->selectAll();
        return true;
    }
    QWidget* next = box == c_.Txt_h1     ? static_cast<QWidget*>(c_.Txt_b1)
                    : box == c_.Txt_b1   ? c_.Txt_h2
                    : box == c_.Txt_h2   ? c_.Txt_b2
                    : box == c_.Txt_b2   ? c_.Pic_Dim
                    : box == c_.Txt_last ? c_.Txt_alp
                                         : nullptr;
    if (!next) return false;
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace lodrex
