// A message box is wide enough for its title: a short message would otherwise make a box whose
// title bar cuts the title ("L..."), beside the window manager's buttons.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>

#include "ui/messages.h"

namespace lodrex {
namespace {

TEST(MessageBox, WideEnoughForItsTitleBesideTheTitleBarButtons) {
    for (const char* text : {" Filen er  \xC3\xA5pen", " File is allready open"}) {
        const auto box = make_message_box(nullptr, {text, kProgramTitle, MessageIcon::none});
        box->show();
        QFont bold = box->font();
        bold.setBold(true);
        // Three title-bar buttons and the window's icon take about 120 pixels.
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(kProgramTitle)) + 120) << text;
    }
}

}  // namespace
}  // namespace lodrex
