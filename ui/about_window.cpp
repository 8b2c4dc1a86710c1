// The About window. Title, version and description come from the caption set of the language; the
// maker lines are the program's own and name no person.
#include "ui/about_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "drawings/drawings.h"
#include "model/design_state.h"
#include "render/picture_box.h"
#include "ui/language_texts.h"

namespace lodrex {
namespace {

// Converts the UTF-8 std::string texts from the caption set into QString for the labels.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Each label is centred, selectable with the mouse so its text can be copied, and named so it can
// be found by object name.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

QDialog* make_about_window(QWidget* main_window, Language language, const std::string& file_version) {
    // All texts are fetched once here, with file_version already worked into the version line by
    // about_texts.
    const AboutTexts t = about_texts(language, file_version);
    auto* d = new QDialog(
        main_window, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    d->setObjectName("frm_lodrex_about");
    d->setModal(true);
    d->setWindowTitle(qs(t.caption));

    auto* text = new QVBoxLayout;
    QLabel* title = label(d, "ab1", qs(t.title));
    QFont big = title->font();
    // Twice the label's default size, so a 9 pt default becomes an 18 pt bold title.
    big.setPointSizeF(big.pointSizeF() * 2.0);
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet("color: #0000ff;");
    text->addWidget(title);
    text->addWidget(label(d, "ab2", qs(t.version)));
    text->addWidget(label(d, "ab3", qs(t.description)));
    // The empty "ab3a" label puts a blank line between the description and the maker lines.
    text->addWidget(label(d, "ab3a", QString()));
    QString makers;
    // Every maker line gets its own newline, the last one included.
    for (const std::string& line : t.maker) makers += qs(line) + QLatin1Char('\n');
    text->addWidget(label(d, "ab4", makers));

    // Passing d installs this row as the dialog's layout: the icon on the left, the text column on
    // the right.
    auto* row = new QHBoxLayout(d);
    row->setContentsMargins(24, 18, 24, 12);
    row->setSpacing(18);
    // Without an icon picture the row holds the text column alone.
    if (auto icon = program_icon_picture()) {
        auto* box = new PictureBox(d);
        box->setObjectName("Pic_icon");
        box->setFixedSize(64, 64);
        box->show_picture(icon);
        row->addWidget(box, 0, Qt::AlignTop);
    }
    row->addLayout(text);
    // Must follow all addWidget/addLayout calls, because the size hint is only complete once the
    // layouts are filled.
    d->setFixedSize(d->sizeHint());

    // Centring needs a measured main window, e.g. one at (100, 50), 1000×700 with a 400×300 dialog
    // places it at (400, 250).
    if (main_window && main_window->width() > 0) {
        const QRect m = main_window->geometry();
        d->move(m.left() + (m.width() - d->width()) / 2, m.top() + (m.height() - d->height()) / 2);
    }
    return d;
}

void show_about(QWidget* main_window, Language language, const std::string& file_version) {
    // The dialog is deleted as soon as exec returns.
    std::unique_ptr<QDialog> d(make_about_window(main_window, language, file_version));
    d->exec();
}

}  // namespace lodrex
