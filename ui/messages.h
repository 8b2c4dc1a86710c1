// The one place the program shows a message box. Every failure message of the windows goes
// through show_message, so tests can capture text, title and icon instead of a modal box.
#pragma once

#include <functional>
#include <string>

#include "ui/language_texts.h"

class QWidget;

namespace lodrex {

enum class MessageIcon { none, exclamation, information };

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::none;
};

// A modal box with one OK button; returns when it is closed. title defaults to the program's.
void show_message(QWidget* parent, const std::string& text, MessageIcon icon,
                  const std::string& title = kProgramTitle);

// Test seam: while a sink is set, messages go to it instead of a box. Returns the previous sink;
// pass an empty function to show boxes again.
using MessageSink = std::function<void(const Message&)>;
MessageSink set_message_sink(MessageSink sink);

}  // namespace lodrex
