// What a screen reader says for each input, result box, picture and icon-only button of the main
// window, in both languages ("Load P, kN", not "line edit"), and the labels that name the boxes
// beside them (their buddies, which also give Alt+letter access where a caption has a mnemonic).
#include <QHash>
#include <QLabel>
#include <QWidget>

#include "ui/language_texts.h"
#include "ui/language_texts_tables.h"

namespace lodrex {
namespace {

constexpr CaptionRow kAccessibleNames[] = {
    {"txtprosjekt", "Project name", "Prosjektnavn"},
    {"txtid", "Identification", "Identifikasjon"},
    {"Cmd_no", "Norsk (Norwegian)", "Norsk"},
    {"Cmd_eng", "English", "English (engelsk)"},
    {"Comb_bolter", "Bolt size and grade", "Boltest\xC3\xB8rrelse og fasthetsklasse"},
    {"Comb_ant_bolt", "Number of bolts", "Antall bolter"},
    {"Comb_bulldog", "Toothed-plate connector", "Tannet forbinder"},
    {"Lbl_bulldog2", "Characteristic capacity of one connector, kN", "Karakteristisk kapasitet av en forbinder, kN"},
    {"Comb_trelast_kv", "Strength class of solid timber", "Fasthetsklasse trelast"},
    {"Comb_laminert_kv", "Strength class of laminated timber", "Fasthetsklasse limtre"},
    {"lbl_densitet2", "Density, kg/m\xC2\xB3", "Densitet, kg/m\xC2\xB3"},
    {"Lbl_fc90k2", "fc,90,k, N/mm\xC2\xB2", "fc,90,k, N/mm\xC2\xB2"},
    {"Comb_st_dim_b1_h1", "Standard section of member 1, b x h", "Standard tverrsnitt stav 1, b x h"},
    {"Comb_st_dim_b2_h2", "Standard section of member 2, b x h", "Standard tverrsnitt stav 2, b x h"},
    {"Txt_b1", "Width b of member 1, mm", "Bredde b stav 1, mm"},
    {"Txt_h1", "Depth h of member 1, mm", "H\xC3\xB8yde h stav 1, mm"},
    {"Txt_b2", "Width b of member 2, mm", "Bredde b stav 2, mm"},
    {"Txt_h2", "Depth h of member 2, mm", "H\xC3\xB8yde h stav 2, mm"},
    {"Lbl_lastvar_2", "Load-duration class", "Lastvarighetsklasse"},
    {"Lbl_klima_2", "Service class", "Klimaklasse"},
    {"Lbl_kmod2", "kmod", "kmod"},
    {"Cmd_type_0", "Connection type 1", "Forbindelsestype 1"},
    {"Cmd_type_1", "Connection type 2", "Forbindelsestype 2"},
    {"Cmd_type_2", "Connection type 3", "Forbindelsestype 3"},
    {"Cmd_type_3", "Connection type 4", "Forbindelsestype 4"},
    {"Cmd_type_4", "Connection type 5", "Forbindelsestype 5"},
    {"Pic_forbindelse", "Picture of the connection", "Bilde av forbindelsen"},
    {"Txt_last", "Load P, kN", "Last P, kN"},
    {"Txt_alp", "Angle alpha, degrees", "Vinkel alfa, grader"},
    {"Cmd_boltetype_0", "Bolt arrangement, alternative 1", "Plassering av bolter, alternativ 1"},
    {"Cmd_boltetype_1", "Bolt arrangement, alternative 2", "Plassering av bolter, alternativ 2"},
    {"Lbl_skive_diameter2", "Minimum washer diameter, mm", "Minste skivediameter, mm"},
    {"Lbl_skive_tykk2", "Minimum washer thickness, mm", "Minste skivetykkelse, mm"},
    {"Lbl_bolt_kap2", "Total capacity of the bolts Rd, kN", "Total kapasitet av bolter Rd, kN"},
    {"Lbl_bulldog_kap2", "Total capacity of the connectors Rd, kN", "Total kapasitet av forbindere Rd, kN"},
    {"Lbl_uf", "Utilisation P / Rd", "Utnyttelse P / Rd"},
    {"Lbl_2_nef_max", "Effective number of bolts", "Effektivt antall bolter"},
    {"Lbl_tot_eff_bulldog_2", "Effective number of connectors", "Effektivt antall forbindere"},
    {"Comb_bolt_avstand", "Bolt spacing", "Bolteavstand"},
    {"Cmd_Bolt_eff_bolt", "Explanation of the effective number of bolts", "Forklaring til effektivt antall bolter"},
    {"Check_man", "Manual input of he", "Manuell input av he"},
    {"Txt_man_he", "he, mm", "he, mm"},
    {"Lbl_tverr_2", "Splitting check", "Kontroll av tverrsnittsbrudd"},
    {"Cmd_tverr", "Explanation of the splitting check", "Forklaring til tverrsnittsbrudd"},
    {"Pic_av_bolter", "Bolt spacing diagram", "Diagram over bolteavstander"},
    {"Pic_av_bolter_dif", "Minimum bolt spacings and member depth checks",
     "Minste bolteavstander og kontroll av h\xC3\xB8yde av staver"},
    {"Pic_av_bulldog", "Connector spacing diagram", "Diagram over avstander mellom forbindere"},
    {"Pic_av_bulldog_dif", "Minimum connector spacings and member depth checks",
     "Minste avstander mellom forbindere og kontroll av h\xC3\xB8yde av staver"},
};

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
    for (const CaptionRow& row : kAccessibleNames)
        if (QWidget* w = by_name.value(QLatin1String(row.control)))
            w->setAccessibleName(QString::fromUtf8(caption_in(row, language)));
    for (const auto& [label, box] : kBuddies) {
        auto* l = qobject_cast<QLabel*>(by_name.value(QLatin1String(label)));
        // Setting a label's buddy again repaints the label; the buddies only change when the window is built.
        if (QWidget* b = by_name.value(QLatin1String(box)); l && b && l->buddy() != b) l->setBuddy(b);
    }
}

}  // namespace lodrex
