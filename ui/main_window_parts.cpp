#include "ui/main_window_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "render/image_export.h"
#include "render/picture_box.h"
#include "surface/picture.h"

#include <algorithm>

namespace lodrex::window_parts {

namespace {
const QColor kResultYellow(255, 255, 192);
}  // namespace

QGroupBox* frame(QWidget* parent, const char* name, const char* title) {
    return named(new QGroupBox(QString::fromUtf8(title), parent), name);
}

QLabel* label(QWidget* parent, const char* name, const char* text) {
    return named(new QLabel(QString::fromUtf8(text), parent), name);
}

QLabel* result_box(QWidget* parent, const char* name, int min_width) {
    auto* l = named(new QLabel(parent), name);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kResultYellow);
    // Dark text on the light yellow whatever the desktop theme (a disabled box keeps its grey).
    for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(min_width);
    l->setMargin(1);
    return l;
}

QRadioButton* option(QWidget* parent, const char* name, const char* text) {
    return named(new QRadioButton(QString::fromUtf8(text), parent), name);
}

QPushButton* command(QWidget* parent, const char* name, const char* text) {
    return named(new QPushButton(QString::fromUtf8(text), parent), name);
}

QComboBox* list(QWidget* parent, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setMaxVisibleItems(16);
    return c;
}

QLineEdit* text_box(QWidget* parent, const char* name, int width) {
    auto* e = named(new QLineEdit(parent), name);
    e->setAutoFillBackground(true);
    if (width > 0) e->setFixedWidth(width);
    return e;
}

QLineEdit* number_box(QWidget* parent, const char* name, const char* widest) {
    QLineEdit* e = text_box(parent, name);
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
    const QMargins m = e->textMargins();
    // The line edit keeps 2 pixels a side between its frame and the text.
    const int text = e->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) + m.left() + m.right() + 4;
    e->setFixedWidth(
        e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(text, e->fontMetrics().height()), e).width());
    return e;
}

PictureBox* picture_box(QWidget* parent, const char* name) {
    auto* p = named(new PictureBox(parent), name);
    p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return p;
}

void set_picture(QPushButton* b, const std::shared_ptr<const Picture>& picture, QSize size, const char* text) {
    if (!picture) {
        b->setText(QString::fromUtf8(text));
        return;
    }
    // Drawn at the screen's pixel density, so the picture stays sharp on a scaled desktop.
    const qreal dpr = std::max<qreal>(1.0, qGuiApp->devicePixelRatio());
    QPixmap pixmap = QPixmap::fromImage(
        render_picture(picture, qRound(size.width() * dpr), qRound(size.height() * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    b->setIcon(QIcon(pixmap));
    b->setIconSize(size);
}

// Only the enabled colour groups: a disabled frame or control keeps the grey of its style.
// On a dark theme the blue is lightened so the caption stays readable; the controls inside keep
// the theme's text colour.
void caption_colour(QGroupBox* g, const QColor& colour) {
    const QPalette theme = QApplication::palette();
    const bool dark = theme.color(QPalette::Window).lightness() < 128;
    const QColor readable = dark ? QColor::fromHsl(colour.hslHue(), 255, 185) : colour;
    QPalette p = g->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, readable);
    g->setPalette(p);
    for (QWidget* w : g->findChildren<QWidget*>()) {
        QPalette q = w->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            q.setColor(group, QPalette::WindowText, theme.color(group, QPalette::WindowText));
        w->setPalette(q);
    }
}

void add_items(QComboBox* c, std::initializer_list<const char*> items) {
    for (const char* i : items) c->addItem(QString::fromUtf8(i));
}

}  // namespace lodrex::window_parts
