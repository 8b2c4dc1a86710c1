// The caption sets. Texts are the program's own, kept exactly as the window has always shown them,
// odd spellings and trailing blanks included. Captions that read the same in both languages and
// never change (File and Exit menus, the input frame, b=/h=/P=/alpha labels, fc90k, kmod, washer
// labels, the signs of the check line, Alt. 1/Alt. 2, manual he) are deliberately not here.
#include "ui/language_texts_tables.h"

#include <array>

#include "ui/language_texts.h"

namespace lodrex {
namespace {

constexpr CaptionRow kMainWindow[] = {
    // Menu captions carry their keyboard mnemonics ('&' before the letter), unique per menu.
    {"mnuklasse", "&Classes", "&Klasser"},
    {"mnuprint", "&Print", "&Skriv ut"},
    {"mnuexportpdf", "Expor&t PDF...", "E&ksporter PDF..."},
    {"mnuprintpreview", "Print pre&view...", "Forh\xC3\xA5nds&visning..."},
    {"mnuexportdrawings", "Export &drawings...", "Eksporter &tegninger..."},
    {"mnusuggest", "&Suggest...", "F&oresl\xC3\xA5..."},
    {"Cmd_suggest", "Suggest...", "Foresl\xC3\xA5..."},
    {"mnuhelp", "&Help", "&Hjelp"},
    {"mnucontents", "&Contents", "&Innhold"},
    {"mnuabout", "&Lodrex", "&Lodrex"},
    {"mnunew", "&New", "&Ny"},
    {"mnuedit", "&Edit", "&Rediger"},
    {"mnuundo", "&Undo", "&Angre"},
    {"mnuredo", "&Redo", "&Gj\xC3\xB8r om"},
    {"mnuFileItem_1", "&Open", "&Åpne"},
    {"mnuFileItem_2", "&Save", "&Lagre"},
    {"mnuFileItem_3", "Save &as", "Lagre s&om"},
    {"lbl_prosjekt", "Project name", "Prosjekt navn"},
    {"lblid", "Identification", "Identifikasjon"},
    {"Fra_valg_bolt_bulldog", "Type of fasteners", "Valg av boltesystem"},
    {"Opt_bolt_bulldog_0", "Only bolts", "Bare bolter"},
    {"Opt_bolt_bulldog_1", "Bolts and plate connectors", "Bolter og tannede forbinder"},
    {"Fra_bolter", "Bolt data", "Boltedata"},
    {"Lbl_ant_bolt", "Number of bolts", "Antall bolter"},
    {"Fra_bulldog", "Double-sided Tooth-plate Connector", "Tannet forbinder"},
    {"Lbl_bulldog1",
     "Characteristic capacity of a single connector=", "Karakteristisk kapasitet av en enkel forbinder="},
    {"Fra_material", "Timber Class", "Trekvalitet"},
    {"Opt_trelast", "Solid timber", "Trelast"},
    {"Opt_laminert", "Laminated timber", "Laminert"},
    {"Lbl_densitet1", "Density =", "Densitet ="},
    {"Fra_dim_main", "Dimensions", "Dimensjoner"},
    {"Opt_stand", "Standard dimensions", "Standard dimensioner"},
    {"Opt_valg", "Optional dimensions", "Valgfrie dimensjoner"},
    {"Fra_standard", "Standard", "Standard"},
    {"Fra_valgfri", "Optional (mm)", "Valgfri (mm)"},
    {"Fra_klasse", "Classes", "Klasser"},
    {"Lbl_lastvar_1", "Load-duration class =", "Lastvarighetsklasse = "},
    {"Lbl_klima_1", "Service class =", "Klimaklasse ="},
    {"Fra_type", "Type of connection", "Type forbindelse"},
    {"Fra_forbindelse", "Connection", "Forbindelse"},
    {"Fra_last", "Load (kN,Degree", "Last (kN,Grader"},
    {"Opt_trykk", "Compression", "Trykk"},
    {"Opt_strekk", "Tension", "Strekk"},
    {"Fra_bolt_alt", "Alternative location of bolts", "Alternative plassering av bolter"},
    {"Fra_skive", "Minimum washer (mm)", "Minimum skive (mm)"},
    {"Fra_bolt_for", "Type of shear", "Type snitt"},
    {"Opt_enk_1", "Single shear", "Enkelt"},
    {"Opt_enk_2", "Single shear", "Enkelt"},
    {"Opt_dob_1", "Double shear", "Dobbelt"},
    {"Opt_dob_2", "Double shear", "Dobbelt"},
    {"Fra_results", "Results", "Resultater"},
    {"Fra_bolt_kap", "Capasity of the connection(kN)", "Kapasitet av forbindelse (kN)"},
    {"Lbl_bolt_kap1", "Total capasity of bolts, Rd=", "Total kapasitet av bolter, Rd ="},
    {"Lbl_bulldog_kap1", "Total capasity of connecters, Rd  =", "Total kapasitet av forbinder, Rd  ="},
    {"Lbl_bolt_kontroll", "Control ", "Kontroll ="},
    {"Cmd_detail", "Detailed results", "Detalj resultater"},
    {"Fra_nef", "Effective bolts and connectors", "Effektive antall bolter og forbindere"},
    {"lbl_txt_avstand", "Bolt distance", "Bolte avstand"},
    {"Lbl_tot_eff_bolts_1", "Eff. bolts", "Eff. bolter"},
    {"Lbl_tot_eff_bulldog_1", "Eff conect.", "Eff. forb."},
    {"Fra_tverr_brudd", "Splitting capacity", "Tverrsnittsbrudd"},
    {"lbl_tverr_1", "Control =", "Kontroll ="},
    {"fra_av_bolter", "Distance between bolts (mm)", "Avstand mellom bolter (mm)"},
    {"Fra_av_bolter_verdier", "Min. distances and controll of heights of members",
     "Min. avstander og kontroll av høyde av staver"},
    {"Fra_av_bulldog", "Distance between Tooth-plate connecters", "Avstand mellom tannete forbindere (mm)"},
    {"Fra_av_bulldog_verdier", "Min. distances and controll of heights of members",
     "Min. avstander og kontroll av høyde av staver"},
};

// Rows by connection type 1..5; the list-frame texts differ from "name + bxh" in their blanks.
constexpr std::array<MemberCaptionRow, 5> kMembers{{
    {{"Top chord ", "Bottom chord", "Top chord bxh", "Bottom chord bxh"},
     {"Overgurt ", "Undergurt", "Overgurt bxh", "Undergurt bxh"}},
    {{"Beam", "Column", "Beam bxh", "Column bxh"}, {"Bjelke", "Søyle", "Bjelke bxh", "Søyle  bxh"}},
    {{"Top chord ", "Bottom chord", "Top chord bxh", "Bottom chord bxh"},
     {"Overgurt", "Hanebjelke", "Overgurt bxh", "Hanebjelke bxh"}},
    {{"Beam", "Column", "Beam bxh", "Column bxh "}, {"Bjelke", "Søyle", "Bjelke bxh", "Søyle bxh "}},
    {{"Beam", "Column", "Beam bxh", "Column bxh "}, {"Bjelke", "Søyle", "Bjelke bxh", "Søyle bxh"}},
}};

constexpr CaptionRow kClassDialog[] = {
    {"Frm_lodrex_fak_klass", "Classes", "Klasser"},
    {"Fra_lastvar", "Load_duration class", "Lastvarighet"},
    {"Fra_klimaklasse", "Service class", "Klimaklasse"},
    {"Opt_Lastvarighet_0", "Permanent action", "Permanent last"},
    {"Opt_Lastvarighet_1", "Long term action", "Langtidslast"},
    {"Opt_Lastvarighet_2", "Medium term action", "Halvårslast"},
    {"Opt_Lastvarighet_3", "Short term action", "Kortidslast"},
    {"Opt_Lastvarighet_4", "Instantaneous action", "Øyeblikkslast"},
};

}  // namespace

std::span<const CaptionRow> main_window_captions() { return kMainWindow; }

std::optional<MemberCaptions> member_captions(int connection_type, Language language) {
    if (connection_type < 1 || connection_type > static_cast<int>(kMembers.size())) return std::nullopt;
    const auto& row = kMembers[connection_type - 1];
    return language == Language::eng ? row.eng : row.nor;
}

std::span<const CaptionRow> class_dialog_captions() { return kClassDialog; }

}  // namespace lodrex
