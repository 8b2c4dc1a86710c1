/*
 * Tests the fixed-size byte record that holds a design. encode_project_record and
 * decode_project_record convert a ProjectRecord to and from bytes, fill_project_record builds a
 * record from a DesignState, and apply_project_record writes a record back into one, reading only
 * the fields its modes select. The helpers read and write single int16 and float fields at byte
 * offsets, so each test starts from the default bytes and spoils or checks one field. Refusals
 * carry a reason and the field's name, and refusal_message turns them into text in either
 * language.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include "tests/enum_names.h"
#include "files/project_record.h"
#include "files/record_state.h"
#include "model/tables.h"

namespace lodrex {
namespace {

// This matches the file tests' design(), so both sets of tests start from the same default record.
DesignState default_state() {
    DesignState s;
    apply_new_project_defaults(s);
    s.load_duration_text = fixed_width("Permanent", 20);
    s.b1 = 73, s.h1 = 198, s.b2 = 61, s.h2 = 223;
    return s;
}

std::vector<std::uint8_t> default_bytes() {
    const auto s = default_state();
    return encode_project_record(fill_project_record(s, s.project_name, s.identification));
}

// Low byte first: the bytes FF FF give 0xFF | 0xFF00 = 0xFFFF, which becomes -1 as an int16, which
// is how true is stored.
std::int16_t int16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
// Writes the low two bytes of v, low byte first, so -1 and 0xFFFF give the same bytes.
void put_int16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
// memcpy copies the four bytes as the host holds the float, and it works at any offset, aligned or
// not.
void put_float(std::vector<std::uint8_t>& b, std::size_t at, float v) { std::memcpy(&b[at], &v, 4); }
float float_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    float v;
    std::memcpy(&v, &b[at], 4);
    return v;
}

// The byte layout of the file, as other programs and older files know it.
const std::map<std::string, std::size_t> kOffsets = {
    {"file_version", 0},
    {"project_name", 5},
    {"identification", 65},
    {"language", 125},
    {"load_duration_class", 128},
    {"load_duration_text", 130},
    {"service_class", 145},
    {"gamma_m", 147},
    {"bolts_only", 151},
    {"with_connectors", 153},
    {"bolt_index", 155},
    {"connector_index", 157},
    {"bolt_count_index", 159},
    {"member_kind", 161},
    {"standard_dims", 171},
    {"sawn_class_index", 173},
    {"sawn_dim_index_1", 175},
    {"sawn_dim_index_2", 177},
    {"glulam_class_index", 179},
    {"glulam_dim_index_1", 181},
    {"glulam_dim_index_2", 183},
    {"b1", 185},
    {"h1", 189},
    {"b2", 193},
    {"h2", 197},
    {"load_p", 201},
    {"alpha", 205},
    {"connection_type", 209},
    {"double_shear_1", 211},
    {"double_shear_2", 213},
    {"single_shear_1", 215},
    {"single_shear_2", 217},
    {"layout_alt", 219},
    {"spacing_index", 220},
    {"manual_he", 222},
    {"he_manual_value", 224},
};

// Mirrors the visitor overloads of visit_record_fields: a text advances by its declared width, an
// int16 and a bool by 2 bytes each, and a float by 4, so pos ends at the end of the fields.
struct OffsetWalker {
    std::map<std::string, std::size_t> seen;
    std::size_t pos = 0;
    void operator()(const char* n, const std::string&, std::size_t w) { seen[n] = pos, pos += w; }
    void operator()(const char* n, const std::int16_t&) { seen[n] = pos, pos += 2; }
    void operator()(const char* n, const bool&) { seen[n] = pos, pos += 2; }
    void operator()(const char* n, const float&) { seen[n] = pos, pos += 4; }
};

// Any change in a field's width or order shifts the offsets after it and fails this comparison.
TEST(ProjectRecord, FieldsSitAtTheirOffsets) {
    OffsetWalker walk;
    const ProjectRecord empty;
    visit_record_fields(empty, walk);
    EXPECT_EQ(walk.seen, kOffsets);
    EXPECT_EQ(walk.pos, kRecordFieldsEnd);
}

TEST(ProjectRecord, DefaultDesignBytes) {
    const auto b = default_bytes();
    ASSERT_EQ(b.size(), kProjectRecordSize);
    // The record starts with the five characters of the version.
    EXPECT_EQ(std::string(b.begin(), b.begin() + 5), "1.1.0");
    EXPECT_EQ(std::string(b.begin() + 5, b.begin() + 65), fixed_width("Prosjekt 1", 60));
    EXPECT_EQ(std::string(b.begin() + 125, b.begin() + 128), "Nor");
    // The text set 20 wide in default_state is cut to this 15-byte field: "Permanent" is 9
    // characters plus 6 spaces.
    EXPECT_EQ(std::string(b.begin() + 130, b.begin() + 145), "Permanent      ");
    EXPECT_EQ(float_at(b, 147), 1.3f);
    // A true flag is stored as -1 and a false one as 0.
    EXPECT_EQ(int16_at(b, 151), -1);  // bolts only
    EXPECT_EQ(int16_at(b, 153), 0);  // no connectors
    EXPECT_EQ(int16_at(b, 155), 6);
    EXPECT_EQ(std::string(b.begin() + 161, b.begin() + 171), "tre_bjelke");
    EXPECT_EQ(int16_at(b, 175), 23);
    EXPECT_EQ(float_at(b, 201), 10.0f);
    EXPECT_EQ(b[219], 'b');
    // For a default design, every byte from kRecordFieldsEnd to the end of the record is zero.
    for (std::size_t i = kRecordFieldsEnd; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << "offset " << i;
}

TEST(ProjectRecord, TextsAreWindows1252CutAndPadded) {
    auto s = default_state();
    // 59 x, then æ, then 10 y makes 70 characters; æ takes two bytes in UTF-8 but one in the file,
    // and the cut counts characters, so æ is kept as the 60th.
    const std::string seventy = std::string(59, 'x') + "æ" + std::string(10, 'y');
    auto b = encode_project_record(fill_project_record(s, "æøå", seventy));
    EXPECT_EQ(b[5], 0xE6);
    EXPECT_EQ(b[6], 0xF8);
    EXPECT_EQ(b[7], 0xE5);
    EXPECT_EQ(b[8], ' ');
    EXPECT_EQ(b[65 + 59], 0xE6);  // the 60th character is kept, the ten after it are cut
    EXPECT_EQ(b[125], 'N');
    const auto back = decode_project_record(b);
    ASSERT_TRUE(back.ok());
    // Decoding keeps the padding: 3 letters plus 57 spaces make the 60-character field.
    EXPECT_EQ(back.record.project_name, "æøå" + std::string(57, ' '));
    // Exactly 60 characters survive the cut, so no padding follows.
    EXPECT_EQ(back.record.identification, std::string(59, 'x') + "æ");
}

TEST(ProjectRecord, EveryFieldRoundTrips) {
    ProjectRecord r;
    r.file_version = "1.0.7";
    r.project_name = fixed_width("Hall ø", 60);
    r.identification = fixed_width("Node 3", 60);
    r.language = "Eng";
    r.load_duration_class = 4;
    r.load_duration_text = "Short term acti";
    r.service_class = 3;
    r.gamma_m = 1.25f;
    r.bolts_only = false;
    r.with_connectors = true;
    r.bolt_index = 5;
    r.connector_index = 4;
    r.bolt_count_index = 3;
    r.member_kind = "lam_bjelke";
    r.standard_dims = false;
    r.sawn_class_index = 4;
    r.sawn_dim_index_1 = 28;
    // Out of range on purpose; the value still round-trips because it is not checked in this mode.
    r.sawn_dim_index_2 = -3;  // not read in free-input mode
    r.glulam_class_index = 6;
    r.glulam_dim_index_1 = 39;
    r.glulam_dim_index_2 = 0;
    // 1e-3 checks that a very small float keeps its exact bits.
    r.b1 = 115.5f, r.h1 = 405.25f, r.b2 = 90, r.h2 = 1e-3f;
    r.load_p = -25.5f;
    r.alpha = 33.3f;
    r.connection_type = 5;
    r.double_shear_1 = true, r.single_shear_1 = false;
    r.double_shear_2 = false, r.single_shear_2 = true;
    r.layout_alt = "a";
    r.spacing_index = 15;
    r.manual_he = true;
    r.he_manual_value = 123.4f;
    const auto bytes = encode_project_record(r);
    const auto back = decode_project_record(bytes);
    ASSERT_TRUE(back.ok()) << refusal_message(*back.refusal, Language::eng, "1.1.0");
    EXPECT_EQ(back.record, r);
    // Encoding the decoded record again gives the same bytes, so nothing is lost or normalised in
    // either direction.
    EXPECT_EQ(encode_project_record(back.record), bytes);
}

TEST(ProjectRecord, AnyNonZeroTruthValueIsTrueAndBytesAfterTheRecordAreIgnored) {
    auto b = default_bytes();
    // Another program may store true as 1; decoding treats any value other than 0 as true, as the
    // 7 in standard_dims shows too.
    put_int16(b, 153, 1);  // with_connectors = 1, not -1
    put_int16(b, 151, 0);
    put_int16(b, 171, 7);  // standard_dims
    // The 100 extra 0xEE bytes come after the record and are not read.
    b.resize(kProjectRecordSize + 100, 0xEE);
    const auto d = decode_project_record(b);
    ASSERT_TRUE(d.ok());
    EXPECT_TRUE(d.record.with_connectors);
    EXPECT_TRUE(d.record.standard_dims);
    DesignState s = default_state();
    apply_project_record(s, d.record);
    EXPECT_TRUE(s.with_connectors);
}

// ---------------------------------------------------------------------------------------------
// Applying

TEST(ApplyRecord, ModesDecideWhichStoredValuesAreRead) {
    auto s = default_state();
    s.he_manual_value = 55;
    ProjectRecord r = fill_project_record(s, s.project_name, s.identification);
    r.standard_dims = true;
    r.sawn_dim_index_1 = 3;
    // Standard mode takes the sizes from the section positions, so 999 is not applied.
    r.b1 = 999, r.h1 = 999;  // ignored: the positions decide
    r.manual_he = false;
    r.he_manual_value = 77;  // ignored: he is not entered by hand
    r.connector_index = 0;
    r.load_duration_text = "Kortidslast    ";
    apply_project_record(s, r);
    EXPECT_EQ(s.sawn_dim_index_1, 3);
    EXPECT_EQ(s.b1, 73);
    EXPECT_EQ(s.h1, 198);
    // With manual_he false the stored 77 is skipped and the 55 already in s stays.
    EXPECT_EQ(s.he_manual_value, 55);
    EXPECT_EQ(s.connector_index, 0);
    // The file's caption is not read: a saved record names the class in the design's language.
    EXPECT_EQ(fill_project_record(s, "", "").load_duration_text, "Permanent      ");

    r.standard_dims = false;
    r.sawn_dim_index_1 = 9;  // ignored in free-input mode
    r.b1 = 100, r.h1 = 250;
    r.manual_he = true;
    r.he_manual_value = 77;
    r.with_connectors = false;
    // bolts_only is not taken from the file; it is written back from with_connectors, which the
    // check below shows.
    r.bolts_only = false;  // inconsistent in the file; the connector choice decides
    apply_project_record(s, r);
    EXPECT_EQ(s.sawn_dim_index_1, 3);
    EXPECT_EQ(s.b1, 100);
    EXPECT_EQ(s.h1, 250);
    EXPECT_EQ(s.he_manual_value, 77);
    EXPECT_FALSE(s.with_connectors);
    EXPECT_TRUE(fill_project_record(s, "", "").bolts_only);
}

// ---------------------------------------------------------------------------------------------
// Refused records

struct RefusedCase {
    const char* name;
    // Changes the default bytes in place to break one field or the record's length.
    void (*spoil)(std::vector<std::uint8_t>&);
    RefusalReason reason;
    const char* field;
};

// Each entry spoils one thing and names the reason and field expected; length and variable-text
// problems name no field.
const RefusedCase kRefused[] = {
    {"truncated", [](auto& b) { b.resize(1455); }, RefusalReason::too_short, ""},
    {"empty", [](auto& b) { b.clear(); }, RefusalReason::too_short, ""},
    {"load duration 0", [](auto& b) { put_int16(b, 128, 0); }, RefusalReason::out_of_range, "load_duration_class"},
    {"load duration 6", [](auto& b) { put_int16(b, 128, 6); }, RefusalReason::out_of_range, "load_duration_class"},
    {"service class 0", [](auto& b) { put_int16(b, 145, 0); }, RefusalReason::out_of_range, "service_class"},
    {"service class 4", [](auto& b) { put_int16(b, 145, 4); }, RefusalReason::out_of_range, "service_class"},
    {"bolt 8", [](auto& b) { put_int16(b, 155, 8); }, RefusalReason::out_of_range, "bolt_index"},
    {"bolt -1", [](auto& b) { put_int16(b, 155, -1); }, RefusalReason::out_of_range, "bolt_index"},
    {"connector 5", [](auto& b) { put_int16(b, 157, 5); }, RefusalReason::out_of_range, "connector_index"},
    {"count 5", [](auto& b) { put_int16(b, 159, 5); }, RefusalReason::out_of_range, "bolt_count_index"},
    {"sawn class 5", [](auto& b) { put_int16(b, 173, 5); }, RefusalReason::out_of_range, "sawn_class_index"},
    {"glulam class 7", [](auto& b) { put_int16(b, 179, 7); }, RefusalReason::out_of_range, "glulam_class_index"},
    {"sawn section 29", [](auto& b) { put_int16(b, 175, 29); }, RefusalReason::out_of_range, "sawn_dim_index_1"},
    {"sawn section -1", [](auto& b) { put_int16(b, 177, -1); }, RefusalReason::out_of_range, "sawn_dim_index_2"},
    {"glulam section 40",
     [](auto& b) {
         // The kind is switched to glulam first so the glulam position is read; with the sawn
         // default the same 40 would be ignored.
         std::memcpy(&b[161], "lam_bjelke", 10);
         put_int16(b, 183, 40);
     },
     RefusalReason::out_of_range, "glulam_dim_index_2"},
    {"connection type 0", [](auto& b) { put_int16(b, 209, 0); }, RefusalReason::out_of_range, "connection_type"},
    {"connection type 6", [](auto& b) { put_int16(b, 209, 6); }, RefusalReason::out_of_range, "connection_type"},
    {"spacing 16", [](auto& b) { put_int16(b, 220, 16); }, RefusalReason::out_of_range, "spacing_index"},
    {"member kind", [](auto& b) { std::memcpy(&b[161], "tre_bjelk ", 10); }, RefusalReason::unknown_member_kind,
     "member_kind"},
    {"gamma NaN", [](auto& b) { put_float(b, 147, std::nanf("")); }, RefusalReason::not_finite, "gamma_m"},
    {"load Inf", [](auto& b) { put_float(b, 201, INFINITY); }, RefusalReason::not_finite, "load_p"},
    {"alpha -Inf", [](auto& b) { put_float(b, 205, -INFINITY); }, RefusalReason::not_finite, "alpha"},
    {"free h2 NaN",
     [](auto& b) {
         // Free input is switched on first so the stored sizes are read and the NaN h2 counts.
         put_int16(b, 171, 0);
         put_float(b, 197, std::nanf(""));
     },
     RefusalReason::not_finite, "h2"},
    {"hand he Inf",
     [](auto& b) {
         // A hand-entered he (true, stored as -1) makes he_manual_value read, so its Inf is
         // refused.
         put_int16(b, 222, -1);
         put_float(b, 224, INFINITY);
     },
     RefusalReason::not_finite, "he_manual_value"},
    {"variable texts grow the record", [](auto& b) { put_int16(b, kVariableTextsOffset, 203); },
     RefusalReason::incompatible, ""},
    {"variable text count runs off the end", [](auto& b) { put_int16(b, kVariableTextsOffset + 2, 0xFFFF); },
     RefusalReason::incompatible, ""},
};

// Every entry must fail decoding with its own reason and field name, not just fail.
TEST(RefusedRecord, EachSpoiledFieldIsNamed) {
    for (const auto& c : kRefused) {
        auto b = default_bytes();
        c.spoil(b);
        const auto d = decode_project_record(b);
        ASSERT_FALSE(d.ok()) << c.name;
        EXPECT_EQ(d.refusal->reason, c.reason) << c.name;
        EXPECT_EQ(d.refusal->field, c.field) << c.name;
    }
}

TEST(RefusedRecord, ValuesJustInsideTheirRangesAndUnreadFieldsPass) {
    // Boundary values such as 5, 7 and 28 sit at the top of their ranges, and the other entries
    // change fields that the current modes do not read; 202 at the variable-texts offset passes
    // where 203 is refused.
    const std::vector<void (*)(std::vector<std::uint8_t>&)> fine = {
        [](auto& b) { put_int16(b, 128, 5); },
        [](auto& b) { put_int16(b, 155, 7); },
        [](auto& b) { put_int16(b, 175, 28); },
        [](auto& b) { put_int16(b, 181, 999); },  // glulam position, but the kind is sawn
        [](auto& b) { put_float(b, 185, std::nanf("")); },  // b1, not read in standard mode
        [](auto& b) { put_float(b, 224, INFINITY); },  // he, not read without manual he
        [](auto& b) { put_int16(b, kVariableTextsOffset, 202); },  // grows exactly to the end
        [](auto& b) { b[300] = 0x55; },  // reserved content
    };
    for (std::size_t i = 0; i < fine.size(); ++i) {
        auto b = default_bytes();
        fine[i](b);
        EXPECT_TRUE(decode_project_record(b).ok()) << i;
    }
}

TEST(RefusedRecord, MessagesNameTheFieldInBothLanguages) {
    const RecordRefusal bolt{RefusalReason::out_of_range, "bolt_index", "8", "0..7"};
    EXPECT_EQ(refusal_message(bolt, Language::eng, "1.1.0"),
              "The project file cannot be opened: the field bolt_index holds 8, allowed is 0..7.");
    EXPECT_EQ(refusal_message(bolt, Language::nor, "1.1.0"),
              "Prosjektfilen kan ikke åpnes: feltet bolt_index har verdien 8, tillatt er 0..7.");
    const RecordRefusal grown{RefusalReason::incompatible, "", "", ""};
    // The incompatible message is the same English text even for Norwegian, with two spaces before
    // the version.
    EXPECT_EQ(refusal_message(grown, Language::nor, "1.0.2"), "Input file not compatible with Lodrex Version  1.0.2");
    auto b = default_bytes();
    put_float(b, 147, std::nanf(""));
    const auto d = decode_project_record(b);
    // A NaN value is shown as "NaN" in the message.
    EXPECT_NE(refusal_message(*d.refusal, Language::eng, "1.1.0").find("gamma_m holds NaN"), std::string::npos);
}

}  // namespace
}  // namespace lodrex
