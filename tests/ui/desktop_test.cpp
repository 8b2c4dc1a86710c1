// The program names itself to the desktop the way its desktop entry and settings expect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "model/design_state.h"
#include "ui/desktop.h"

namespace lodrex {
namespace {

TEST(Desktop, NamesVersionDesktopEntryAndIcon) {
    name_application();
    EXPECT_EQ(QCoreApplication::organizationName(), "Lodrex");
    EXPECT_EQ(QCoreApplication::applicationName(), "Lodrex");
    EXPECT_EQ(QCoreApplication::applicationVersion(), kProgramVersion);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "lodrex");
    // The entry the compositor looks for under that name is the one the package installs.
    EXPECT_TRUE(QFile::exists(QStringLiteral(LODREX_SOURCE_DIR "/packaging/lodrex.desktop")));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) EXPECT_EQ(icon.pixmap(size, size).width(), size) << size;
}

}  // namespace
}  // namespace lodrex
