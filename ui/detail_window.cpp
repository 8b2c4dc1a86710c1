/*
 * Shows the detailed calculation sheet in a modal dialog: a group box holding a picture box, with
 * an OK button below. The window copies the design state and spacing table when it is built, so it
 * draws that snapshot even if the caller's design changes afterwards. The constructor places the
 * window against the main window; every resize then re-proportions the frame, sheet and button.
 * The sheet is redrawn on show, on resize and whenever the window becomes active.
 * make_detail_window returns the window unshown, and show_detail_window runs it with exec and then
 * lets it be destroyed.
 */
#include "ui/detail_window.h"

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "detail/detail_sheet.h"
#include "render/picture_box.h"
#include "texts/texts.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

// Twips as the window was designed, at 15 twips to a screen pixel.
constexpr int px(int twips) { return twips / 15; }

class DetailWindow : public QDialog {
  public:
    DetailWindow(QWidget* main_window, const DesignState& s, const SpacingTable& table)
        : QDialog(main_window), state_(s), table_(table) {
        setObjectName("Frm_lodrex_detailed");
        setModal(true);
        frame_ = new QGroupBox(this);
        frame_->setObjectName("Fra_detailed");
        sheet_ = new PictureBox(frame_);
        sheet_->setObjectName("Pic_detailed");
        ok_ = new QPushButton("OK", this);
        ok_->setObjectName("cmd_OK");
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
        place(main_window);
        set_caption();
    }

  protected:
    bool event(QEvent* e) override {
        // The caption and the sheet are renewed whenever the window becomes active.
        if (e->type() == QEvent::WindowActivate) {
            set_caption();
            draw();
        }
        return QDialog::event(e);
    }
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        draw();
    }
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        lay_out();
        draw();
    }

  private:
    // 65 % of the main window's width, its full height, at its top, centred across it.
    void place(QWidget* main_window) {
        // With no main window, or one without geometry, a 1024×741 area stands in for it. It sits
        // at the top of the primary screen and is centred across it, e.g. at left 448 on a
        // 1920-pixel-wide screen.
        QRect main = main_window ? main_window->geometry() : QRect();
        if (main.isEmpty()) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            main = QRect(screen.left() + (screen.width() - 1024) / 2, screen.top(), 1024, 741);
        }
        // Truncated, so a 1024-pixel main window gives w = 665, placed at left (1024 − 665) / 2 =
        // 179.
        const int w = static_cast<int>(0.65 * main.width());
        setGeometry(main.left() + (main.width() - w) / 2, main.top(), w, main.height());
        keep_on_screen(this);  // its title bar and the OK button stay on the screen
        lay_out();
    }

    void lay_out() {
        // Frame and sheet are fractions of their parents, so they follow any resize.
        const double W = width(), H = height();
        frame_->setGeometry(static_cast<int>(0.015 * W), static_cast<int>(0.005 * H), static_cast<int>(0.96 * W),
                            static_cast<int>(0.89 * H));
        const double fw = frame_->width(), fh = frame_->height();
        sheet_->setGeometry(static_cast<int>(0.015 * fw), static_cast<int>(0.02 * fh), static_cast<int>(0.96 * fw),
                            static_cast<int>(0.97 * fh));
        // The button is at least 81×25 pixels (1215 and 375 twips) and grows to its size hint if
        // that is larger.
        ok_->resize(ok_->sizeHint().expandedTo(QSize(px(1215), px(375))));
        // bottom() is the frame's last pixel row, so + 1 + 11 leaves an 11-pixel gap below the
        // frame.
        ok_->move(static_cast<int>(0.45 * W), frame_->geometry().bottom() + 1 + px(165));
    }

    void set_caption() { setWindowTitle(text(TextId::detail_window_title, state_.language)); }

    void draw() { draw_detail_sheet(*sheet_, state_, table_); }

    // Copies, not references: the window outlives nothing it depends on.
    const DesignState state_;
    const SpacingTable table_;
    QGroupBox* frame_;
    PictureBox* sheet_;
    QPushButton* ok_;
};

}  // namespace

std::unique_ptr<QDialog> make_detail_window(QWidget* main_window, const DesignState& s, const SpacingTable& table) {
    return std::make_unique<DetailWindow>(main_window, s, table);
}

void show_detail_window(QWidget* main_window, const DesignState& s, const SpacingTable& table) {
    make_detail_window(main_window, s, table)->exec();
}

}  // namespace lodrex
