// What a screen reader says for each input, result box, picture and icon-only button of the main
// window, in the window's language ("Load P, kN", not "line edit"; the texts are in
// texts/accessible_names.def), and the labels that name the boxes
// beside them (their buddies, which also give Alt+letter access where a caption has a mnemonic).
#include <QHash>
#include <QLabel>
#include <QWidget>

#include "ui/language_texts.h"
#include "ui/language_texts_tables.h"

namespace lodrex {
namespace {

// Label -> the box it names.
constexpr std::pair<const char*, const char*> kBuddies[] = {
    {"lbl_prosjekt", "txtprosjekt"},
    {"lblid", "txtid"},
    {"Lbl_ant_bolt", "Comb_ant_bolt"},
    {"Lbl_b1", "Txt_b1"},
    {"Lbl_h1", "Txt_h1"},
    {"Lbl_b2", "Txt_b2"},
    {"Lbl_h2", "Txt_h2"},
    {"Lbl_last", "Txt_last"},
    {"Lbl_alp", "Txt_alp"},
    {"lbl_txt_avstand", "Comb_bolt_avstand"},
    {"Lbl_man_he", "Txt_man_he"},
};

}  // namespace

void apply_accessible_names(QWidget* main_window, Language language) {
    QHash<QString, QWidget*> by_name;
    for (QWidget* w : main_window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty()) by_name.insert(w->objectName(), w);
    for (const Caption& row : accessible_name_rows())
        if (QWidget* w = by_name.value(QLatin1String(row.control)))
            w->setAccessibleName(QString::fromUtf8(caption_in(row, language)));
    for (const auto& [label, box] : kBuddies) {
        auto* l = qobject_cast<QLabel*>(by_name.value(QLatin1String(label)));
        // Setting a label's buddy again repaints the label; the buddies only change when the window is built.
        if (QWidget* b = by_name.value(QLatin1String(box)); l && b && l->buddy() != b) l->setBuddy(b);
    }
}

}  // namespace lodrex
