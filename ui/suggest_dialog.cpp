// The design assistant's dialog. It holds no state of its own: it shows a search result and tells
// which row was chosen.
#include "ui/suggest_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "spacing/layouts.h"
#include "model/design_state.h"
#include "model/tables.h"
#include "ui/language_texts_tables.h"
#include "ui/layout_words.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

// The dialog's strings, fetched once in the state's language so every builder below reads the same
// set; each %n placeholder is filled with QString::arg in the order the field comments give.
struct DialogTexts {
    const char* title;
    const char* bolt;
    const char* count;
    const char* arrangement;
    const char* spacing;
    const char* connector;
    const char* utilisation;
    const char* splitting;
    const char* depth_use;  // after the member name: "<member>, sum/h1"
    const char* summary;  // %1 passing, %2 tried
    const char* none_pass;  // %1 tried
    const char* most_often;  // %1 the check, %2 how often, %3 tried
    const char* utilisation_fails;
    const char* splitting_fails;
    const char* depth_fails;  // %1 the member's name, %2 "h1" or "h2"
    const char* thickness_fails;
    const char* not_calculable;
    const char* cancel;
};

// The order here must follow the member order of DialogTexts, because aggregate initialisation
// assigns by position; a swapped pair would still compile and put the wrong words on screen.
DialogTexts texts_for(Language language) {
    return {
        text(TextId::suggest_title, language),
        text(TextId::suggest_bolt, language),
        text(TextId::suggest_count, language),
        text(TextId::suggest_arrangement, language),
        text(TextId::suggest_spacing, language),
        text(TextId::suggest_connector, language),
        text(TextId::suggest_utilisation, language),
        text(TextId::suggest_splitting, language),
        text(TextId::suggest_depth_use, language),
        text(TextId::suggest_summary, language),
        text(TextId::suggest_none_pass, language),
        text(TextId::suggest_most_often, language),
        text(TextId::suggest_utilisation_fails, language),
        text(TextId::suggest_splitting_fails, language),
        text(TextId::suggest_depth_fails, language),
        text(TextId::suggest_thickness_fails, language),
        text(TextId::suggest_not_calculable, language),
        text(TextId::answer_cancel, language),
    };
}

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The member's name for the connection type, without the blank some captions carry.
QString member_name(const DesignState& s, int member) {
    const auto captions = member_captions(s.connection_type, s.language);
    // Used when member_captions gives nothing for this connection type; for member 2 it is the
    // member_n text with %1 replaced by 2.
    const QString fallback = q(text(TextId::member_n, s.language)).arg(member);
    if (!captions) return fallback;
    return q(member == 1 ? captions->member_1 : captions->member_2).trimmed();
}

QString check_text(DesignCheck check, const DesignState& s, const DialogTexts& t) {
    switch (check) {
        case DesignCheck::utilisation: return q(t.utilisation_fails);
        case DesignCheck::splitting: return q(t.splitting_fails);
        case DesignCheck::depth_member_1: return q(t.depth_fails).arg(member_name(s, 1), QStringLiteral("h1"));
        case DesignCheck::depth_member_2: return q(t.depth_fails).arg(member_name(s, 2), QStringLiteral("h2"));
        case DesignCheck::connector_thickness: return q(t.thickness_fails);
    }
    return {};
}

// The arrangement in words; the code where the table does not know it (it cannot happen).
QString arrangement_text(const Suggestion& g, Language language) {
    if (const Layout* l = find_layout(g.layout_code)) return layout_words(*l, language);
    return QString::fromStdString(g.layout_code).trimmed();
}

// "D62" from the connector's list text.
QString connector_text(const Suggestion& g) {
    if (!g.with_connectors) return QStringLiteral("–");
    const auto c = lookup_connector(g.connector_index);
    if (!c) return QStringLiteral("?");
    // The English list text is used whatever the dialog's language, so the short connector code is
    // the same in every language.
    const QString name = q(text(c->name, Language::eng));
    // Keeps only the text after the last space. A name without a space gives lastIndexOf -1, so
    // mid(0) returns it whole.
    return name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1);
}

// A share of 0.834 shows as "83 %"; NaN or infinity show a dash instead of a number.
QString percent(float share) {
    return std::isfinite(share) ? QStringLiteral("%1 %").arg(qRound(100.0 * share)) : QStringLiteral("–");
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

void fill_table(QTableWidget* table, const DesignState& s, const SearchResult& result, const DialogTexts& t) {
    const QStringList headers{q(t.bolt),
                              q(t.count),
                              q(t.arrangement),
                              q(t.spacing),
                              q(t.connector),
                              q(t.utilisation),
                              q(t.splitting),
                              member_name(s, 1) + q(t.depth_use) + QStringLiteral("h1"),
                              member_name(s, 2) + q(t.depth_use) + QStringLiteral("h2")};
    // Only the first passing design of each layout becomes a row; shown maps table row r to its
    // index in result.passing.
    const std::vector<int> shown = suggestion_rows(result);
    const int rows = static_cast<int>(shown.size());
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const Suggestion& g = result.passing[static_cast<std::size_t>(shown[static_cast<std::size_t>(r)])];
        const auto bolt = lookup_bolt(g.bolt_index);
        const QString cells[] = {
            bolt ? q(bolt->name) : QStringLiteral("?"),
            QString::number(g.bolt_count),
            arrangement_text(g, s.language),
            g.spacing_applies ? QString::fromStdString(spacing_list_text(g.spacing_index)) : QStringLiteral("–"),
            connector_text(g),
            QString::number(g.utilisation, 'f', 2),
            QString::number(g.splitting_ratio, 'f', 2),
            percent(g.depth_use_1()),
            percent(g.depth_use_2()),
        };
        // Column 1 (count) and columns 5 to 8 (utilisation, splitting and both depth uses) are
        // right-aligned as numbers; the rest are left-aligned text.
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
            table->setItem(r, c, cell(cells[c], c == 1 || c >= 5));
        // The passing index is stored on the first cell, so selected_suggestion reads the design's
        // index rather than relying on the row number.
        table->item(r, 0)->setData(Qt::UserRole, shown[static_cast<std::size_t>(r)]);
        // The sums behind the percentages, for the engineer who wants the millimetres.
        table->item(r, 7)->setToolTip(QStringLiteral("%1 / %2 mm").arg(qRound(g.governing_sum_1())).arg(qRound(g.h1)));
        // Example: a governing sum of 412.6 over an h2 of 450 reads "413 / 450 mm".
        table->item(r, 8)->setToolTip(QStringLiteral("%1 / %2 mm").arg(qRound(g.governing_sum_2())).arg(qRound(g.h2)));
    }
    // Widths are set from the content here so that make_suggest_dialog can add them up to size the
    // table.
    table->resizeColumnsToContents();
}

QString summary_text(const DesignState& s, const SearchResult& result, const DialogTexts& t) {
    // When the search could not run at all, only this message shows and no candidate counts are
    // given.
    if (!result.calculable) return q(t.not_calculable);
    if (result.passing.empty()) {
        QString text = q(t.none_pass).arg(result.candidates);
        // When most_failed gives nothing, only the none-pass line appears; otherwise failures is
        // indexed by the check's enumerator value.
        if (const auto most = result.most_failed())
            text += QLatin1Char('\n') + q(t.most_often)
                                            .arg(check_text(*most, s, t))
                                            .arg(result.failures[static_cast<int>(*most)])
                                            .arg(result.candidates);
        return text;
    }
    // For 3 passing designs out of 120 candidates, %1 becomes 3 and %2 becomes 120; the count
    // covers all passing designs, not only the rows shown.
    return q(t.summary).arg(result.passing.size()).arg(result.candidates);
}

}  // namespace

std::vector<int> suggestion_rows(const SearchResult& result) {
    std::vector<int> rows;
    // The views borrow the layout_code strings of result.passing, which stay alive until the
    // function returns.
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < result.passing.size(); ++i) {
        const std::string_view code = result.passing[i].layout_code;
        // A later design whose code has already been seen is skipped, so passing codes A, B, A, C
        // give rows 0, 1 and 3.
        if (std::find(seen.begin(), seen.end(), code) != seen.end()) continue;
        seen.push_back(code);
        rows.push_back(static_cast<int>(i));
    }
    return rows;
}

QDialog* make_suggest_dialog(QWidget* main_window, const DesignState& current, const SearchResult& result) {
    const DialogTexts t = texts_for(current.language);
    // The dialog is parented to the main window, yet the caller owns it: show_suggest_dialog holds
    // it in a unique_ptr, and deleting the dialog also removes it from its parent's children.
    auto* d = new QDialog(main_window);
    d->setObjectName(QStringLiteral("Frm_lodrex_suggest"));
    d->setWindowTitle(q(t.title));
    d->setModal(true);

    auto* layout = new QVBoxLayout(d);
    auto* summary = new QLabel(summary_text(current, result, t), d);
    summary->setObjectName(QStringLiteral("Lbl_suggest_summary"));
    summary->setWordWrap(true);
    layout->addWidget(summary);

    auto* table = new QTableWidget(d);
    // selected_suggestion finds the table by this name, so renaming it here breaks that lookup.
    table->setObjectName(QStringLiteral("Tbl_suggestions"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    fill_table(table, current, result, t);
    table->setVisible(table->rowCount() > 0);
    layout->addWidget(table);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    buttons->setObjectName(QStringLiteral("Box_suggest_buttons"));
    buttons->button(QDialogButtonBox::Cancel)->setText(q(t.cancel));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    // The double click has just selected that row, so accepting returns that row's design.
    QObject::connect(table, &QTableWidget::cellDoubleClicked, d, &QDialog::accept);
    // OK means "use this row", so it needs one.
    const auto follow_selection = [table, ok] { ok->setEnabled(!table->selectionModel()->selectedRows().isEmpty()); };
    // This is connected before row 0 is selected, so the first selection already drives the
    // button. The explicit call covers an empty table, where no signal comes and OK stays
    // disabled.
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, d, follow_selection);
    if (table->rowCount() > 0) table->selectRow(0);
    follow_selection();

    if (table->rowCount() > 0) {
        // Wide enough for every column, tall enough for the rows.
        int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth() + 24;
        for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
        const int height = table->horizontalHeader()->sizeHint().height() +
                           table->rowCount() * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth();
        // Never more than the screen holds with the summary and the buttons: the table scrolls.
        const QRect screen = available_area(main_window);
        // With a known screen, 60 pixels of width and 200 of height are left for the frame,
        // summary and buttons; without one, width is unlimited and height is capped at 520.
        const int room_w = screen.isEmpty() ? width : screen.width() - 60;
        const int room_h = screen.isEmpty() ? 520 : screen.height() - 200;
        // Example: content of 900 by 700 on a 1280 by 800 area gives a minimum of 900 by 520; the
        // floors of 200 and 120 hold even on a tiny screen.
        table->setMinimumSize(std::max(200, std::min(width, room_w)), std::max(120, std::min({height, 520, room_h})));
    } else {
        // The message alone: wide enough to read in a few lines.
        summary->setMinimumWidth(summary->fontMetrics().averageCharWidth() * 60);
    }
    return d;
}

int selected_suggestion(const QDialog* dialog) {
    const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("Tbl_suggestions"));
    if (table == nullptr) return -1;
    const auto rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const QTableWidgetItem* item = table->item(rows.first().row(), 0);
    // The value read back is the passing index stored by fill_table, not the visible row number.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

bool show_suggest_dialog(QWidget* main_window, const DesignState& current, Suggestion* chosen) {
    // The search runs before the dialog exists, and result outlives the dialog, so the returned
    // index still refers to this result.
    const SearchResult result = search_designs(current);
    const std::unique_ptr<QDialog> d(make_suggest_dialog(main_window, current, result));
    if (d->exec() != QDialog::Accepted) return false;
    const int row = selected_suggestion(d.get());
    if (row < 0 || row >= static_cast<int>(result.passing.size())) return false;
    // chosen may be null; the caller then learns only whether OK was pressed with a row selected.
    if (chosen != nullptr) *chosen = result.passing[row];
    return true;
}

}  // namespace lodrex
