#include "ui/messages.h"

#include <QMessageBox>
#include <utility>

namespace lodrex {
namespace {
MessageSink& sink() {
    static MessageSink s;
    return s;
}
}  // namespace

void show_message(QWidget* parent, const std::string& text, MessageIcon icon, const std::string& title) {
    if (sink()) {
        sink()({text, title, icon});
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setIcon(icon == MessageIcon::exclamation   ? QMessageBox::Warning
                : icon == MessageIcon::information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

MessageSink set_message_sink(MessageSink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace lodrex
