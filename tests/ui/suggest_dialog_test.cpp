#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "calc/design_search.h"
#include "model/design_state.h"
#include "ui/suggest_dialog.h"

namespace lodrex {
namespace {

QTableWidget* table_of(QDialog* d) { return d->findChild<QTableWidget*>("Tbl_suggestions"); }
QLabel* summary_of(QDialog* d) { return d->findChild<QLabel*>("Lbl_suggest_summary"); }
QPushButton* button_of(QDialog* d, QDialogButtonBox::StandardButton which) {
    return d->findChild<QDialogButtonBox*>("Box_suggest_buttons")->button(which);
}

// The new project fails (two M20x8.8 at 5d carry 10 kN at 1.05), and many arrangements pass.
DesignState failing_project(const char* language) {
    DesignState s;
    apply_new_project_defaults(s);
    s.language = language;
    return s;
}

// Clicks the cell as the engineer would.
void click_row(QTableWidget* table, int row) {
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST(SuggestDialog, ListsTheBestTwentyInTheCurrentLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* first_header;
        const char* depth_header;
        const char* cancel;
    } cases[] = {
        {"Nor", "Foreslå...", "Bolt", "Overgurt, sum/h1", "Avbryt"},
        {"Eng", "Suggest...", "Bolt", "Top chord, sum/h1", "Cancel"},
    };
    for (const Case& c : cases) {
        const DesignState s = failing_project(c.language);
        const SearchResult result = search_designs(s);
        ASSERT_GT(result.passing.size(), 20u);
        QWidget main_window;
        const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, result));
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(d->isModal());
        QTableWidget* table = table_of(d.get());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), 20);
        EXPECT_EQ(table->columnCount(), 9);
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.first_header));
        EXPECT_EQ(table->horizontalHeaderItem(7)->text(), QString::fromUtf8(c.depth_header)) << c.language;
        EXPECT_EQ(button_of(d.get(), QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));

        // Each row shows its suggestion; the best is selected and OK is ready.
        for (int r = 0; r < 20; ++r) {
            const Suggestion& g = result.passing[r];
            EXPECT_EQ(table->item(r, 1)->text().toInt(), g.bolt_count);
            EXPECT_EQ(table->item(r, 5)->text(), QString::number(g.utilisation, 'f', 2));
            EXPECT_TRUE(table->item(r, 2)->text().startsWith(QString::fromStdString(g.layout_code).trimmed()));
            EXPECT_EQ(table->item(r, 3)->text(),
                      g.spacing_applies ? QStringLiteral("%1d").arg(5 + g.spacing_index) : QStringLiteral("–"));
            EXPECT_TRUE(table->item(r, 7)->text().endsWith(QStringLiteral(" %")));
        }
        EXPECT_EQ(selected_suggestion(d.get()), 0);
        EXPECT_TRUE(button_of(d.get(), QDialogButtonBox::Ok)->isEnabled());
    }
}

TEST(SuggestDialog, ArrangementAndSpacingTexts) {
    DesignState s = failing_project("Eng");
    s.with_connectors = true;
    s.bolts_only = false;
    s.load_p = 20;
    const SearchResult result = search_designs(s);
    QWidget main_window;
    const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, result));
    QTableWidget* table = table_of(d.get());
    ASSERT_GT(table->rowCount(), 0);
    for (int r = 0; r < table->rowCount(); ++r) {
        const Suggestion& g = result.passing[r];
        const QString arrangement = table->item(r, 2)->text();
        const QString want = g.layout_code[4] == 'a'   ? QStringLiteral(" Alt. 1")
                             : g.layout_code[4] == 'b' ? QStringLiteral(" Alt. 2")
                                                       : QString();
        EXPECT_EQ(arrangement, QString::fromStdString(g.layout_code).trimmed() + want);
        EXPECT_TRUE(table->item(r, 4)->text().startsWith('D'));
    }
}

// Drives the real modal dialog from inside its event loop; a dialog the action leaves open is
// closed, so a failing test cannot hang.
void when_shown(std::function<void(QDialog*)> act) {
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(d);
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            d->reject();
        }
    });
}

TEST(SuggestDialog, ReturnsTheRowChosenWithOk) {
    const DesignState s = failing_project("Nor");
    const SearchResult expected = search_designs(s);
    QWidget main_window;
    when_shown([](QDialog* d) {
        click_row(table_of(d), 3);
        QTest::mouseClick(button_of(d, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Suggestion chosen;
    ASSERT_TRUE(show_suggest_dialog(&main_window, s, &chosen));
    const Suggestion& want = expected.passing[3];
    EXPECT_EQ(chosen.bolt_index, want.bolt_index);
    EXPECT_EQ(chosen.bolt_count_index, want.bolt_count_index);
    EXPECT_EQ(chosen.layout_alt, want.layout_alt);
    EXPECT_EQ(chosen.spacing_index, want.spacing_index);
    EXPECT_EQ(chosen.connector_index, want.connector_index);
    EXPECT_EQ(chosen.utilisation, want.utilisation);

    // Double-clicking a row chooses it too.
    when_shown([](QDialog* d) {
        QTableWidget* table = table_of(d);
        const QPoint at = table->visualItemRect(table->item(5, 0)).center();
        // A double click as the system delivers it: the first click, then the second one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(show_suggest_dialog(&main_window, s, &chosen));
    EXPECT_EQ(chosen.utilisation, expected.passing[5].utilisation);
    EXPECT_EQ(chosen.spacing_index, expected.passing[5].spacing_index);
}

TEST(SuggestDialog, CancelChoosesNothing) {
    const DesignState s = failing_project("Eng");
    QWidget main_window;
    when_shown([](QDialog* d) {
        click_row(table_of(d), 2);
        QTest::mouseClick(button_of(d, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Suggestion chosen;
    chosen.bolt_index = 99;
    EXPECT_FALSE(show_suggest_dialog(&main_window, s, &chosen));
    EXPECT_EQ(chosen.bolt_index, 99);
}

TEST(SuggestDialog, NothingPassesSaysSoAndNamesTheCheck) {
    struct Case {
        const char* language;
        const char* none;
        const char* check;
    } cases[] = {
        {"Nor", "Ingen plassering av boltene består alle kontrollene", "høyden av Overgurt"},
        {"Eng", "No arrangement of the bolts passes every check", "depth of Top chord"},
    };
    for (const Case& c : cases) {
        DesignState s = failing_project(c.language);
        // Member 1 is too shallow for two edge distances of any bolt.
        s.standard_dims = false;
        s.b1 = 73, s.h1 = 50, s.b2 = 73, s.h2 = 300;
        const SearchResult result = search_designs(s);
        ASSERT_TRUE(result.passing.empty());
        QWidget main_window;
        const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, result));
        const QString summary = summary_of(d.get())->text();
        EXPECT_TRUE(summary.contains(QString::fromUtf8(c.none))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QString::fromUtf8(c.check))) << summary.toStdString();
        EXPECT_FALSE(table_of(d.get())->isVisibleTo(d.get()));
        EXPECT_FALSE(button_of(d.get(), QDialogButtonBox::Ok)->isEnabled());
        EXPECT_EQ(selected_suggestion(d.get()), -1);
    }

    // Through the real entry: closing the dialog gives nothing.
    DesignState s = failing_project("Eng");
    s.standard_dims = false;
    s.b1 = 73, s.h1 = 50, s.b2 = 73, s.h2 = 300;
    QWidget main_window;
    when_shown([](QDialog* d) { QTest::mouseClick(button_of(d, QDialogButtonBox::Cancel), Qt::LeftButton); });
    Suggestion chosen;
    EXPECT_FALSE(show_suggest_dialog(&main_window, s, &chosen));
}

}  // namespace
}  // namespace lodrex
