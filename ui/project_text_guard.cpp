#include "ui/project_text_guard.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>

#include "files/cp1252.h"
#include "texts/texts.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {

std::string unstorable_character_message(const std::string& character, Language language) {
    return fill(text(TextId::unstorable_character, language), {character});
}

namespace {

// The first character of the text the code page lacks.
QString first_unstorable(const QString& text) {
    for (int i = 0; i < text.size();) {
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        if (!fits_cp1252(ch.toStdString())) return ch;
        i += len;
    }
    return {};
}

void guard(MainWindow& window, QLineEdit* box) {
    // The last text the box held that a file can store: what the program put there, or what
    // the engineer typed that passed.
    auto kept = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [kept](const QString& text) {
        if (fits_cp1252(text.toStdString())) *kept = text;
    });
    QObject::connect(box, &QLineEdit::textEdited, box, [&window, box, kept](const QString& text) {
        const QString refused = first_unstorable(text);
        if (refused.isEmpty()) return;
        const int cursor = box->cursorPosition() - static_cast<int>(text.size() - kept->size());
        box->setText(*kept);
        box->setCursorPosition(std::max(0, cursor));
        show_message(&window, unstorable_character_message(refused.toStdString(), window.state().language),
                     MessageIcon::exclamation);
    });
}

}  // namespace

void guard_project_texts(MainWindow& window) {
    guard(window, window.controls().txtprosjekt);
    guard(window, window.controls().txtid);
}

}  // namespace lodrex
