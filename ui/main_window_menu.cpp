// The menu bar: File (open, save, save as, PDF, recent files, exit), Classes, Print and Help.
// Items whose commands are not built yet answer with a short notice.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "ui/about_window.h"
#include "ui/drawing_export.h"
#include "ui/class_dialog.h"
#include "ui/help_viewer.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/print_report.h"
#include "ui/suggest_dialog.h"

namespace lodrex {
namespace {

QAction* item(QMenu* menu, const char* name, const char* text) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

}  // namespace

void build_main_menu(QMainWindow* window, MainControls& c) {
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    c.mnufile = bar->addMenu(QStringLiteral("&File"));
    c.mnufile->setObjectName(QStringLiteral("mnufile"));
    c.mnunew = item(c.mnufile, "mnunew", "Ny");
    c.mnuFileItem[0] = item(c.mnufile, "mnuFileItem_1", "Åpne");
    c.mnuFileItem[1] = item(c.mnufile, "mnuFileItem_2", "Lagre");
    c.mnuFileItem[2] = item(c.mnufile, "mnuFileItem_3", "Lagre som");
    c.mnuexportpdf = item(c.mnufile, "mnuexportpdf", "PDF...");
    c.mnuprintpreview = item(c.mnufile, "mnuprintpreview", "Forh\u00e5nds&visning...");
    c.mnuexportdrawings = item(c.mnufile, "mnuexportdrawings", "Eksporter &tegninger...");
    const char* recent[5] = {"mnurecentfile_0", "mnurecentfile_1", "mnurecentfile_2", "mnurecentfile_3",
                             "mnurecentfile_4"};
    for (int i = 0; i < 5; ++i) {
        c.mnurecentfile[i] = item(c.mnufile, recent[i], "");
        c.mnurecentfile[i]->setVisible(false);  // shown by the recent-files list when it has entries
    }
    c.mnurecentfile[0]->setSeparator(true);
    c.mnufile->addSeparator();
    c.mnuexit = item(c.mnufile, "mnuexit", "&Exit");

    c.mnuedit = bar->addMenu(QStringLiteral("&Rediger"));
    c.mnuedit->setObjectName(QStringLiteral("mnuedit"));
    c.mnuundo = item(c.mnuedit, "mnuundo", "&Angre");
    c.mnuredo = item(c.mnuedit, "mnuredo", "&Gj\u00f8r om");
    c.mnuundo->setShortcut(QKeySequence::Undo);
    c.mnuredo->setShortcut(QKeySequence::Redo);
    c.mnuundo->setEnabled(false);
    c.mnuredo->setEnabled(false);

    c.mnuklasse = bar->addAction(QStringLiteral("&Klasser"));
    c.mnuklasse->setObjectName(QStringLiteral("mnuklasse"));
    c.mnuprint = bar->addAction(QStringLiteral("&Skriv ut"));
    c.mnuprint->setObjectName(QStringLiteral("mnuprint"));
    c.mnusuggest = bar->addAction(QStringLiteral("Foresl\u00e5..."));
    c.mnusuggest->setObjectName(QStringLiteral("mnusuggest"));

    c.mnuhelp = bar->addMenu(QStringLiteral("Hjelp"));
    c.mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    c.mnucontents = item(c.mnuhelp, "mnucontents", "Innhold");
    c.mnuabout = item(c.mnuhelp, "mnuabout", kProgramTitle);

    // The keys every desktop program answers to.
    c.mnunew->setShortcut(QKeySequence::New);
    c.mnuFileItem[0]->setShortcut(QKeySequence::Open);
    c.mnuFileItem[1]->setShortcut(QKeySequence::Save);
    c.mnuFileItem[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    c.mnuexportpdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    c.mnuprint->setShortcut(QKeySequence::Print);
    c.mnuexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    c.mnucontents->setShortcut(QKeySequence::HelpContents);
}

void MainWindow::connect_menu() {
    connect(c_.mnuundo, &QAction::triggered, undo_, &QUndoStack::undo);
    connect(c_.mnuredo, &QAction::triggered, undo_, &QUndoStack::redo);
    connect(undo_, &QUndoStack::canUndoChanged, c_.mnuundo, &QAction::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, c_.mnuredo, &QAction::setEnabled);
    // New, Open, Save, Save as and the recent files are connected by the file commands
    // (install_file_commands), which own the project file.
    connect(c_.mnucontents, &QAction::triggered, this, [this] { show_help_contents(this); });
    connect(c_.mnuprint, &QAction::triggered, this, [this] { print_report(this, s_, table_); });
    connect(c_.mnuexportpdf, &QAction::triggered, this, [this] { export_report_pdf(this, s_, table_); });
    connect(c_.mnuprintpreview, &QAction::triggered, this, [this] { preview_report(this, s_, table_); });
    connect(c_.mnuexportdrawings, &QAction::triggered, this, [this] { export_drawings(this, s_); });
    // The preview is the printed report and the drawings are the last complete pass's: they are
    // offered when Print and the PDF export are.
    connect(c_.mnuprint, &QAction::changed, c_.mnuprintpreview,
            [this] { c_.mnuprintpreview->setEnabled(c_.mnuprint->isEnabled()); });
    connect(c_.mnuexportpdf, &QAction::changed, c_.mnuexportdrawings,
            [this] { c_.mnuexportdrawings->setEnabled(c_.mnuexportpdf->isEnabled()); });
    connect(c_.mnusuggest, &QAction::triggered, this, &MainWindow::suggest);
    connect(c_.mnuabout, &QAction::triggered, this, [this] { show_about(this, s_.language, s_.file_version); });
    connect(c_.mnuexit, &QAction::triggered, this, &QWidget::close);
    connect(c_.mnuklasse, &QAction::triggered, this,
            [this] { show_class_dialog(this, s_, [this] { recalculate(); }); });
}

// The design assistant: the arrangements around the present design that pass every check. The
// chosen one is applied as the engineer's own choices would be, followed by one recalculation.
void MainWindow::suggest() {
    Suggestion chosen;
    if (!show_suggest_dialog(this, s_, &chosen)) return;
    apply_suggestion(s_, chosen);
    show_inputs();
    recalculate();
}

}  // namespace lodrex
