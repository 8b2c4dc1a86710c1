/*
 * Shows the program's message and question boxes. Each call first checks a function-local static
 * sink, and while a test has set one the message or question goes to it and no box is built.
 * show_message gets its box from make_message_box. ask_question builds its own box and gives one
 * button per answer.
 */
#include "ui/messages.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>
#include <memory>
#include <utility>

namespace lodrex {
namespace {
MessageSink& sink() {
    static MessageSink s;
    return s;
}
}  // namespace

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const Message& m) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(m.title));
    box->setText(QString::fromStdString(m.text));
    box->setIcon(m.icon == MessageIcon::exclamation   ? QMessageBox::Warning
                 : m.icon == MessageIcon::information ? QMessageBox::Information
                                                      : QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    // A short message makes a narrow box, whose title bar would cut the title: the box is made
    // wide enough for the title in a bold, larger face and the window manager's buttons and icon.
    QFont title_font = box->font();
    title_font.setBold(true);
    title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
    const int title_width = QFontMetrics(title_font).horizontalAdvance(box->windowTitle()) + 160;
    // The spacer takes a new last row across all columns, which sets the box's least width; a box
    // whose layout is no QGridLayout keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(title_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box;
}

void show_message(QWidget* parent, const std::string& text, MessageIcon icon, const std::string& title) {
    if (sink()) {
        sink()({text, title, icon});
        return;
    }
    make_message_box(parent, {text, title, icon})->exec();
}

// The old sink comes back so a test can put it back when it is done.
MessageSink set_message_sink(MessageSink s) { return std::exchange(sink(), std::move(s)); }

namespace {
QuestionSink& question_sink() {
    static QuestionSink s;
    return s;
}
}  // namespace

int ask_question(QWidget* parent, const Question& q) {
    // Taken before the sink check; with no answers it is -1, and that is what comes back.
    const int last = static_cast<int>(q.answers.size()) - 1;
    if (question_sink()) return question_sink()(q);
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(q.title));
    box.setText(QString::fromStdString(q.text));
    box.setIcon(QMessageBox::Question);
    std::vector<QAbstractButton*> buttons;
    for (std::size_t i = 0; i < q.answers.size(); ++i) {
        // Only the last answer gets the reject role, and only when there are two or more: for
        // {Yes, No, Cancel}, last is 2 and Cancel rejects, while a lone answer stays an accept.
        const auto role = static_cast<int>(i) == last && last > 0 ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        buttons.push_back(box.addButton(QString::fromStdString(q.answers[i]), role));
    }
    if (!buttons.empty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
        box.setEscapeButton(buttons.back());
    }
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    // A box closed without a button, such as by Escape or the title bar, falls through to the last
    // answer.
    return last;
}

QuestionSink set_question_sink(QuestionSink s) { return std::exchange(question_sink(), std::move(s)); }

}  // namespace lodrex
