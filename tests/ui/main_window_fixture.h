// A started main window, active and focusable offscreen, with every message caught.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "model/parse_number.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {

struct MainWindowTest : ::testing::Test {
    std::vector<Message> messages;
    MessageSink previous = set_message_sink([this](const Message& m) { messages.push_back(m); });
    MainWindow w;

    void SetUp() override {
        w.start();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
    }
    void TearDown() override { set_message_sink(previous); }

    DesignState& s() { return w.state(); }

    template <class T>
    T* get(const char* name) {
        T* widget = w.findChild<T*>(QString::fromLatin1(name));
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    std::string text(const char* label) { return get<QLabel>(label)->text().toStdString(); }
    std::string box(const char* name) { return get<QLineEdit>(name)->text().toStdString(); }

    void focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    // Types into a box as the engineer would (replacing its text) and leaves it for a list.
    void type_and_leave(const char* name, const char* typed) {
        QLineEdit* b = get<QLineEdit>(name);
        focus(b);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, QString::fromUtf8(typed));
        focus(get<QComboBox>("Comb_bolter"));
    }
    // A list entry chosen by the engineer.
    void choose(const char* list, int row) {
        QComboBox* c = get<QComboBox>(list);
        c->setCurrentIndex(row);
        emit c->activated(row);
    }
    void click(const char* button) { get<QAbstractButton>(button)->click(); }
};

}  // namespace lodrex
