// Writes pictures of the main window for people to look at: both languages, each connection type,
// with and without connectors, and the About window. Runs only when LODREX_SHOTS_DIR names a
// folder, e.g.
//   LODREX_SHOTS_DIR=/work/main/shots build/tests/tests_ui --gtest_filter='Screenshots.*'
#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "tests/enum_names.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

TEST(Screenshots, MainWindowInBothLanguages) {
    const QString dir = qEnvironmentVariable("LODREX_SHOTS_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set LODREX_SHOTS_DIR to write the pictures";
    QDir().mkpath(dir);
    const MessageSink previous = set_message_sink([](const Message&) {});
    for (Language language : {Language::nor, Language::eng}) {
        MainWindow w;
        w.start();
        w.findChild<QPushButton*>(language == Language::eng ? "Cmd_eng" : "Cmd_no")->click();
        for (int type = 0; type < 5; ++type) {
            w.findChild<QPushButton*>(QStringLiteral("Cmd_type_%1").arg(type))->click();
            for (int connectors = 0; connectors < 2; ++connectors) {
                w.findChild<QRadioButton*>(QStringLiteral("Opt_bolt_bulldog_%1").arg(connectors))->click();
                QCoreApplication::processEvents();  // let changed captions resize their controls
                const QString name = QStringLiteral("%1/main_%2_type%3_%4.png")
                                         .arg(dir, QString::fromStdString(lodrex::name(language)))
                                         .arg(type + 1)
                                         .arg(connectors ? "connectors" : "bolts");
                EXPECT_TRUE(w.grab().save(name)) << name.toStdString();
            }
        }
    }
    {
        // A connector the bolt cannot take: the list turns green.
        MainWindow w;
        w.start();
        w.findChild<QRadioButton*>("Opt_bolt_bulldog_1")->click();
        auto* connectors = w.findChild<QComboBox*>("Comb_bulldog");
        connectors->setCurrentIndex(0);
        emit connectors->activated(0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/main_refused_connector.png")));
    }
    for (Language language : {Language::nor, Language::eng}) {
        std::unique_ptr<QDialog> about(make_about_window(nullptr, language, "1.1.0"));
        EXPECT_TRUE(about->grab().save(
            QStringLiteral("%1/about_%2.png").arg(dir, QString::fromStdString(lodrex::name(language)))));
    }
    set_message_sink(previous);
}

}  // namespace
}  // namespace lodrex
