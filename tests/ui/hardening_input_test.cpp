// Typed input the window must survive: empty and blank texts, minus zero, numbers beyond a float,
// letters, lists, very long texts, in both decimal modes; sections that put he outside the member;
// negative sizes. Each gives the program's message or its documented result, the window goes on
// working, and where the input is refused the design and its results stay as they were.
#include <QLocale>
#include <cmath>
#include <cstdio>

#include "main_window_fixture.h"

namespace lodrex {
namespace {

// What a refusal must not touch: the inputs of the boxes and the results on screen. Floats are
// kept as bit patterns so that an empty (NaN) result compares equal to itself.
std::string bits(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    return buf;
}

struct HardeningInput : MainWindowTest {
    std::vector<std::string> design() {
        const auto& d = s();
        return {bits(d.b1),
                bits(d.h1),
                bits(d.b2),
                bits(d.h2),
                bits(d.load_p),
                bits(d.alpha),
                bits(d.fv_rk),
                bits(d.rd_bolts),
                bits(d.utilisation),
                bits(d.he),
                bits(d.splitting_ratio),
                text("Lbl_uf"),
                text("Lbl_tverr_2"),
                text("Lbl_bolt_kap2")};
    }
    float& field(const std::string& box) {
        auto& d = s();
        if (box == "Txt_b1") return d.b1;
        if (box == "Txt_h1") return d.h1;
        if (box == "Txt_b2") return d.b2;
        if (box == "Txt_h2") return d.h2;
        if (box == "Txt_last") return d.load_p;
        return d.alpha;
    }
    // Puts the text in the box (as a paste would) and leaves the box for a list.
    void enter(const char* name, const QString& typed) {
        QLineEdit* b = get<QLineEdit>(name);
        focus(b);
        b->setText(typed);
        focus(get<QComboBox>("Comb_bolter"));
    }
    // No label anywhere shows what a float prints for a value it does not have.
    void expect_no_nan_on_screen() {
        for (const QLabel* l : w.findChildren<QLabel*>()) {
            const QString t = l->text().toLower();
            EXPECT_FALSE(t.contains("nan") || t.contains("inf"))
                << l->objectName().toStdString() << ": " << t.toStdString();
        }
    }
    void refuse_everything(bool english);
};

enum class Result { too_small, not_a_number, beyond_float };

struct Typed {
    const char* what;
    QString text;
    Result result;
};

std::vector<Typed> typed_texts() {
    return {
        {"empty", "", Result::too_small},
        {"blanks", "     ", Result::too_small},
        {"minus zero", "-0", Result::too_small},
        {"minus zero with comma", "-0,0", Result::too_small},
        {"negative", "-12,5", Result::too_small},
        {"underflow to zero", "1e-50", Result::too_small},
        {"long zero", "0." + QString(5000, '0') + "1", Result::too_small},
        {"beyond a float", "1e40", Result::beyond_float},
        {"long number", QString(5000, '9'), Result::beyond_float},
        {"digits then letters", "12abc", Result::not_a_number},
        {"letters", "abc", Result::not_a_number},
        {"a list", "1,2,3", Result::not_a_number},
        {"two points", "1.2.3", Result::not_a_number},
        {"long letters", QString(100000, 'x'), Result::not_a_number},
        {"other digits", QString::fromUtf8("\xD9\xA3"), Result::not_a_number},  // Arabic-Indic 3
        {"inf", "inf", Result::not_a_number},
        {"nan", "nan", Result::not_a_number},
    };
}

void HardeningInput::refuse_everything(bool english) {
    struct Box {
        const char* name;
        const char* message_nor;
        const char* message_eng;
    };
    const Box boxes[] = {
        {"Txt_last", "Last m\xC3\xA5 angies som posetiv > 0", " Load has to be given as a posetiv value > 0  "},
        {"Txt_alp", "alp = < 0 ", "alp =< 0 "},
        {"Txt_b1", "b1 = < 0 ", "b1 =< 0 "},
        {"Txt_h1", " h =< 0 ", " h =< 0 "},
        {"Txt_b2", " b < 0 ", " b < 0 "},
        {"Txt_h2", " h =< 0 ", " h =< 0 "},
    };
    if (english) click("Cmd_eng");
    click("Opt_valg");  // the section boxes take input
    messages.clear();
    const auto before = design();
    for (const Box& box : boxes) {
        const QString shown = get<QLineEdit>(box.name)->text();
        for (const Typed& t : typed_texts()) {
            SCOPED_TRACE(std::string(box.name) + ", " + t.what);
            messages.clear();
            const float value_before = field(box.name);
            enter(box.name, t.text);

            QLineEdit* b = get<QLineEdit>(box.name);
            EXPECT_TRUE(b->hasFocus());
            EXPECT_EQ(b->palette().color(QPalette::Base), QColor(0, 255, 0));
            const auto after = design();
            // Every refusal is told; the field keeps its value and the box shows it again.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);
            if (t.result == Result::too_small)
                EXPECT_EQ(messages[0].text, english ? box.message_eng : box.message_nor);
            else if (t.result == Result::not_a_number)
                EXPECT_EQ(messages[0].text, english ? "Input string mismatch " : "Ikke akseptabel karakter ");
            else
                EXPECT_EQ(messages[0].text, english ? "The number is too large " : "Tallet er for stort ");
            EXPECT_EQ(field(box.name), value_before);
            EXPECT_EQ(parse_number(b->text().toStdString()).value, parse_number(shown.toStdString()).value);
            EXPECT_EQ(after, before);

            // Putting the old text back is accepted and gives the very same design again.
            messages.clear();
            enter(box.name, shown);
            EXPECT_TRUE(messages.empty());
            EXPECT_FALSE(b->hasFocus());
            EXPECT_EQ(parse_number(b->text().toStdString()).value, parse_number(shown.toStdString()).value);
            EXPECT_EQ(design(), before);
        }
    }
    expect_no_nan_on_screen();
}

TEST_F(HardeningInput, RefusedTextsLeaveTheDesignAsItWas) {
    ASSERT_FALSE(w.decimal_comma());
    refuse_everything(false);
}

// The same in a window started on a system that writes a decimal comma, in English.
struct CommaSystem {
    CommaSystem() { QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway)); }
    ~CommaSystem() { QLocale::setDefault(QLocale::c()); }
};
struct HardeningInputWithComma : CommaSystem, HardeningInput {};

TEST_F(HardeningInputWithComma, RefusedTextsLeaveTheDesignAsItWas) {
    ASSERT_TRUE(w.decimal_comma());
    refuse_everything(true);
}

// A negative size is refused when typed and never reaches the design. One that comes from a file
// is computed: the capacity comes out negative, and the utilisation then has no value instead of
// passing as |P| / Rd, and the verdict fails. A good size brings the design back.
TEST_F(HardeningInput, NegativeSizesComputeWithoutPassing) {
    click("Opt_valg");
    const std::string utilisation = text("Lbl_uf");
    for (const char* name : {"Txt_b1", "Txt_b2"}) {
        SCOPED_TRACE(name);
        const QString shown = get<QLineEdit>(name)->text();
        const float kept = field(name);
        messages.clear();
        enter(name, "-40");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(field(name), kept);
        choose("Comb_bolter", 5);  // recalculates
        EXPECT_EQ(field(name), kept);
        EXPECT_GT(s().rd_bolts, 0.0f);

        field(name) = -40.0f;  // as a file may hold it
        w.show_inputs();
        choose("Comb_bolter", 6);
        EXPECT_EQ(field(name), -40.0f);
        EXPECT_LT(s().rd_bolts, 0.0f);
        EXPECT_TRUE(std::isnan(s().utilisation));
        EXPECT_EQ(text("Lbl_uf"), "");
        EXPECT_EQ(get<QLabel>("Lbl_uf")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(w.verdict_text().startsWith("Ikke oppfylt: utnyttelse P/Rd"));
        expect_no_nan_on_screen();
        messages.clear();
        enter(name, shown);
        choose("Comb_bolter", 6);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(text("Lbl_uf"), utilisation);
    }
    // A negative depth: the sums no longer fit and the splitting check has no value.
    s().h2 = -223.0f;
    w.show_inputs();
    choose("Comb_bolter", 6);
    EXPECT_TRUE(std::isnan(s().splitting_ratio));
    EXPECT_EQ(text("Lbl_tverr_2"), "");
    expect_no_nan_on_screen();
}

// Sections that put he outside the member: the splitting label stays empty, never "nan", and
// a hand-entered he is checked against the present depth.
TEST_F(HardeningInput, HeOutsideTheMember) {
    click("Opt_valg");
    // Type 1 splits the bottom chord: a depth below its edge distance leaves he below 0.
    enter("Txt_h2", "40");
    EXPECT_TRUE(messages.empty());
    EXPECT_LT(s().he, 0.0f);
    EXPECT_EQ(text("Lbl_tverr_2"), "");
    expect_no_nan_on_screen();
    enter("Txt_h2", "223");
    ASSERT_FALSE(std::isnan(s().splitting_ratio));

    click("Check_man");
    const struct {
        const char* typed;
        const char* message;  // empty: accepted
    } cases[] = {
        {"", " he < 0.1 "},
        {"-5", " he < 0.1 "},
        {"-0", " he < 0.1 "},
        {"abc", "Ikke akseptabel karakter "},
        {"1e40", "Tallet er for stort "},
        {"223,01", " he  >  h  (Undergurt)"},
        // The farthest bolt keeps 3d = 60 from the unloaded edge: he at most 163.
        {"223", " he  >  163.0 mm  = h - 3 x d  (minste kantavstand)"},
        {"163.1", " he  >  163.0 mm  = h - 3 x d  (minste kantavstand)"},
        {"163", ""},
        {"150", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        const float he_before = s().he_manual_value;
        enter("Txt_man_he", c.typed);
        if (c.message == nullptr || *c.message) {
            if (c.message) {
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0].text, c.message);
            } else {
                EXPECT_TRUE(messages.empty());
            }
            EXPECT_TRUE(get<QLineEdit>("Txt_man_he")->hasFocus());
            EXPECT_EQ(s().he_manual_value, he_before);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(s().he_manual_value, std::stof(c.typed));
        }
        expect_no_nan_on_screen();
    }
    // he at its limit has a value.
    enter("Txt_man_he", "163");
    EXPECT_FALSE(text("Lbl_tverr_2").empty());
    // A hand he of 150 kept while the member becomes shallower than it: computed without a value.
    enter("Txt_man_he", "150");
    ASSERT_FALSE(std::isnan(s().splitting_ratio));
    messages.clear();
    enter("Txt_h2", "100");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s().he, 150.0f);
    EXPECT_TRUE(std::isnan(s().splitting_ratio));
    expect_no_nan_on_screen();
}

}  // namespace
}  // namespace lodrex
