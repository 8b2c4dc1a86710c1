// The project file: one fixed record of 1456 bytes, every field at a fixed offset, texts in
// Windows-1252 padded with blanks, numbers little-endian, truth values as 16-bit -1 / 0.
// The record is encoded and decoded field by field (no structure overlay: gamma_m sits on an
// odd offset), and a decoded record is checked whole before any of it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/design_enums.h"

namespace lodrex {

inline constexpr std::size_t kProjectRecordSize = 1456;
// Offsets of the reserved part, which is written as zero bytes.
inline constexpr std::size_t kRecordFieldsEnd = 228;  // first reserved byte
inline constexpr std::size_t kVariableTextsOffset = 852;  // 101 texts: int16 byte count + bytes
inline constexpr std::size_t kVariableTextsCount = 101;
inline constexpr std::size_t kFixedReservedAfterTexts = 200;  // two texts of 100 bytes

// The fields of the record, texts as UTF-8 of exactly their width in characters.
struct ProjectRecord {
    std::string file_version;  // text 5
    std::string project_name;  // text 60
    std::string identification;  // text 60
    std::string language;  // text 3
    std::int16_t load_duration_class = 0;
    std::string load_duration_text;  // text 15: the first 15 characters of the 20-character caption
    std::int16_t service_class = 0;
    float gamma_m = 0.0f;
    bool bolts_only = false;
    bool with_connectors = false;
    std::int16_t bolt_index = 0;
    std::int16_t connector_index = 0;
    std::int16_t bolt_count_index = 0;
    std::string member_kind;  // text 10
    bool standard_dims = false;
    std::int16_t sawn_class_index = 0;
    std::int16_t sawn_dim_index_1 = 0;
    std::int16_t sawn_dim_index_2 = 0;
    std::int16_t glulam_class_index = 0;
    std::int16_t glulam_dim_index_1 = 0;
    std::int16_t glulam_dim_index_2 = 0;
    float b1 = 0.0f, h1 = 0.0f, b2 = 0.0f, h2 = 0.0f;
    float load_p = 0.0f;
    float alpha = 0.0f;
    std::int16_t connection_type = 0;
    bool double_shear_1 = false;
    bool double_shear_2 = false;
    bool single_shear_1 = false;
    bool single_shear_2 = false;
    std::string layout_alt;  // text 1
    std::int16_t spacing_index = 0;
    bool manual_he = false;
    float he_manual_value = 0.0f;

    bool operator==(const ProjectRecord&) const = default;
};

// Calls v(name, field) for every field in file order; texts get their width as a third argument
// (v(name, std::string&, width)). bool fields are the 16-bit truth values. The codec, the JSON
// writer and the command line's field setter all walk the record through this one list; the
// units and bounds of its number fields are declared under the same names in
// model/design_fields.h.
template <class Record, class Visitor>
void visit_record_fields(Record& r, Visitor&& v) {
    v("file_version", r.file_version, std::size_t{5});
    v("project_name", r.project_name, std::size_t{60});
    v("identification", r.identification, std::size_t{60});
    v("language", r.language, std::size_t{3});
    v("load_duration_class", r.load_duration_class);
    v("load_duration_text", r.load_duration_text, std::size_t{15});
    v("service_class", r.service_class);
    v("gamma_m", r.gamma_m);
    v("bolts_only", r.bolts_only);
    v("with_connectors", r.with_connectors);
    v("bolt_index", r.bolt_index);
    v("connector_index", r.connector_index);
    v("bolt_count_index", r.bolt_count_index);
    v("member_kind", r.member_kind, std::size_t{10});
    v("standard_dims", r.standard_dims);
    v("sawn_class_index", r.sawn_class_index);
    v("sawn_dim_index_1", r.sawn_dim_index_1);
    v("sawn_dim_index_2", r.sawn_dim_index_2);
    v("glulam_class_index", r.glulam_class_index);
    v("glulam_dim_index_1", r.glulam_dim_index_1);
    v("glulam_dim_index_2", r.glulam_dim_index_2);
    v("b1", r.b1);
    v("h1", r.h1);
    v("b2", r.b2);
    v("h2", r.h2);
    v("load_p", r.load_p);
    v("alpha", r.alpha);
    v("connection_type", r.connection_type);
    v("double_shear_1", r.double_shear_1);
    v("double_shear_2", r.double_shear_2);
    v("single_shear_1", r.single_shear_1);
    v("single_shear_2", r.single_shear_2);
    v("layout_alt", r.layout_alt, std::size_t{1});
    v("spacing_index", r.spacing_index);
    v("manual_he", r.manual_he);
    v("he_manual_value", r.he_manual_value);
}

// Why a record was refused: the field and the value it held, in words the messages can use.
enum class RefusalReason {
    too_short,  // value: the length in bytes
    incompatible,  // the variable-length texts at 852 carry the record past its length
    out_of_range,  // value outside allowed (e.g. "0..7")
    not_finite,  // a number field holds NaN or an infinity
    unknown_member_kind,  // neither "tre_bjelke" nor "lam_bjelke"
};

struct RecordRefusal {
    RefusalReason reason;
    std::string field;  // empty for too_short and incompatible
    std::string value;
    std::string allowed;

    bool operator==(const RecordRefusal&) const = default;
};

// The message shown for a refused record, in English or Norwegian. `version` is the version text the program holds (its
// own or the last file's).
std::string refusal_message(const RecordRefusal& refusal, Language language, const std::string& version);

struct DecodedRecord {
    ProjectRecord record;  // meaningful only when refusal is empty
    std::optional<RecordRefusal> refusal;  // why the bytes cannot be used
    bool ok() const { return !refusal; }
};

// Exactly kProjectRecordSize bytes; reserved bytes zero.
std::vector<std::uint8_t> encode_project_record(const ProjectRecord& record);

// Reads the first kProjectRecordSize bytes (anything after them is ignored) and checks the
// whole record. Any non-zero truth value counts as true.
DecodedRecord decode_project_record(std::span<const std::uint8_t> bytes);

// The checks that decoding applies to the fields: every list position and class in range,
// a known member kind, finite numbers in every number field that opening reads, a material
// factor of at least 1, and the physical bounds of model/design_fields.h for the member sizes
// (only in free-input mode), the load and he (only when it is entered by hand).
std::optional<RecordRefusal> validate_project_record(const ProjectRecord& record);

// The physical bounds of one number field (sizes, load, hand-entered he), as its row in
// model/design_fields.h declares them: the refusal when `value` lies beyond them, nothing for a
// value inside or for a field without bounds.
std::optional<RecordRefusal> check_physical_bounds(const std::string& field, float value);

}  // namespace lodrex
