// The window as it comes up: every control by name, the filled lists, the first results in their
// patterns, the caption and the focus; and the check tables fitting their boxes in every layout.
#include <QAction>
#include <QMenu>

#include "main_window_fixture.h"
#include "render/picture_box.h"

namespace lodrex {
namespace {

using Startup = MainWindowTest;

// The looked-up labels keep their pattern's trailing blank (and the load duration is padded to a
// fixed width), so these strings must match character for character. The boxes are compared
// without a trailing blank.
TEST_F(Startup, ShowsTheLookedUpValuesInTheirPatterns) {
    EXPECT_EQ(text("Lbl_kmod2"), "0.60 ");
    EXPECT_EQ(text("Lbl_skive_diameter2"), "60.0 ");
    EXPECT_EQ(text("Lbl_skive_tykk2"), "6.0 ");
    EXPECT_EQ(text("lbl_densitet2"), "320.0 ");
    EXPECT_EQ(text("Lbl_fc90k2"), "2.2 ");
    EXPECT_EQ(text("Lbl_klima_2"), "1");
    EXPECT_EQ(text("Lbl_lastvar_2"), "Permanent           ");
    EXPECT_EQ(box("Txt_last"), "10.0");
    EXPECT_EQ(box("Txt_alp"), "25.0");
    EXPECT_EQ(box("Txt_b1"), "73.0");
    EXPECT_EQ(box("Txt_h1"), "198.0");
    EXPECT_EQ(box("Txt_b2"), "61.0");
    EXPECT_EQ(box("Txt_h2"), "223.0");
    EXPECT_EQ(box("txtprosjekt"), "Prosjekt 1");
    EXPECT_EQ(box("txtid"), "Bolteforbindelse - 1");
    EXPECT_EQ(get<QComboBox>("Comb_bolter")->currentText(), "M20x8.8");
    EXPECT_EQ(get<QComboBox>("Comb_ant_bolt")->currentText(), "2");
    // The starting sections 73 x 198 and 61 x 223 are the standard-list entries that match
    // Txt_b1/Txt_h1 and Txt_b2/Txt_h2 above.
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b1_h1")->currentText(), "73 x 198");
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b2_h2")->currentText(), "61 x 223");
    EXPECT_TRUE(get<QRadioButton>("Opt_bolt_bulldog_0")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Opt_trykk")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Opt_enk_1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("Opt_enk_2")->isChecked());
    // Free input starts disabled, which is why the other tests click Opt_valg before they type a
    // section. Txt_man_he stays disabled until Check_man is ticked.
    EXPECT_FALSE(get<QGroupBox>("Fra_valgfri")->isEnabled());
    EXPECT_FALSE(get<QComboBox>("Comb_laminert_kv")->isEnabled());
    EXPECT_FALSE(get<QLineEdit>("Txt_man_he")->isEnabled());
}

// The expected results come from the state through format_number, not from fixed numbers, so this
// test keeps holding when the calculation changes.
TEST_F(Startup, ShowsTheResultsWithTheirColours) {
    const std::string ratio = format_number(s().utilisation, "0.00 ");
    EXPECT_EQ(text("Lbl_uf"), ratio);
    EXPECT_EQ(text("Lbl_bolt_kap2"), format_number(s().rd_bolts, "0.0 "));
    EXPECT_EQ(text("Lbl_Rd_kontroll"), format_number(s().rd_bolts, "0.0"));
    EXPECT_EQ(text("Lbl_last_kontroll"), "10.0");
    // With two bolts the label shows 2.00 unless nef applies, in which case it shows the effective
    // bolt count.
    EXPECT_EQ(text("Lbl_2_nef_max"), format_number(s().nef_applies ? s().nef_bolts : 2.0f, "0.00 "));
    EXPECT_EQ(box("Txt_man_he"), format_number(s().he, "00"));
    QLabel* uf = get<QLabel>("Lbl_uf");
    EXPECT_TRUE(uf->font().bold());
    // A ratio of exactly 1.0 still counts as passing and shows green. Anything above 1.0 shows
    // red.
    EXPECT_EQ(uf->palette().color(QPalette::WindowText),
              s().utilisation <= 1.0f ? QColor(0, 128, 0) : QColor(255, 0, 0));
    EXPECT_TRUE(get<QPushButton>("Cmd_detail")->isVisible());
    // Bolts only (Opt_bolt_bulldog_0) is the starting choice, so every connector frame and label
    // is hidden.
    EXPECT_FALSE(get<QGroupBox>("Fra_av_bulldog")->isVisible());
    EXPECT_FALSE(get<QGroupBox>("Fra_bulldog")->isVisible());
    EXPECT_FALSE(get<QLabel>("Lbl_tot_eff_bulldog_2")->isVisible());
}

TEST_F(Startup, CaptionFocusAndLoading) {
    // The caption has two blanks before the colon and three after it. "Ny fil" is the caption the
    // Norwegian start language gives to a design that has no file yet.
    EXPECT_EQ(w.windowTitle(), "Lodrex  :   Ny fil");
    EXPECT_EQ(QApplication::focusWidget(), get<QLineEdit>("txtprosjekt"));
    // Once start has returned, the window is no longer loading.
    EXPECT_FALSE(s().loading);
    EXPECT_EQ(w.objectName(), "Frm_lodrex_Main");
}

// findChild looks up by class as well as by name. A control rebuilt as another widget class
// therefore fails here just as a renamed one does.
TEST_F(Startup, EveryControlCarriesItsName) {
    const char* frames[] = {"fra_input",
                            "Fra_valg_bolt_bulldog",
                            "Fra_bolter",
                            "Fra_bulldog",
                            "Fra_material",
                            "Fra_dim_main",
                            "Fra_standard",
                            "Fra_b1_h1",
                            "Fra_b2_h2",
                            "Fra_valgfri",
                            "Fra_dim_1",
                            "Fra_dim_2",
                            "Fra_klasse",
                            "Fra_type",
                            "Fra_forbindelse",
                            "Fra_last",
                            "Fra_bolt_alt",
                            "Fra_skive",
                            "Fra_bolt_for",
                            "Fra_snitt_1",
                            "Fra_snitt_2",
                            "Fra_results",
                            "Fra_bolt_kap",
                            "Fra_nef",
                            "Fra_tverr_brudd",
                            "fra_av_bolter",
                            "Fra_av_bolter_verdier",
                            "Fra_av_bulldog",
                            "Fra_av_bulldog_verdier"};
    for (const char* n : frames) EXPECT_NE(w.findChild<QGroupBox*>(n), nullptr) << n;
    const char* labels[] = {"lbl_prosjekt",
                            "lblid",
                            "Lbl_ant_bolt",
                            "Lbl_bulldog1",
                            "Lbl_bulldog2",
                            "Lbl_densitet1",
                            "lbl_densitet2",
                            "Lbl_fc90k1",
                            "Lbl_fc90k2",
                            "Lbl_b1",
                            "Lbl_h1",
                            "Lbl_b2",
                            "Lbl_h2",
                            "Lbl_lastvar_1",
                            "Lbl_lastvar_2",
                            "Lbl_klima_1",
                            "Lbl_klima_2",
                            "Lbl_kmod1",
                            "Lbl_kmod2",
                            "Lbl_last",
                            "Lbl_alp",
                            "Lbl_skive_diameter1",
                            "Lbl_skive_diameter2",
                            "Lbl_skive_tykk1",
                            "Lbl_skive_tykk2",
                            "Lbl_bolt_kap1",
                            "Lbl_bolt_kap2",
                            "Lbl_bulldog_kap1",
                            "Lbl_bulldog_kap2",
                            "Lbl_bolt_kontroll",
                            "Lbl_last_kontroll",
                            "Lbl_strek",
                            "Lbl_Rd_kontroll",
                            "Lbl_pluss",
                            "Lbl_Rd_bulldog_kontroll",
                            "Lbl_lik",
                            "Lbl_uf",
                            "Lbl_tot_eff_bolts_1",
                            "Lbl_2_nef_max",
                            "Lbl_tot_eff_bulldog_1",
                            "Lbl_tot_eff_bulldog_2",
                            "lbl_txt_avstand",
                            "Lbl_man_he",
                            "lbl_tverr_1",
                            "Lbl_tverr_2",
                            "test"};
    // "test" is among the labels; the accessible-name check in the keyboard tests skips it by
    // name.
    for (const char* n : labels) EXPECT_NE(w.findChild<QLabel*>(n), nullptr) << n;
    const char* options[] = {"Opt_bolt_bulldog_0", "Opt_bolt_bulldog_1", "Opt_trelast", "Opt_laminert",
                             "Opt_stand",          "Opt_valg",           "Opt_trykk",   "Opt_strekk",
                             "Opt_enk_1",          "Opt_dob_1",          "Opt_enk_2",   "Opt_dob_2"};
    for (const char* n : options) EXPECT_NE(w.findChild<QRadioButton*>(n), nullptr) << n;
    const char* commands[] = {"Cmd_no",          "Cmd_eng",    "Cmd_type_0",        "Cmd_type_1",
                              "Cmd_type_2",      "Cmd_type_3", "Cmd_type_4",        "Cmd_boltetype_0",
                              "Cmd_boltetype_1", "Cmd_detail", "Cmd_Bolt_eff_bolt", "Cmd_tverr"};
    for (const char* n : commands) EXPECT_NE(w.findChild<QPushButton*>(n), nullptr) << n;
    const char* boxes[] = {"txtprosjekt", "txtid",    "Txt_b1",  "Txt_h1",    "Txt_b2",
                           "Txt_h2",      "Txt_last", "Txt_alp", "Txt_man_he"};
    for (const char* n : boxes) EXPECT_NE(w.findChild<QLineEdit*>(n), nullptr) << n;
    for (const char* n :
         {"Pic_forbindelse", "Pic_av_bolter", "Pic_av_bolter_dif", "Pic_av_bulldog", "Pic_av_bulldog_dif"})
        EXPECT_NE(w.findChild<PictureBox*>(n), nullptr) << n;
    EXPECT_NE(w.findChild<QCheckBox*>("Check_man"), nullptr);
    for (const char* n : {"mnufile", "mnuhelp"}) EXPECT_NE(w.findChild<QMenu*>(n), nullptr) << n;
    // Only the first and last recent-file entries, 0 and 4, are checked.
    for (const char* n : {"mnuFileItem_1", "mnuFileItem_2", "mnuFileItem_3", "mnurecentfile_0", "mnurecentfile_4",
                          "mnuexit", "mnuklasse", "mnuprint", "mnucontents", "mnuabout", "mnuexportpdf"})
        EXPECT_NE(w.findChild<QAction*>(n), nullptr) << n;
}

// The count is asserted before any item is read by index, so a list of the wrong length stops the
// test at its count.
TEST_F(Startup, FillsTheLists) {
    QComboBox* bolts = get<QComboBox>("Comb_bolter");
    // Index 0 is M12x4.6 and index 7 is M24x8.8, the last entry; the text-box tests choose index 7
    // for M24x8.8.
    ASSERT_EQ(bolts->count(), 8);
    EXPECT_EQ(bolts->itemText(0), "M12x4.6");
    EXPECT_EQ(bolts->itemText(7), "M24x8.8");
    QComboBox* spacing = get<QComboBox>("Comb_bolt_avstand");
    // Sixteen spacings, one for each whole d from 5d to 20d inclusive.
    ASSERT_EQ(spacing->count(), 16);
    EXPECT_EQ(spacing->itemText(0), "5d");
    EXPECT_EQ(spacing->itemText(15), "20d");
    EXPECT_EQ(get<QComboBox>("Comb_ant_bolt")->count(), 5);
    EXPECT_EQ(get<QComboBox>("Comb_bulldog")->itemText(4), "Tosidig D117");
    EXPECT_EQ(get<QComboBox>("Comb_trelast_kv")->count(), 5);
    EXPECT_EQ(get<QComboBox>("Comb_laminert_kv")->itemText(6), "GL32H");
    EXPECT_EQ(get<QComboBox>("Comb_st_dim_b1_h1")->count(), 29);
}

// Every text of both check tables stays inside its box, for every layout, with connectors (so
// both tables carry their own texts), in both load directions and both languages.
TEST_F(Startup, CheckTablesFitTheirBoxesInEveryLayout) {
    // Connectors are switched on so that both check tables carry their own texts.
    click("Opt_bolt_bulldog_1");
    choose("Comb_bolter", 5);  // M16x8.8 with D62 is accepted
    auto* bolt = get<PictureBox>("Pic_av_bolter_dif");
    auto* connector = get<PictureBox>("Pic_av_bulldog_dif");
    // Two languages times five types times five bolt counts times two bolt kinds times two load
    // directions gives 200 layouts. Each is checked once and reported by its layout code.
    for (const char* language : {"Cmd_no", "Cmd_eng"}) {
        click(language);
        for (int type = 0; type < 5; ++type)
            for (int count = 0; count < 5; ++count)
                for (int alt = 0; alt < 2; ++alt)
                    for (const char* direction : {"Opt_trykk", "Opt_strekk"}) {
                        // Every control is set again on each pass, so the layout under test
                        // depends only on the loop values, not on the previous iteration.
                        click(QStringLiteral("Cmd_type_%1").arg(type).toLatin1().constData());
                        choose("Comb_ant_bolt", count);
                        click(alt ? "Cmd_boltetype_1" : "Cmd_boltetype_0");
                        click(direction);
                        // ASSERT rather than EXPECT: if the bolt table is empty, the width checks
                        // below would pass vacuously, so the test stops there.
                        ASSERT_FALSE(bolt->texts().empty()) << s().layout_code;
                        for (PictureBox* box : {bolt, connector})
                            for (const DrawOp& op : box->ops()) {
                                // Only text operations are measured; lines and other drawing
                                // operations are skipped.
                                if (op.kind != DrawOp::Kind::text) continue;
                                // text_width and text_height measure with the surface's current
                                // font. Each text is drawn in its own font, so that font is set
                                // first; otherwise every text would be measured in whichever font
                                // was set last.
                                box->DrawingSurface::font = op.font;
                                // The right edge is the start x plus the measured width. It must
                                // stay at or below 100.5, half a unit past 100.
                                EXPECT_LE(op.points[0].x + box->text_width(op.text), 100.5)
                                    << s().layout_code << " '" << op.text << "'";
                                // The line height measured in the text's font is held to 6.0
                                // units.
                                EXPECT_LE(box->text_height(), 6.0) << s().layout_code;
                            }
                    }
    }
    // None of the 200 passes may raise a message; the fixture collects every message shown.
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lodrex
