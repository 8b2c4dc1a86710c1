// An explanation window: a frame with a white picture box and an "Ok" button. The box is redrawn
// whenever the window is shown or resized, so the text always fits the box it is drawn in.
#include "ui/explanation_windows.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <memory>

#include "render/picture_box.h"
#include "guide/explanation_drawing.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

// Size the windows are laid out against when there is no main window to measure.
constexpr QSize kFallbackMainSize{1024, 741};

struct WindowShape {
    const char* name;
    double width, height;  // shares of the main window
};

WindowShape shape_of(ExplanationKind kind) {
    switch (kind) {
        case ExplanationKind::load_duration: return {"frm_lodrex_lastvarighet", 0.40, 0.50};
        case ExplanationKind::service_class: return {"frm_lodrex_klima", 0.40, 0.40};
        case ExplanationKind::effective_bolts: return {"Frm_lodrex_effbolt", 0.50, 0.80};
        case ExplanationKind::splitting: break;
    }
    return {"Frm_lodrex_txt_tverr_brudd", 0.43, 0.95};
}

class ExplanationWindow : public QDialog {
  public:
    ExplanationWindow(QWidget* main_window, ExplanationKind kind, Language language)
        : QDialog(main_window,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
          kind_(kind),
          language_(std::move(language)) {
        const WindowShape shape = shape_of(kind);
        setObjectName(QString::fromLatin1(shape.name));
        setModal(true);
        setWindowTitle(QString::fromUtf8(explanation::caption(kind, language_).data(),
                                         static_cast<int>(explanation::caption(kind, language_).size())));

        frame_ = new QFrame(this);
        frame_->setObjectName("Fra_explanation");
        frame_->setFrameShape(QFrame::StyledPanel);
        box_ = new PictureBox(frame_);
        box_->setObjectName("Pic_explanation");
        ok_ = new QPushButton(QStringLiteral("Ok"), this);
        ok_->setObjectName("Cmd_ok");
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

        const bool has_main = main_window && main_window->width() > 0;
        const QSize main = (has_main ? main_window->size() : kFallbackMainSize).expandedTo(kFallbackMainSize);
        setFixedSize(qRound(shape.width * main.width()), qRound(shape.height * main.height()));
        if (has_main) {
            const QRect m = main_window->geometry();
            move(m.left() + (m.width() - width()) / 2, std::max(m.top(), m.top() + (m.height() - height()) / 2));
        }
        keep_on_screen(this);  // on a small screen smaller, the text drawn to fit
        lay_out();
        redraw();
    }

  protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        redraw();
    }
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        lay_out();
        redraw();
    }

  private:
    // The frame takes 96 % of the width and all the height above the button.
    void lay_out() {
        const int w = width(), h = height();
        const int button_h = ok_->sizeHint().height();
        const int margin = qRound(0.02 * w);
        const int frame_h = h - margin * 3 - button_h;
        frame_->setGeometry(margin, margin, qRound(0.96 * w), std::max(10, frame_h));
        box_->setGeometry(frame_->contentsRect().adjusted(2, 2, -2, -2));
        const int button_w = std::max(80, ok_->sizeHint().width());
        ok_->setGeometry((w - button_w) / 2, h - margin - button_h, button_w, button_h);
    }
    void redraw() {
        box_->clear();
        draw_explanation(*box_, kind_, language_);
    }

    ExplanationKind kind_;
    Language language_;
    QFrame* frame_ = nullptr;
    PictureBox* box_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace

QDialog* make_explanation_window(QWidget* main_window, ExplanationKind kind, Language language) {
    return new ExplanationWindow(main_window, kind, language);
}

void show_explanation(QWidget* main_window, ExplanationKind kind, Language language) {
    std::unique_ptr<QDialog> d(make_explanation_window(main_window, kind, language));
    d->exec();
}

}  // namespace lodrex
