/*
 * Tests the dialog that offers passing designs found by search_designs, one row per arrangement,
 * in the design's language. The default new project fails and serves as input. Its search result
 * goes either to make_suggest_dialog, for inspecting the table, or through show_suggest_dialog,
 * which runs the modal dialog and fills a Suggestion when a row is taken with OK or a double
 * click. suggestion_rows maps each table row to an index into result.passing, and the tests use
 * that map to compare each row's cells with the suggestion behind it. Modal runs are driven from
 * inside the dialog's event loop by when_shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "tests/enum_names.h"
#include "calc/design_search.h"
#include "spacing/layouts.h"
#include "model/design_state.h"
#include "ui/layout_words.h"
#include "ui/suggest_dialog.h"

namespace lodrex {
namespace {

// The dialog's widgets are found by object name. The tests use the results without a null check,
// so the dialog must keep these names.
QTableWidget* table_of(QDialog* d) { return d->findChild<QTableWidget*>("Tbl_suggestions"); }
QLabel* summary_of(QDialog* d) { return d->findChild<QLabel*>("Lbl_suggest_summary"); }
// button gives null for a standard button the box lacks, so OK and Cancel must both be in the box
// named here.
QPushButton* button_of(QDialog* d, QDialogButtonBox::StandardButton which) {
    return d->findChild<QDialogButtonBox*>("Box_suggest_buttons")->button(which);
}

// The new project fails (two M20x8.8 at 5d carry 10 kN at 1.05), and many arrangements pass.
DesignState failing_project(Language language) {
    // Only the language differs from the new-project defaults, so every language case searches the
    // same design and finds the same suggestions.
    DesignState s;
    apply_new_project_defaults(s);
    s.language = language;
    return s;
}

// Clicks the cell as the engineer would.
void click_row(QTableWidget* table, int row) {
    // visualItemRect gives the cell in viewport coordinates, which is why the click goes to the
    // table's viewport and not to the table itself.
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST(SuggestDialog, OneRowPerArrangementInWordsInTheCurrentLanguage) {
    struct Case {
        Language language;
        const char* title;
        const char* arrangement_header;
        const char* depth_header;
        const char* cancel;
    } cases[] = {
        {Language::nor, "Foreslå...", "Plassering", "Overgurt, sum/h1", "Avbryt"},
        {Language::eng, "Suggest...", "Arrangement", "Top chord, sum/h1", "Cancel"},
    };
    for (const Case& c : cases) {
        const DesignState s = failing_project(c.language);
        const SearchResult result = search_designs(s);
        // The fault this guards against: the best twenty were all two bolts in one arrangement, at
        // spacings one d apart; four arrangements of 2, 3, 4 and 6 bolts pass.
        std::vector<std::string> codes;
        // Keeps each layout code the first time it appears. codes thus holds every arrangement
        // once, in the order of its first entry in result.passing.
        for (const Suggestion& g : result.passing)
            if (std::find(codes.begin(), codes.end(), g.layout_code) == codes.end()) codes.push_back(g.layout_code);
        ASSERT_EQ(codes, (std::vector<std::string>{"1.2.b", "1.3.b", "1.4. ", "1.6. "}));

        QWidget main_window;
        const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, result));
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(d->isModal());
        QTableWidget* table = table_of(d.get());
        ASSERT_NE(table, nullptr);
        // Of the nine columns, the checks below read columns 1 to 5 and column 7.
        EXPECT_EQ(table->columnCount(), 9);
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QString::fromUtf8(c.arrangement_header));
        EXPECT_EQ(table->horizontalHeaderItem(7)->text(), QString::fromUtf8(c.depth_header)) << c.language;
        EXPECT_EQ(button_of(d.get(), QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));

        // Each arrangement once, in the order of its best design in the search's list.
        const std::vector<int> rows = suggestion_rows(result);
        // One row per distinct code, so rows and codes line up index by index.
        ASSERT_EQ(rows.size(), codes.size());
        ASSERT_EQ(table->rowCount(), static_cast<int>(rows.size()));
        for (int r = 0; r < table->rowCount(); ++r) {
            const Suggestion& g = result.passing[static_cast<std::size_t>(rows[r])];
            EXPECT_EQ(g.layout_code, codes[static_cast<std::size_t>(r)]);
            EXPECT_EQ(table->item(r, 1)->text().toInt(), g.bolt_count);
            EXPECT_EQ(table->item(r, 2)->text(), layout_words(*find_layout(g.layout_code), c.language));
            EXPECT_FALSE(table->item(r, 2)->text().contains(QString::fromStdString(g.layout_code).trimmed()));
            // The spacing column reads 5 plus the spacing index followed by d, so index 2 shows
            // "7d". A suggestion where spacing does not apply shows an en dash.
            EXPECT_EQ(table->item(r, 3)->text(),
                      g.spacing_applies ? QStringLiteral("%1d").arg(5 + g.spacing_index) : QStringLiteral("–"));
            // Utilisation is shown with two decimals, so 0.874 appears as "0.87".
            EXPECT_EQ(table->item(r, 5)->text(), QString::number(g.utilisation, 'f', 2));
            EXPECT_TRUE(table->item(r, 7)->text().endsWith(QStringLiteral(" %")));
        }
        // The best is selected and OK is ready.
        EXPECT_EQ(selected_suggestion(d.get()), 0);
        EXPECT_TRUE(button_of(d.get(), QDialogButtonBox::Ok)->isEnabled());
    }
}

// Each arrangement of a layout in both languages, as the table of layouts gives it.
TEST(SuggestDialog, LayoutWordsInBothLanguages) {
    struct Case {
        const char* code;
        const char* eng;
        const char* nor;
    } cases[] = {
        {"1.1. ", "1 bolt", "1 bolt"},
        {"1.2.a", "2 bolts in a row along the bottom chord (Alt. 1)", "2 bolter på rad langs undergurten (Alt. 1)"},
        {"1.2.b", "2 bolts in a row along the top chord (Alt. 2)", "2 bolter på rad langs overgurten (Alt. 2)"},
        {"1.4. ", "4 bolts in 2 rows of 2 along the top chord", "4 bolter i 2 rader med 2 langs overgurten"},
        {"1.6. ", "6 bolts in 3 rows of 2 along the top chord", "6 bolter i 3 rader med 2 langs overgurten"},
        {"2.3. ", "3 bolts in a row along the column", "3 bolter på rad langs søylen"},
        {"2.6. ", "6 bolts in 2 rows of 3 along the column", "6 bolter i 2 rader med 3 langs søylen"},
        {"3.2.a", "2 bolts in a row along the top chord (Alt. 1)", "2 bolter på rad langs overgurten (Alt. 1)"},
        {"3.3.b", "3 bolts in a row along the bottom chord (Alt. 2)", "3 bolter på rad langs hanebjelken (Alt. 2)"},
        {"4.2.a", "2 bolts in a row along the beam (Alt. 1)", "2 bolter på rad langs bjelken (Alt. 1)"},
        {"5.3.b", "3 bolts in a row along the column (Alt. 2)", "3 bolter på rad langs søylen (Alt. 2)"},
        {"4.6.a", "6 bolts in 3 rows of 2 along the column (Alt. 1)", "6 bolter i 3 rader med 2 langs søylen (Alt. 1)"},
        {"5.6.b", "6 bolts in 2 rows of 3 along the column (Alt. 2)", "6 bolter i 2 rader med 3 langs søylen (Alt. 2)"},
    };
    for (const Case& c : cases) {
        // find_layout gives null for an unknown code. The ASSERT stops this case before that
        // pointer is dereferenced.
        const Layout* l = find_layout(c.code);
        ASSERT_NE(l, nullptr) << c.code;
        EXPECT_EQ(layout_words(*l, Language::eng), QString::fromUtf8(c.eng)) << c.code;
        EXPECT_EQ(layout_words(*l, Language::nor), QString::fromUtf8(c.nor)) << c.code;
    }
    // Within a connection type no two layouts read alike, and each starts with its bolt count.
    for (Language language : {Language::eng, Language::nor}) {
        for (const Layout& l : all_layouts()) {
            const QString words = layout_words(l, language);
            // The space after the number keeps a count of 1 from matching words that begin with
            // 12.
            EXPECT_TRUE(words.startsWith(QString::number(l.bolt_count) + QLatin1Char(' '))) << l.code;
            for (const Layout& m : all_layouts())
                if (&m != &l && m.type == l.type) {
                    EXPECT_NE(words, layout_words(m, language)) << l.code << " " << m.code;
                }
        }
    }
}

TEST(SuggestDialog, ArrangementAndSpacingTexts) {
    DesignState s = failing_project(Language::eng);
    // With connectors switched on and the load doubled to 20, the connector column must name a
    // connector, whose text starts with D, as in D95.
    s.with_connectors = true;
    s.load_p = 20;
    const SearchResult result = search_designs(s);
    QWidget main_window;
    const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, result));
    QTableWidget* table = table_of(d.get());
    const std::vector<int> rows = suggestion_rows(result);
    ASSERT_GT(table->rowCount(), 0);
    for (int r = 0; r < table->rowCount(); ++r) {
        const Suggestion& g = result.passing[static_cast<std::size_t>(rows[static_cast<std::size_t>(r)])];
        EXPECT_EQ(table->item(r, 2)->text(), layout_words(*find_layout(g.layout_code), Language::eng));
        EXPECT_TRUE(table->item(r, 4)->text().startsWith('D'));
    }
}

// Drives the real modal dialog from inside its event loop; a dialog the action leaves open is
// closed, so a failing test cannot hang.
void when_shown(std::function<void(QDialog*)> act) {
    // Same zero-delay pattern as in the print tests. Rejecting a dialog the action left open ends
    // its exec, so show_suggest_dialog returns and the test goes on.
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
    const DesignState s = failing_project(Language::nor);
    const SearchResult expected = search_designs(s);
    const std::vector<int> rows = suggestion_rows(expected);
    // Rows 2 and 3 are chosen below, so at least four rows are needed.
    ASSERT_GE(rows.size(), 4u);
    QWidget main_window;
    when_shown([](QDialog* d) {
        click_row(table_of(d), 2);
        QTest::mouseClick(button_of(d, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Suggestion chosen;
    // show_suggest_dialog receives only the design and runs its own search. The choice is compared
    // with a separate search of the same design, so the two searches must give the same list.
    ASSERT_TRUE(show_suggest_dialog(&main_window, s, &chosen));
    const Suggestion& want = expected.passing[static_cast<std::size_t>(rows[2])];
    EXPECT_EQ(chosen.bolt_index, want.bolt_index);
    EXPECT_EQ(chosen.bolt_count_index, want.bolt_count_index);
    EXPECT_EQ(chosen.layout_alt, want.layout_alt);
    EXPECT_EQ(chosen.spacing_index, want.spacing_index);
    EXPECT_EQ(chosen.connector_index, want.connector_index);
    EXPECT_EQ(chosen.layout_code, want.layout_code);
    EXPECT_EQ(chosen.utilisation, want.utilisation);

    // Double-clicking a row chooses it too.
    when_shown([](QDialog* d) {
        QTableWidget* table = table_of(d);
        const QPoint at = table->visualItemRect(table->item(3, 0)).center();
        // A double click as the system delivers it: the first click, then the second one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        // mouseDClick sends only the double-click event. The click before it and the release after
        // it complete the sequence the table expects.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_TRUE(show_suggest_dialog(&main_window, s, &chosen));
    EXPECT_EQ(chosen.layout_code, expected.passing[static_cast<std::size_t>(rows[3])].layout_code);
    EXPECT_EQ(chosen.utilisation, expected.passing[static_cast<std::size_t>(rows[3])].utilisation);
    EXPECT_EQ(chosen.spacing_index, expected.passing[static_cast<std::size_t>(rows[3])].spacing_index);
}

TEST(SuggestDialog, CancelChoosesNothing) {
    const DesignState s = failing_project(Language::eng);
    QWidget main_window;
    when_shown([](QDialog* d) {
        click_row(table_of(d), 2);
        QTest::mouseClick(button_of(d, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Suggestion chosen;
    // A value no search gives, left in place, shows that Cancel writes nothing into the
    // Suggestion.
    chosen.bolt_index = 99;
    EXPECT_FALSE(show_suggest_dialog(&main_window, s, &chosen));
    EXPECT_EQ(chosen.bolt_index, 99);
}

TEST(SuggestDialog, NothingPassesSaysSoAndNamesTheCheck) {
    struct Case {
        Language language;
        const char* none;
        const char* check;
    } cases[] = {
        {Language::nor, "Ingen plassering av boltene består alle kontrollene", "høyden av Overgurt"},
        {Language::eng, "No arrangement of the bolts passes every check", "depth of Top chord"},
    };
    for (const Case& c : cases) {
        DesignState s = failing_project(c.language);
        // Member 1 is too shallow for two edge distances of any bolt.
        s.standard_dims = false;
        // The comma operator sets all four sizes in one statement, with standard_dims cleared just
        // before.
        s.b1 = 73, s.h1 = 50, s.b2 = 73, s.h2 = 300;
        const SearchResult result = search_designs(s);
        ASSERT_TRUE(result.passing.empty());
        QWidget main_window;
        const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, result));
        const QString summary = summary_of(d.get())->text();
        EXPECT_TRUE(summary.contains(QString::fromUtf8(c.none))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QString::fromUtf8(c.check))) << summary.toStdString();
        // isVisibleTo asks whether the table would be shown along with the dialog, so the check
        // works without showing the dialog.
        EXPECT_FALSE(table_of(d.get())->isVisibleTo(d.get()));
        EXPECT_FALSE(button_of(d.get(), QDialogButtonBox::Ok)->isEnabled());
        EXPECT_EQ(selected_suggestion(d.get()), -1);
    }

    // Through the real entry: closing the dialog gives nothing.
    DesignState s = failing_project(Language::eng);
    s.standard_dims = false;
    s.b1 = 73, s.h1 = 50, s.b2 = 73, s.h2 = 300;
    QWidget main_window;
    when_shown([](QDialog* d) { QTest::mouseClick(button_of(d, QDialogButtonBox::Cancel), Qt::LeftButton); });
    Suggestion chosen;
    EXPECT_FALSE(show_suggest_dialog(&main_window, s, &chosen));
}

// Pictures for people to look at, written only when LODREX_SHOTS_DIR names a folder: the dialog
// in both languages, bolts alone and with connectors.
TEST(SuggestDialog, Screenshots) {
    const QString dir = qEnvironmentVariable("LODREX_SHOTS_DIR");
    // GTEST_SKIP ends the test here and reports it as skipped, not passed.
    if (dir.isEmpty()) GTEST_SKIP() << "set LODREX_SHOTS_DIR to write the pictures";
    QDir().mkpath(dir);
    for (Language language : {Language::nor, Language::eng})
        for (const bool connectors : {false, true}) {
            DesignState s = failing_project(language);
            if (connectors) s.with_connectors = true, s.load_p = 20;
            QWidget main_window;
            const std::unique_ptr<QDialog> d(make_suggest_dialog(&main_window, s, search_designs(s)));
            d->show();
            // Processing pending events lets the shown dialog lay itself out before it is grabbed.
            QApplication::processEvents();
            // Each picture is named after the language and the case, as
            // suggest_<language>_connectors.png.
            const QString name = QStringLiteral("%1/suggest_%2_%3.png")
                                     .arg(dir, QString::fromStdString(lodrex::name(language)),
                                          connectors ? "connectors" : "bolts");
            // save returns false when the file cannot be written, for instance into a folder that
            // mkpath could not create.
            EXPECT_TRUE(d->grab().save(name)) << name.toStdString();
        }
}

}  // namespace
}  // namespace lodrex
