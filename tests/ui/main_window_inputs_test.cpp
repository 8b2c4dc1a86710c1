// Buttons, options and lists of the main window: the option-group rules, the connection types,
// the fastener and timber choices, the refused connector, the languages and the loading guard.
#include <QAction>
#include <cmath>

#include "tests/enum_names.h"
#include "main_window_fixture.h"
#include "render/picture_box.h"

namespace lodrex {
namespace {

using Inputs = MainWindowTest;

TEST_F(Inputs, AtMostOneMemberIsDoubled) {
    click("Opt_dob_1");
    EXPECT_EQ(s().doubled, Doubled::member_1);
    EXPECT_FALSE(get<QRadioButton>("Opt_dob_2")->isEnabled());
    EXPECT_TRUE(get<QRadioButton>("Opt_enk_2")->isChecked());
    EXPECT_EQ(s().shear_code, "1.2");

    click("Opt_enk_1");
    EXPECT_FALSE(is_doubled(s(), 1));
    EXPECT_TRUE(get<QRadioButton>("Opt_dob_2")->isEnabled());

    click("Opt_dob_2");
    EXPECT_EQ(s().doubled, Doubled::member_2);
    EXPECT_FALSE(get<QRadioButton>("Opt_dob_1")->isEnabled());
    EXPECT_FALSE(get<QRadioButton>("Opt_dob_1")->isChecked());
    EXPECT_EQ(s().shear_code, "1.3");

    click("Opt_enk_2");
    EXPECT_TRUE(get<QRadioButton>("Opt_dob_1")->isEnabled());
    EXPECT_EQ(s().shear_code, "1.1");
}

// A type changes the design only: angle of the type, both members single, manual he off, the
// first spacing. The project's name, identification, file and caption stay (in both languages).
TEST_F(Inputs, ConnectionTypeResetsTheDesignNotTheProject) {
    // The project name, the doubling, manual he and the spacing are all set away from the defaults
    // before the type changes.
    type_and_leave("txtprosjekt", "Hall 7");
    click("Opt_dob_1");
    click("Check_man");
    choose("Comb_bolt_avstand", 3);
    click("Cmd_type_3");
    // Cmd_type_3 gives connection type 4. That type fixes alpha at 90 and disables the angle box.
    EXPECT_EQ(s().connection_type, 4);
    EXPECT_EQ(s().alpha, 90.0f);
    EXPECT_EQ(box("Txt_alp"), "90.0");
    EXPECT_FALSE(get<QLineEdit>("Txt_alp")->isEnabled());
    EXPECT_EQ(s().doubled, Doubled::none);
    EXPECT_TRUE(get<QRadioButton>("Opt_enk_1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Opt_dob_2")->isEnabled());
    EXPECT_FALSE(s().manual_he);
    EXPECT_FALSE(get<QCheckBox>("Check_man")->isChecked());
    EXPECT_FALSE(get<QLineEdit>("Txt_man_he")->isEnabled());
    EXPECT_EQ(s().spacing_index, 0);
    EXPECT_EQ(get<QComboBox>("Comb_bolt_avstand")->currentIndex(), 0);
    EXPECT_EQ(box("txtprosjekt"), "Hall 7");
    EXPECT_EQ(s().identification, "Bolteforbindelse - 1");
    EXPECT_EQ(s().file_title, "Ny Fil");
    // The window title keeps the file name, and the star marks unsaved changes.
    EXPECT_EQ(w.windowTitle(), "Lodrex  :   Ny fil *");

    // Type 2 sets its own angle of 27 and leaves the box editable. Its shear code starts with 2.
    click("Cmd_type_1");
    EXPECT_EQ(s().alpha, 27.0f);
    EXPECT_EQ(box("Txt_alp"), "27.0");
    EXPECT_TRUE(get<QLineEdit>("Txt_alp")->isEnabled());
    EXPECT_EQ(s().shear_code, "2.1");

    click("Cmd_eng");
    type_and_leave("txtid", "K3");
    click("Cmd_type_0");
    EXPECT_EQ(box("txtprosjekt"), "Hall 7");
    EXPECT_EQ(box("txtid"), "K3");
    // The identification begins with the typed id, and the project stays the same after a switch
    // in English.
    EXPECT_EQ(s().identification.substr(0, 2), "K3");
    EXPECT_EQ(w.windowTitle(), "Lodrex  :   Ny fil *");
}

// Ticking connectors selects list entry 1, D62, and shows the connector frames and the result
// labels.
TEST_F(Inputs, ConnectorsShowTheirResultsAndStartAtD62) {
    click("Opt_bolt_bulldog_1");
    EXPECT_TRUE(s().with_connectors);
    EXPECT_EQ(s().connector_index, 1);
    EXPECT_EQ(s().connector_diameter, 62.0f);
    for (const char* name : {"Fra_av_bulldog", "Fra_bulldog"}) EXPECT_TRUE(get<QWidget>(name)->isVisible()) << name;
    for (const char* name : {"Lbl_bulldog_kap2", "Lbl_pluss", "Lbl_Rd_bulldog_kontroll", "Lbl_tot_eff_bulldog_2"})
        EXPECT_TRUE(get<QWidget>(name)->isVisible()) << name;
    // Each result label is the state's value formatted as it is on screen. The trailing space is
    // part of the format.
    EXPECT_EQ(text("Lbl_bulldog2"), format_number(s().connector_rk, "0.00 "));
    EXPECT_EQ(text("Lbl_bulldog_kap2"), format_number(s().rd_connectors, "0.0 "));
    EXPECT_EQ(text("Lbl_Rd_bulldog_kontroll"), format_number(s().rd_connectors, "0.0"));
    EXPECT_FALSE(get<PictureBox>("Pic_av_bulldog_dif")->texts().empty());

    click("Opt_bolt_bulldog_0");
    EXPECT_FALSE(s().with_connectors);
    EXPECT_FALSE(get<QWidget>("Fra_av_bulldog")->isVisible());
    EXPECT_FALSE(get<QWidget>("Lbl_pluss")->isVisible());
}

// The state starts with an M20 bolt. D50 (entry 0) cannot take it.
TEST_F(Inputs, RefusedConnectorStopsWithItsMessage) {
    click("Opt_bolt_bulldog_1");
    const std::string capacity = text("Lbl_bolt_kap2");
    const std::string ratio = text("Lbl_uf");
    messages.clear();
    choose("Comb_bulldog", 0);  // D50 cannot take the M20
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Bruk st\xC3\xB8rre forbinder eller mindre bolt");
    EXPECT_EQ(messages[0].icon, MessageIcon::none);
    EXPECT_EQ(messages[0].title, "Lodrex");
    // While blocked, the list is painted green, printing is off, and the earlier results stay on
    // screen unchanged.
    EXPECT_TRUE(s().input_blocked);
    EXPECT_EQ(get<QComboBox>("Comb_bulldog")->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_FALSE(get<QAction>("mnuprint")->isEnabled());
    EXPECT_EQ(text("Lbl_bolt_kap2"), capacity);
    EXPECT_EQ(text("Lbl_uf"), ratio);

    // Bolts only: no check; the design is complete again, so it can be printed.
    messages.clear();
    // Without connectors there is nothing to refuse, so no message appears and printing and PDF
    // export are back.
    click("Opt_bolt_bulldog_0");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(get<QAction>("mnuprint")->isEnabled());
    EXPECT_TRUE(get<QAction>("mnuexportpdf")->isEnabled());

    // Ticking connectors again starts at D62, which takes the M20, so the list goes back to white.
    click("Opt_bolt_bulldog_1");  // back to D62, which the M20 takes
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(get<QComboBox>("Comb_bulldog")->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(get<QAction>("mnuprint")->isEnabled());

    click("Cmd_eng");
    // Entry 7, an M24, does not fit D62. The refusal now comes in English.
    choose("Comb_bolter", 7);  // M24 on D62
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Use larger connector or smaller bolt");
}

// The language rebuilds the five list entries under new names. The chosen index, its diameter and
// its capacity are kept.
TEST_F(Inputs, LanguageRenamesTheConnectorListAndKeepsTheChoice) {
    click("Opt_bolt_bulldog_1");
    choose("Comb_bulldog", 3);  // D95
    EXPECT_EQ(s().connector_diameter, 95.0f);
    const float capacity = s().connector_rk;
    click("Cmd_eng");
    EXPECT_EQ(s().language, Language::eng);
    EXPECT_EQ(s().connector_index, 3);
    EXPECT_EQ(s().connector_diameter, 95.0f);
    EXPECT_EQ(s().connector_rk, capacity);
    QComboBox* list = get<QComboBox>("Comb_bulldog");
    EXPECT_EQ(list->currentText(), "Double-sided D95");
    EXPECT_EQ(list->count(), 5);
    click("Cmd_no");
    EXPECT_EQ(list->currentText(), "Tosidig D95");
}

// Choosing glulam forces standard sections. It enables the standard frame and the glulam class
// list and disables the free sizes and the sawn class list. It also picks default dimension
// entries 6 and 7 of 40, with class 3.
TEST_F(Inputs, TimberKindRefillsTheSectionLists) {
    click("Opt_valg");
    click("Opt_laminert");
    EXPECT_EQ(s().member_kind, MemberKind::glulam);
    EXPECT_TRUE(s().standard_dims);
    EXPECT_TRUE(get<QRadioButton>("Opt_stand")->isChecked());
    EXPECT_TRUE(get<QGroupBox>("Fra_standard")->isEnabled());
    EXPECT_FALSE(get<QGroupBox>("Fra_valgfri")->isEnabled());
    EXPECT_FALSE(get<QComboBox>("Comb_trelast_kv")->isEnabled());
    EXPECT_EQ(s().glulam_dim_index_1, 6);
    EXPECT_EQ(s().glulam_dim_index_2, 7);
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b1_h1")->count(), 40);
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b1_h1")->currentText(), "90 x 315");
    EXPECT_EQ(s().glulam_class_index, 3);
    EXPECT_EQ(text("lbl_densitet2"), "430.0 ");
    EXPECT_EQ(box("Txt_h2"), "360.0");

    // Going back to sawn timber restores its own default entries, 2 and 12.
    click("Opt_trelast");
    EXPECT_EQ(s().sawn_dim_index_1, 2);
    EXPECT_EQ(s().sawn_dim_index_2, 12);
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b2_h2")->currentText(), "48 x 223");
    EXPECT_FALSE(get<QComboBox>("Comb_laminert_kv")->isEnabled());

    // Entry 28 of the sawn list sets b1 to 98.
    choose("Comb_st_dim_b1_h1", 28);
    EXPECT_EQ(s().sawn_dim_index_1, 28);
    EXPECT_EQ(s().b1, 98.0f);
}

TEST_F(Inputs, ListsAndAlternativesRecalculate) {
    choose("Comb_bolt_avstand", 4);
    EXPECT_EQ(s().spacing_index, 4);
    // Changing the bolt resets the spacing to entry 0, and the washer diameter label follows the
    // new bolt.
    choose("Comb_bolter", 4);  // M12x8.8: the spacing goes back to the first
    EXPECT_EQ(s().spacing_index, 0);
    EXPECT_EQ(text("Lbl_skive_diameter2"), "36.0 ");
    // Entry 3 is four bolts. In type 1 that count has no layout alternative, so the alternative
    // button is disabled.
    choose("Comb_ant_bolt", 3);  // four bolts in type 1 have no alternative
    EXPECT_EQ(s().bolt_count, 4);
    EXPECT_FALSE(get<QPushButton>("Cmd_boltetype_0")->isEnabled());
    choose("Comb_ant_bolt", 1);
    ASSERT_TRUE(get<QPushButton>("Cmd_boltetype_0")->isEnabled());
    // With two bolts, the two alternative buttons choose layouts 1.2.a and 1.2.b.
    click("Cmd_boltetype_0");
    EXPECT_EQ(s().layout_code, "1.2.a");
    click("Cmd_boltetype_1");
    EXPECT_EQ(s().layout_code, "1.2.b");
    choose("Comb_trelast_kv", 4);
    EXPECT_EQ(text("Lbl_fc90k2"), "2.9 ");
}

// With loading set, every handler leaves the state alone. The load, the doubling, bolt entry 6 and
// type 1 all stay as they were.
TEST_F(Inputs, HandlersWaitWhileTheProgramSetsControls) {
    s().loading = true;
    click("Opt_strekk");
    click("Opt_dob_1");
    choose("Comb_bolter", 0);
    click("Cmd_type_4");
    EXPECT_EQ(s().load_p, 10.0f);
    EXPECT_FALSE(is_doubled(s(), 1));
    EXPECT_EQ(s().bolt_index, 6);
    EXPECT_EQ(s().connection_type, 1);
}

// What a project file brings is shown in every input control without running a handler.
TEST_F(Inputs, ShowInputsMirrorsTheDesign) {
    s().language = Language::eng;
    s().with_connectors = true;
    s().connector_index = 3;
    s().bolt_index = 1;
    s().member_kind = MemberKind::glulam;
    s().glulam_dim_index_1 = 30;
    s().standard_dims = false;
    s().b1 = 140;
    s().load_p = -25;
    s().alpha = 90;
    s().connection_type = 5;
    s().doubled = Doubled::member_2;
    s().manual_he = true;
    s().he_manual_value = 120;
    s().spacing_index = 7;
    w.show_inputs();
    // show_inputs clears loading when it finishes.
    EXPECT_FALSE(s().loading);
    EXPECT_TRUE(get<QRadioButton>("Opt_bolt_bulldog_1")->isChecked());
    EXPECT_TRUE(get<QWidget>("Fra_bulldog")->isVisible());
    EXPECT_EQ(get<QComboBox>("Comb_bulldog")->currentText(), "Double-sided D95");
    EXPECT_EQ(get<QComboBox>("Comb_bolter")->currentText(), "M16x4.6");
    EXPECT_TRUE(get<QRadioButton>("Opt_laminert")->isChecked());
    EXPECT_TRUE(get<QComboBox>("Comb_laminert_kv")->isEnabled());
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b1_h1")->currentText(), "140 x 225");
    EXPECT_TRUE(get<QRadioButton>("Opt_valg")->isChecked());
    EXPECT_TRUE(get<QGroupBox>("Fra_valgfri")->isEnabled());
    EXPECT_EQ(box("Txt_b1"), "140.0");
    EXPECT_TRUE(get<QRadioButton>("Opt_strekk")->isChecked());
    // A negative load shows as its size, 25.0, with the tension option checked.
    EXPECT_EQ(box("Txt_last"), "25.0");
    EXPECT_EQ(box("Txt_alp"), "90.0");
    EXPECT_TRUE(get<QPushButton>("Cmd_type_4")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Opt_dob_2")->isChecked());
    EXPECT_FALSE(get<QRadioButton>("Opt_dob_1")->isEnabled());
    EXPECT_TRUE(get<QCheckBox>("Check_man")->isChecked());
    EXPECT_EQ(box("Txt_man_he"), "120");
    EXPECT_EQ(get<QComboBox>("Comb_bolt_avstand")->currentIndex(), 7);

    // A zero load has no sign, so compression is checked.
    s().load_p = 0;  // no direction: compression
    w.show_inputs();
    EXPECT_TRUE(get<QRadioButton>("Opt_trykk")->isChecked());
}

// A free-input depth below the edge distance leaves the splitting capacity without a value: the
// label stays empty rather than showing "nan".
TEST_F(Inputs, SplittingWithoutAValueShowsAnEmptyLabel) {
    // A depth of 30 in free sizes gives no message but a NaN splitting ratio. The utilisation
    // label is still filled.
    click("Opt_valg");
    type_and_leave("Txt_h2", "30");
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(std::isnan(s().splitting_ratio));
    EXPECT_EQ(text("Lbl_tverr_2"), "");
    EXPECT_EQ(text("Lbl_uf"), format_number(s().utilisation, "0.00 "));
}

}  // namespace
}  // namespace lodrex
