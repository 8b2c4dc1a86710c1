// Small factories for the main window's controls: each gives the control its objectName and its
// design caption, and the window's common look (result boxes, compact frames, coloured captions).
#pragma once

#include <QColor>
#include <QSize>
#include <initializer_list>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lodrex {

class Picture;
class PictureBox;

namespace window_parts {

inline const QColor kDarkBlueCaption(0, 0, 128);
inline const QColor kBlueCaption(0, 0, 255);

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* title);
QLabel* label(QWidget* parent, const char* name, const char* text);
// A result box: light yellow, a single border, the number right-aligned.
QLabel* result_box(QWidget* parent, const char* name, int min_width = 52);
QRadioButton* option(QWidget* parent, const char* name, const char* text);
QPushButton* command(QWidget* parent, const char* name, const char* text);
QComboBox* list(QWidget* parent, const char* name);
QLineEdit* text_box(QWidget* parent, const char* name, int width = 0);
// A number box just wide enough for the widest value it is meant to show ("100000.00").
QLineEdit* number_box(QWidget* parent, const char* name, const char* widest);
PictureBox* picture_box(QWidget* parent, const char* name);
// A button showing a drawn picture; the text stands in while there is no picture.
void set_picture(QPushButton* b, const std::shared_ptr<const Picture>& picture, QSize size, const char* text);
// Frame captions in a colour; the controls inside keep black text.
void caption_colour(QGroupBox* g, const QColor& colour);
void add_items(QComboBox* c, std::initializer_list<const char*> items);

// Compact margins: the frames' own titles already leave room above.
template <class L>
L* tight(L* layout, int left = 5, int top = 0, int right = 5, int bottom = 3, int spacing = 3) {
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace window_parts
}  // namespace lodrex
