// The controls of the main window, under the names they carry as objectName. Built once by
// build_main_window_controls; the window's handlers and display code reach them through here.
#pragma once

#include <array>
#include <string>

#include "model/design_enums.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lodrex {

class PictureBox;

struct MainControls {
    // Input side.
    QGroupBox* fra_input = nullptr;
    QLabel* lbl_prosjekt = nullptr;
    QLineEdit* txtprosjekt = nullptr;
    QLabel* lblid = nullptr;
    QLineEdit* txtid = nullptr;
    QPushButton* Cmd_no = nullptr;
    QPushButton* Cmd_eng = nullptr;

    QGroupBox* Fra_valg_bolt_bulldog = nullptr;
    std::array<QRadioButton*, 2> Opt_bolt_bulldog{};
    QGroupBox* Fra_bolter = nullptr;
    QComboBox* Comb_bolter = nullptr;
    QComboBox* Comb_ant_bolt = nullptr;
    QLabel* Lbl_ant_bolt = nullptr;
    QGroupBox* Fra_bulldog = nullptr;
    QComboBox* Comb_bulldog = nullptr;
    QLabel* Lbl_bulldog1 = nullptr;
    QLabel* Lbl_bulldog2 = nullptr;

    QGroupBox* Fra_material = nullptr;
    QRadioButton* Opt_trelast = nullptr;
    QRadioButton* Opt_laminert = nullptr;
    QComboBox* Comb_trelast_kv = nullptr;
    QComboBox* Comb_laminert_kv = nullptr;
    QLabel* Lbl_densitet1 = nullptr;
    QLabel* lbl_densitet2 = nullptr;
    QLabel* Lbl_fc90k1 = nullptr;
    QLabel* Lbl_fc90k2 = nullptr;

    QGroupBox* Fra_dim_main = nullptr;
    QRadioButton* Opt_stand = nullptr;
    QRadioButton* Opt_valg = nullptr;
    QGroupBox* Fra_standard = nullptr;
    QGroupBox* Fra_b1_h1 = nullptr;
    QGroupBox* Fra_b2_h2 = nullptr;
    QComboBox* Comb_st_dim_b1_h1 = nullptr;
    QComboBox* Comb_st_dim_b2_h2 = nullptr;
    QGroupBox* Fra_valgfri = nullptr;
    QGroupBox* Fra_dim_1 = nullptr;
    QGroupBox* Fra_dim_2 = nullptr;
    QLabel* Lbl_b1 = nullptr;
    QLabel* Lbl_h1 = nullptr;
    QLabel* Lbl_b2 = nullptr;
    QLabel* Lbl_h2 = nullptr;
    QLineEdit* Txt_b1 = nullptr;
    QLineEdit* Txt_h1 = nullptr;
    QLineEdit* Txt_b2 = nullptr;
    QLineEdit* Txt_h2 = nullptr;
    QWidget* Pic_Dim = nullptr;  // focus target after Txt_b2

    QGroupBox* Fra_klasse = nullptr;
    QLabel* Lbl_lastvar_1 = nullptr;
    QLabel* Lbl_lastvar_2 = nullptr;
    QLabel* Lbl_klima_1 = nullptr;
    QLabel* Lbl_klima_2 = nullptr;
    QLabel* Lbl_kmod1 = nullptr;
    QLabel* Lbl_kmod2 = nullptr;

    QGroupBox* Fra_type = nullptr;
    std::array<QPushButton*, 5> Cmd_type{};

    QGroupBox* Fra_forbindelse = nullptr;
    PictureBox* Pic_forbindelse = nullptr;

    QGroupBox* Fra_last = nullptr;
    QLabel* Lbl_last = nullptr;
    QLineEdit* Txt_last = nullptr;
    QLabel* Lbl_alp = nullptr;
    QLineEdit* Txt_alp = nullptr;
    QRadioButton* Opt_trykk = nullptr;
    QRadioButton* Opt_strekk = nullptr;

    QGroupBox* Fra_bolt_alt = nullptr;
    std::array<QPushButton*, 2> Cmd_boltetype{};

    QGroupBox* Fra_skive = nullptr;
    QLabel* Lbl_skive_diameter1 = nullptr;
    QLabel* Lbl_skive_diameter2 = nullptr;
    QLabel* Lbl_skive_tykk1 = nullptr;
    QLabel* Lbl_skive_tykk2 = nullptr;

    QGroupBox* Fra_bolt_for = nullptr;
    QGroupBox* Fra_snitt_1 = nullptr;
    QGroupBox* Fra_snitt_2 = nullptr;
    QRadioButton* Opt_enk_1 = nullptr;
    QRadioButton* Opt_dob_1 = nullptr;
    QRadioButton* Opt_enk_2 = nullptr;
    QRadioButton* Opt_dob_2 = nullptr;

    // Result side.
    QGroupBox* Fra_results = nullptr;
    QGroupBox* Fra_bolt_kap = nullptr;
    QLabel* Lbl_bolt_kap1 = nullptr;
    QLabel* Lbl_bolt_kap2 = nullptr;
    QLabel* Lbl_bulldog_kap1 = nullptr;
    QLabel* Lbl_bulldog_kap2 = nullptr;
    QLabel* Lbl_bolt_kontroll = nullptr;
    QLabel* Lbl_last_kontroll = nullptr;
    QLabel* Lbl_strek = nullptr;
    QLabel* Lbl_Rd_kontroll = nullptr;
    QLabel* Lbl_pluss = nullptr;
    QLabel* Lbl_Rd_bulldog_kontroll = nullptr;
    QLabel* Lbl_lik = nullptr;
    QLabel* Lbl_uf = nullptr;
    QLabel* Lbl_verdict = nullptr;  // the overall verdict: every check passes, or which fail
    QPushButton* Cmd_detail = nullptr;
    QPushButton* Cmd_suggest = nullptr;  // the design assistant
    QLabel* Lbl_forb_tykkelse = nullptr;  // thickness the connector needs against b1 and b2, with its verdict

    QGroupBox* Fra_nef = nullptr;
    QLabel* Lbl_tot_eff_bolts_1 = nullptr;
    QLabel* Lbl_2_nef_max = nullptr;
    QLabel* Lbl_tot_eff_bulldog_1 = nullptr;
    QLabel* Lbl_tot_eff_bulldog_2 = nullptr;
    QLabel* lbl_txt_avstand = nullptr;
    QComboBox* Comb_bolt_avstand = nullptr;
    QPushButton* Cmd_Bolt_eff_bolt = nullptr;

    QGroupBox* Fra_tverr_brudd = nullptr;
    QCheckBox* Check_man = nullptr;
    QLabel* Lbl_man_he = nullptr;
    QLineEdit* Txt_man_he = nullptr;
    QLabel* lbl_tverr_1 = nullptr;
    QLabel* Lbl_tverr_2 = nullptr;
    QPushButton* Cmd_tverr = nullptr;

    QGroupBox* fra_av_bolter = nullptr;
    PictureBox* Pic_av_bolter = nullptr;
    QGroupBox* Fra_av_bolter_verdier = nullptr;
    PictureBox* Pic_av_bolter_dif = nullptr;
    QGroupBox* Fra_av_bulldog = nullptr;
    PictureBox* Pic_av_bulldog = nullptr;
    QGroupBox* Fra_av_bulldog_verdier = nullptr;
    PictureBox* Pic_av_bulldog_dif = nullptr;

    QLabel* test = nullptr;  // hidden; the number format of the system is tried on it

    // Menus.
    QMenu* mnufile = nullptr;
    QMenu* mnuedit = nullptr;  // Undo and Redo
    QAction* mnuundo = nullptr;
    QAction* mnuredo = nullptr;
    QAction* mnunew = nullptr;  // a new, unnamed project
    std::array<QAction*, 3> mnuFileItem{};  // items 1..3 at positions 0..2
    QAction* mnuexportpdf = nullptr;
    QAction* mnuprintpreview = nullptr;  // the report in Qt's print preview
    QAction* mnuexportdrawings = nullptr;  // connection picture and spacing diagram as SVG and PNG
    QAction* mnusuggest = nullptr;
    std::array<QAction*, 5> mnurecentfile{};
    QAction* mnuexit = nullptr;
    QAction* mnuklasse = nullptr;
    QAction* mnuprint = nullptr;
    QMenu* mnuhelp = nullptr;
    QAction* mnucontents = nullptr;
    QAction* mnuabout = nullptr;
};

// Creates every frame, control and list of the window as its central widget, gives each its
// objectName and design caption, and fills the fixed lists.
void build_main_window_controls(QMainWindow* window, MainControls& c);
// The result side of the window (Fra_results and all it holds), part of the construction above.
QGroupBox* build_results(QWidget* parent, MainControls& c);
// Creates the menu bar with every menu and item (objectNames and design captions).
void build_main_menu(QMainWindow* window, MainControls& c);

// Fills both section lists with the sections of the member kind.
void fill_section_lists(MainControls& c, MemberKind member_kind);
// Fills the connector list in the language.
void fill_connector_list(MainControls& c, Language language);

// The program's own changes to a list or a button, made without signals so no handler runs.
void select_quietly(QComboBox* list, int row);
void check_quietly(QAbstractButton* button, bool on);

}  // namespace lodrex
