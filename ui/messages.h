// The one place the program shows a message box. Every failure message of the windows goes
// through show_message, so tests can capture text, title and icon instead of a modal box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/language_texts.h"

class QMessageBox;
class QWidget;

namespace lodrex {

enum class MessageIcon { none, exclamation, information };

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::none;
};

// A modal box with one OK button; returns when it is closed. title defaults to the program's.
void show_message(QWidget* parent, const std::string& text, MessageIcon icon, const std::string& title = kProgramTitle);

// The box show_message shows, built but not shown.
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const Message& message);

// Test seam: while a sink is set, messages go to it instead of a box. Returns the previous sink;
// pass an empty function to show boxes again.
using MessageSink = std::function<void(const Message&)>;
MessageSink set_message_sink(MessageSink sink);

// A question: a modal box with one button per answer, in the order given (the first is the
// default). Returns the index of the button pressed; closing the box without one answers the last
// (Cancel, No).
struct Question {
    std::string text;
    std::string title;
    std::vector<std::string> answers;
};
int ask_question(QWidget* parent, const Question& question);

// The box show_message shows, built but not shown.
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const Message& message);

// Test seam: while set, questions go to it and its answer is taken. Returns the previous one.
using QuestionSink = std::function<int(const Question&)>;
QuestionSink set_question_sink(QuestionSink sink);

}  // namespace lodrex
