// lodrex calc on damaged and absurd project files: every one is either refused with a message
// that names what is wrong (exit 2, nothing on standard output) or calculated to an answer with
// no NaN or infinity in its text and a verdict that never passes a design it cannot vouch for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "tests/enum_names.h"
#include "cli/calc_json.h"
#include "cli/calc_run.h"
#include "cli/calc_text.h"
#include "cli/commands.h"
#include "command_fixture.h"
#include "files/record_state.h"
#include "model/tables.h"

namespace lodrex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kHuge = std::numeric_limits<float>::max();

// Where each field starts, from the one field list the codec itself walks.
struct OffsetWalker {
    std::map<std::string, std::size_t> at;
    std::size_t pos = 0;
    void operator()(const char* n, const std::string&, std::size_t w) { at[n] = pos, pos += w; }
    void operator()(const char* n, const std::int16_t&) { at[n] = pos, pos += 2; }
    void operator()(const char* n, const bool&) { at[n] = pos, pos += 2; }
    void operator()(const char* n, const float&) { at[n] = pos, pos += 4; }
};
const std::map<std::string, std::size_t>& offsets() {
    static const auto walk = [] {
        OffsetWalker w;
        const ProjectRecord empty;
        visit_record_fields(empty, w);
        return w;
    }();
    return walk.at;
}

void put16(Bytes& b, const std::string& field, int v) {
    const auto at = offsets().at(field);
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void put_float(Bytes& b, const std::string& field, float v) { std::memcpy(&b[offsets().at(field)], &v, 4); }
void put_text(Bytes& b, const std::string& field, const std::string& text) {
    std::memcpy(&b[offsets().at(field)], text.data(), text.size());
}

// The record the program writes for a new project (type 1, sawn standard sections, Norwegian).
Bytes new_project_bytes() {
    DesignState s;
    SpacingTable table;
    start_design(s, table);
    return encode_project_record(fill_project_record(s, s.project_name, s.identification));
}
// The same design with its sections as free input (the record carries the derived sizes).
Bytes free_input_bytes() {
    auto b = new_project_bytes();
    put16(b, "standard_dims", 0);
    return b;
}

using Answer = CommandAnswer;

class HardeningFiles : public CommandTest {
  protected:
    Answer calc(const Bytes& bytes, bool json = false) {
        const auto path = dir / "p.lodrex";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Args args = {path.string()};
        if (json) args.push_back("--json");
        return run_command(calc_command, args);
    }

    // Refused: exit 2, the words on standard error, nothing on standard output, in both forms.
    void expect_refused(const Bytes& bytes, const std::string& words, const std::string& what) {
        for (bool json : {false, true}) {
            const auto a = calc(bytes, json);
            EXPECT_EQ(a.code, 2) << what;
            EXPECT_TRUE(a.out.empty()) << what << ": " << a.out;
            EXPECT_NE(a.err.find(words), std::string::npos) << what << ": " << a.err;
        }
    }

    // Calculated: a text answer without NaN or infinity, a JSON answer that parses, and the
    // same exit status both ways. Returns the exit status.
    int expect_calculated(const Bytes& bytes, const std::string& what) {
        const auto text = calc(bytes);
        std::string lower = text.out;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(lower.find("nan"), std::string::npos) << what << ":\n" << text.out;
        EXPECT_EQ(lower.find("inf"), std::string::npos) << what << ":\n" << text.out;
        EXPECT_FALSE(text.out.empty()) << what;
        const auto json = calc(bytes, true);
        EXPECT_EQ(json.code, text.code) << what;
        EXPECT_TRUE(nlohmann::json::accept(json.out)) << what;
        return text.code;
    }
};

TEST_F(HardeningFiles, TruncatedAtEveryFieldBoundaryIsRefusedWithItsLength) {
    std::vector<std::size_t> cuts;
    for (const auto& [name, at] : offsets()) cuts.push_back(at);
    for (std::size_t at : {kRecordFieldsEnd, kVariableTextsOffset, kVariableTextsOffset + 202, kProjectRecordSize - 200,
                           kProjectRecordSize - 1})
        cuts.push_back(at);
    for (std::size_t cut : cuts) {
        auto b = new_project_bytes();
        b.resize(cut);
        expect_refused(b, std::to_string(cut) + " bytes, a project file holds 1456", "cut at " + std::to_string(cut));
    }
}

TEST_F(HardeningFiles, BytesAfterTheRecordAreIgnored) {
    const auto good = new_project_bytes();
    const auto base = calc(good);
    for (std::size_t extra : {std::size_t{1}, std::size_t{1456}, std::size_t{100000}}) {
        auto b = good;
        b.resize(good.size() + extra, 0xFF);
        const auto a = calc(b);
        EXPECT_EQ(a.code, base.code) << extra;
        EXPECT_EQ(a.out, base.out) << extra;
    }
}

TEST_F(HardeningFiles, BlankRecordsAreRefused) {
    // The lengths of the variable texts are looked at first: 0xFFFF or 0x2020 bytes each.
    expect_refused(Bytes(kProjectRecordSize, 0xFF), "Input file not compatible with Lodrex Version  1.1.0", "all 0xFF");
    expect_refused(Bytes(kProjectRecordSize, ' '), "Input file not compatible with Lodrex Version  1.1.0",
                   "all blanks");
    expect_refused(Bytes(kProjectRecordSize, 0x00), "load_duration_class holds 0, allowed is 1..5", "all zero");
    auto fields_ff = new_project_bytes();
    std::fill(fields_ff.begin(), fields_ff.begin() + kRecordFieldsEnd, 0xFF);
    expect_refused(fields_ff, "load_duration_class holds -1, allowed is 1..5", "fields all 0xFF");
}

TEST_F(HardeningFiles, EveryIndexJustOutsideItsRangeIsNamed) {
    struct Range {
        const char* field;
        int lo, hi;
    };
    const Range ranges[] = {
        {"load_duration_class", 1, 5}, {"service_class", 1, 3},       {"bolt_index", 0, 7},
        {"connector_index", 0, 4},     {"bolt_count_index", 0, 4},    {"sawn_class_index", 0, 4},
        {"sawn_dim_index_1", 0, 28},   {"sawn_dim_index_2", 0, 28},   {"glulam_class_index", 0, 6},
        {"glulam_dim_index_1", 0, 39}, {"glulam_dim_index_2", 0, 39}, {"connection_type", 1, 5},
        {"spacing_index", 0, 15},
    };
    for (const auto& r : ranges) {
        for (int v : {r.lo - 1, r.hi + 1, -32768, 32767}) {
            auto b = new_project_bytes();
            // The glulam positions are read only for glulam.
            if (std::string(r.field).starts_with("glulam_dim")) put_text(b, "member_kind", kGlulamText);
            put16(b, r.field, v);
            expect_refused(b,
                           std::string("the field ") + r.field + " holds " + std::to_string(v) + ", allowed is " +
                               std::to_string(r.lo) + ".." + std::to_string(r.hi),
                           r.field);
        }
        // The edges themselves are fine.
        for (int v : {r.lo, r.hi}) {
            auto b = new_project_bytes();
            if (std::string(r.field).starts_with("glulam_dim")) put_text(b, "member_kind", kGlulamText);
            put16(b, r.field, v);
            expect_calculated(b, std::string(r.field) + " " + std::to_string(v));
        }
    }
}

TEST_F(HardeningFiles, MemberKindAndVariableTextsThatDoNotFitAreRefused) {
    for (const char* kind : {"oak       ", "TRE_BJELKE", "tre_bjelk ", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"}) {
        auto b = new_project_bytes();
        put_text(b, "member_kind", kind);
        expect_refused(b, "the field member_kind holds \"", kind);
    }
    // Variable-length texts whose lengths carry the reserved fields past the record's end.
    const auto grow = [](std::size_t entry, int length) {
        auto b = new_project_bytes();
        const std::size_t at = kVariableTextsOffset + 2 * entry;
        b[at] = static_cast<std::uint8_t>(length & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>(length >> 8);
        return b;
    };
    for (const auto& b : {grow(0, 203), grow(100, 203), grow(50, 0xFFFF), grow(0, 0x8000)})
        expect_refused(b, "Input file not compatible with Lodrex Version  1.1.0", "variable texts");
    expect_calculated(grow(0, 202), "variable texts reaching exactly the end");
}

// NaN and infinities are refused in every number field that opening reads, and ignored where
// opening does not read them (free sections in standard mode, he when it is not entered).
TEST_F(HardeningFiles, NonFiniteNumbersAreRefusedWhereTheyAreRead) {
    const char* fields[] = {"gamma_m", "b1", "h1", "b2", "h2", "load_p", "alpha", "he_manual_value"};
    const std::pair<float, const char*> values[] = {
        {kNaN, "NaN"}, {-kNaN, "NaN"}, {kInf, "Infinity"}, {-kInf, "-Infinity"}};
    const auto standard_answer = calc(new_project_bytes());
    for (const std::string field : fields) {
        for (const auto& [v, words] : values) {
            auto b = free_input_bytes();
            put16(b, "manual_he", -1);
            put_float(b, field, v);
            expect_refused(b, "the field " + field + " holds " + words + ", which is not a number", field);
        }
        if (field == "gamma_m" || field == "load_p" || field == "alpha") continue;
        auto unread = new_project_bytes();
        put_float(unread, field, kNaN);
        const auto a = calc(unread);
        EXPECT_EQ(a.code, standard_answer.code) << field;
        EXPECT_EQ(a.out, standard_answer.out) << field;
    }
}

// The material factor divides every capacity: below 1.0 it raises them above the characteristic
// values, at or below zero it would make every design pass.
TEST_F(HardeningFiles, MaterialFactorBelowOneIsRefused) {
    const std::pair<float, const char*> values[] = {
        {0.0f, "0"}, {-0.0f, "-0"}, {-1.3f, "-1.3"}, {-kHuge, "-3.40282e+38"}, {0.3f, "0.3"}};
    for (const auto& [v, text] : values) {
        auto b = new_project_bytes();
        put_float(b, "gamma_m", v);
        expect_refused(b, std::string("the field gamma_m holds ") + text + ", allowed is >= 1.0", text);
    }
    // A huge factor is a number, but a capacity of nothing does not pass.
    for (float v : {kHuge}) {
        auto b = new_project_bytes();
        put_float(b, "gamma_m", v);
        EXPECT_EQ(expect_calculated(b, "gamma_m " + std::to_string(v)), 1) << v;
    }
}

// Sizes, the load and a hand-entered he beyond their physical bounds (0..5000 mm,
// |P| <= 100 000 kN) are refused with the field named; what lies inside
// reaches the formulas, a size next to nothing computes without passing, and an exact zero
// (either sign) stops the calculation.
TEST_F(HardeningFiles, NumbersBeyondThePhysicalBoundsAreRefusedAndTheRestComputed) {
    struct Case {
        const char* field;
        float value;
        int code;  // 2: refused; 3: not calculated (exit 2); -1: 0 or 1, whichever the design gives
    };
    const Case cases[] = {
        {"b1", -5.0f, 2},
        {"b1", -kHuge, 2},
        {"b1", -0.0f, 3},
        {"b1", kHuge, 2},
        {"h1", -5.0f, 2},
        {"h1", 0.0f, 3},
        {"h1", 5000.5f, 2},
        {"h1", kHuge, 2},
        {"b2", -5.0f, 2},
        {"b2", 3e38f, 2},
        {"h2", -0.0f, 3},
        {"h2", 1e6f, 2},
        {"b1", 1e-40f, 1},
        {"h2", 1e-40f, 1},
        {"h1", 5000.0f, -1},
        {"b2", 5000.0f, -1},
        {"load_p", kHuge, 2},
        {"load_p", -kHuge, 2},
        {"load_p", 100001.0f, 2},
        {"load_p", -100001.0f, 2},
        {"load_p", 100000.0f, 1},
        {"load_p", -100000.0f, 1},
        {"load_p", 0.0f, 0},
        {"load_p", -0.0f, 0},
        {"load_p", 1e-40f, 0},
        {"alpha", -25.0f, 1},
        {"alpha", -kHuge, -1},
        {"alpha", kHuge, -1},
        {"alpha", 0.0f, -1},
        {"alpha", 1e-40f, -1},
        {"he_manual_value", -5.0f, 2},
        {"he_manual_value", 0.0f, 1},
        {"he_manual_value", kHuge, 2},
        {"he_manual_value", 5001.0f, 2},
        {"he_manual_value", 1e-40f, 1},
    };
    for (const auto& c : cases) {
        auto b = free_input_bytes();
        if (std::string(c.field) == "he_manual_value") put16(b, "manual_he", -1);
        put_float(b, c.field, c.value);
        const std::string what = std::string(c.field) + " = " + std::to_string(c.value);
        if (c.code == 2) {
            expect_refused(b, std::string("the field ") + c.field + " holds", what);
            continue;
        }
        if (c.code == 3) {
            const auto a = calc(b);
            EXPECT_EQ(a.code, 2) << what;
            EXPECT_NE(a.out.find("Not calculated"), std::string::npos) << what << "\n" << a.out;
            continue;
        }
        const int code = expect_calculated(b, what);
        if (c.code >= 0)
            EXPECT_EQ(code, c.code) << what;
        else
            EXPECT_TRUE(code == 0 || code == 1) << what << ": " << code;
    }
    auto b = free_input_bytes();
    put_float(b, "b1", 3e38f);
    EXPECT_NE(calc(b).err.find("the field b1 holds 3e+38, allowed is 0..5000 mm."), std::string::npos) << calc(b).err;
    b = free_input_bytes();
    put_float(b, "load_p", -2e5f);
    EXPECT_NE(calc(b).err.find("the field load_p holds -200000, allowed is -100000..100000 kN."), std::string::npos)
        << calc(b).err;
}

// A negative width makes the bolt capacity negative; |P| / Rd would then pass the overloaded
// joint. Files no longer carry such a width, but the answer must still hold should a state ever
// get there: the utilisation has no value, and the answer says the check fails.
TEST_F(HardeningFiles, NegativeCapacityLeavesTheUtilisationWithoutAValue) {
    CalcRun run;
    start_design(run.state, run.table);
    auto d = decode_project_record(free_input_bytes());
    ASSERT_TRUE(d.ok());
    d.record.b1 = -5.0f;
    d.record.load_p = 500.0f;
    run.record = d.record;
    apply_project_record(run.state, d.record);
    run.outcome = recalculate_design(run.state, run.table);
    EXPECT_EQ(calc_exit_code(run), 1);
    const auto j = calc_json(run);
    EXPECT_LT(j["results"]["rd_bolts"].get<double>(), 0.0);
    EXPECT_TRUE(j["results"]["utilisation"].is_null());
    EXPECT_EQ(j["checks"]["utilisation_ok"], false);
    EXPECT_NE(calc_text(run).find("Utilisation     -  NOT OK"), std::string::npos);
}

// Option groups a window would never leave this way, and texts with bytes that Windows-1252
// does not define or that are control characters: calculated, never a crash.
TEST_F(HardeningFiles, InconsistentOptionsAndOddTextsAreCalculated) {
    const std::vector<std::pair<const char*, void (*)(Bytes&)>> cases = {
        {"every shear flag false",
         [](Bytes& b) {
             for (const char* f : {"double_shear_1", "double_shear_2", "single_shear_1", "single_shear_2"})
                 put16(b, f, 0);
         }},
        {"every shear flag true",
         [](Bytes& b) {
             for (const char* f : {"double_shear_1", "double_shear_2", "single_shear_1", "single_shear_2"})
                 put16(b, f, -1);
         }},
        {"neither bolts only nor connectors", [](Bytes& b) { put16(b, "bolts_only", 0); }},
        {"truth value 1 for connectors",
         [](Bytes& b) {
             put16(b, "with_connectors", 1);
             put16(b, "bolt_index", 0);
         }},
        {"layout alternative z", [](Bytes& b) { put_text(b, "layout_alt", "z"); }},
        {"layout alternative NUL", [](Bytes& b) { put_text(b, "layout_alt", std::string(1, '\0')); }},
        {"language neither", [](Bytes& b) { put_text(b, "language", "\x81\x00\xFF"); }},
        {"undefined and control bytes in texts",
         [](Bytes& b) {
             put_text(b, "project_name", "\x81\x8D\x8F\x90\x9D\x01\x7F\xFF");
             put_text(b, "identification", std::string(60, '\0'));
             put_text(b, "load_duration_text", std::string(15, '\xFF'));
             put_text(b, "file_version", "\x80\x80\x80\x80\x80");
         }},
    };
    for (const auto& [what, spoil] : cases) {
        auto b = new_project_bytes();
        spoil(b);
        expect_calculated(b, what);
    }
    for (int type = 1; type <= 5; ++type)
        for (int count = 0; count <= 4; ++count)
            for (const char* alt : {"a", "b", "?"}) {
                auto b = new_project_bytes();
                put16(b, "connection_type", type);
                put16(b, "bolt_count_index", count);
                put_text(b, "layout_alt", alt);
                expect_calculated(b, "type " + std::to_string(type) + " count " + std::to_string(count) + alt);
            }
}

}  // namespace
}  // namespace lodrex
