// The load-duration and service class dialog. It holds no state of its own: the two classes live in
// the design state, and every click recalculates through on_change so the main window's kmod and
// results follow while the dialog is still open.
#include "ui/class_dialog.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <memory>

#include "model/design_state.h"
#include "ui/class_dialog_widget.h"
#include "ui/explanation_windows.h"
#include "ui/language_texts.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

constexpr int kLoadDurationOptions = 5;
constexpr int kServiceClassOptions = 3;
// Size the dialog is laid out against when there is no main window to measure.
constexpr QSize kFallbackMainSize{1024, 741};

// The window's distances were designed in twips (1/1440 inch).
int twips(const QWidget* w, int t) { return qRound(t * w->logicalDpiX() / 1440.0); }
int part(double fraction, int length) { return qRound(fraction * length); }

// A picture button that opens the explanation window of its class, in the language of the moment.
QPushButton* explanation_button(QWidget* parent, const char* name, QWidget* main_window, const DesignState& s,
                                ExplanationKind kind) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    QObject::connect(b, &QPushButton::clicked, b,
                     [main_window, &s, kind] { show_explanation(main_window, kind, s.language); });
    return b;
}

QRadioButton* option(QWidget* parent, const QString& name, int index) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(name + QLatin1Char('_') + QString::number(index));
    return o;
}

// Places the controls as fractions of the main window and of the frames, as the dialog always had.
void lay_out(QDialog* d, QWidget* main_window) {
    // A main window made smaller than designed (a small screen) keeps the dialog at its full size.
    const QSize main = (main_window && main_window->width() > 0 ? main_window->size() : kFallbackMainSize)
                           .expandedTo(kFallbackMainSize);
    const int w = part(0.34, main.width());
    const int h = part(0.32, main.height());
    d->setFixedSize(w, h);
    if (main_window) {
        // Centred on the main window for the width it first opens with (0.30 of the main width).
        const QRect m = main_window->geometry();
        d->move(m.left() + m.width() / 2 - part(0.30, m.width()) / 2, m.top() + part(0.01, m.height()));
    }

    auto* load = d->findChild<QGroupBox*>("Fra_lastvar");
    load->setGeometry(part(0.02, w), part(0.02, h), part(0.48, w), part(0.85, h));
    const int fw = load->width(), fh = load->height();
    for (int i = 0; i < kLoadDurationOptions; ++i) {
        auto* o = d->findChild<QRadioButton*>(QStringLiteral("Opt_Lastvarighet_%1").arg(i));
        const int left = part(0.05, fw);
        o->setGeometry(left, part(0.12, fh) + i * twips(d, 450), fw - left - 2, twips(d, 300));
    }
    d->findChild<QPushButton*>("Cmd_lastvar")->setGeometry(part(0.35, fw), part(0.85, fh), 36, 24);

    auto* service = d->findChild<QGroupBox*>("Fra_klimaklasse");
    service->setGeometry(load->x() + fw + twips(d, 100), load->y(), part(0.9, fw), qRound(fh / 2.5));
    const int kw = service->width(), kh = service->height();
    for (int i = 0; i < kServiceClassOptions; ++i) {
        auto* o = d->findChild<QRadioButton*>(QStringLiteral("Opt_klimaklasse_%1").arg(i));
        o->setGeometry(part(0.1, kw) + i * twips(d, 600), part(0.3, kh), twips(d, 600), twips(d, 300));
    }
    d->findChild<QPushButton*>("Cmd_klima")->setGeometry(part(0.35, kw), part(0.6, kh), 36, 24);

    d->findChild<QPushButton*>("cmd_OK")->setGeometry(part(0.65, w), part(0.6, h), 75, 25);
    keep_on_screen(d);
}

}  // namespace

QDialog* make_class_dialog(QWidget* main_window, DesignState& s, std::function<void()> on_change) {
    auto* d = new QDialog(
        main_window, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    d->setObjectName("Frm_lodrex_fak_klass");
    d->setModal(true);

    auto* load = new QGroupBox(d);
    load->setObjectName("Fra_lastvar");
    for (int i = 0; i < kLoadDurationOptions; ++i) {
        auto* o = option(load, QStringLiteral("Opt_Lastvarighet"), i);
        o->setChecked(s.load_duration_class == i + 1);
        // clicked, not toggled: only the user's choice (or click()) recalculates, never setChecked.
        QObject::connect(o, &QRadioButton::clicked, d, [&s, on_change, i] {
            if (s.loading) return;
            s.load_duration_class = static_cast<std::int16_t>(i + 1);
            if (on_change) on_change();
        });
    }
    explanation_button(load, "Cmd_lastvar", main_window, s, ExplanationKind::load_duration);

    auto* service = new QGroupBox(d);
    service->setObjectName("Fra_klimaklasse");
    for (int i = 0; i < kServiceClassOptions; ++i) {
        auto* o = option(service, QStringLiteral("Opt_klimaklasse"), i);
        o->setText(QString::number(i + 1));
        o->setChecked(s.service_class == i + 1);
        QObject::connect(o, &QRadioButton::clicked, d, [&s, on_change, i] {
            if (s.loading) return;
            s.service_class = static_cast<std::int16_t>(i + 1);
            if (on_change) on_change();
        });
    }
    explanation_button(service, "Cmd_klima", main_window, s, ExplanationKind::service_class);

    auto* ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setObjectName("cmd_OK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);

    apply_class_dialog_texts(d, s.language);
    lay_out(d, main_window);
    return d;
}

void show_class_dialog(QWidget* main_window, DesignState& s, const std::function<void()>& on_change) {
    std::unique_ptr<QDialog> d(make_class_dialog(main_window, s, on_change));
    d->exec();
}

}  // namespace lodrex
