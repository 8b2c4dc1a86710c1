/*
 * Turns a ProjectRecord into the fixed 1456-byte file image and back. Writer and Reader are the
 * two visitors handed to visit_record_fields, and each keeps a running offset that the field list
 * advances in file order. Decoding first checks the length and the variable-length text area, then
 * reads the fields, then validates them.
 */
#include "files/project_record.h"

#include <bit>
#include <cstring>

#include "files/cp1252.h"

namespace lodrex {
namespace {

class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    // The text is converted to Windows-1252, then cut or blank-padded to exactly width bytes. This
    // keeps the next field's offset independent of the text's length.
    void operator()(const char*, const std::string& text, std::size_t width) {
        std::string bytes = utf8_to_cp1252(text);
        bytes.resize(width, ' ');
        for (char c : bytes) out_[pos_++] = static_cast<std::uint8_t>(c);
    }
    void operator()(const char*, std::int16_t value) { put16(static_cast<std::uint16_t>(value)); }
    // True is stored as 0xFFFF, the format's 16-bit -1; the Reader takes any non-zero value as
    // true.
    void operator()(const char*, bool value) { put16(value ? 0xFFFF : 0); }
    // Floats are stored as their IEEE bit pattern, lowest byte first.
    void operator()(const char*, float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int k = 0; k < 4; ++k) out_[pos_++] = static_cast<std::uint8_t>(bits >> (8 * k));
    }
    std::size_t pos() const { return pos_; }

  private:
    void put16(std::uint16_t v) {
        out_[pos_++] = static_cast<std::uint8_t>(v & 0xFF);
        out_[pos_++] = static_cast<std::uint8_t>(v >> 8);
    }
    std::vector<std::uint8_t>& out_;
    std::size_t pos_ = 0;
};

// Reads at the same offsets as Writer, with no bounds checks of its own. decode_project_record
// runs it only on a span of exactly 1456 bytes, and the field list ends at byte 228.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    void operator()(const char*, std::string& text, std::size_t width) {
        text = cp1252_to_utf8(std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), width));
        pos_ += width;
    }
    void operator()(const char*, std::int16_t& value) { value = static_cast<std::int16_t>(get16()); }
    void operator()(const char*, bool& value) { value = get16() != 0; }
    void operator()(const char*, float& value) {
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(in_[pos_++]) << (8 * k);
        value = std::bit_cast<float>(bits);
    }
    std::size_t pos() const { return pos_; }

  private:
    std::uint16_t get16() {
        const auto v = static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

// The variable-length texts: each is a 16-bit byte count and that many bytes; every reserved
// field after them moves along by their lengths, and all of it must stay inside the record.
bool variable_texts_fit(std::span<const std::uint8_t> record) {
    std::size_t pos = kVariableTextsOffset;
    for (std::size_t k = 0; k < kVariableTextsCount; ++k) {
        // A count field that would start past the record stops the walk. A large count pushes pos
        // beyond the end, so the next pass or the final test fails.
        if (pos + 2 > kProjectRecordSize) return false;
        const std::size_t count = record[pos] | (record[pos + 1] << 8);
        pos += 2 + count;
    }
    // With every count zero, as encode writes them, the texts end at 852 + 101 * 2 = 1054 and the
    // 200 reserved bytes end at 1254, inside 1456.
    return pos + kFixedReservedAfterTexts <= kProjectRecordSize;
}

}  // namespace

std::vector<std::uint8_t> encode_project_record(const ProjectRecord& record) {
    // Zero-filled, so everything after the fields from byte 228 on, including the 101 text counts,
    // stays zero.
    std::vector<std::uint8_t> out(kProjectRecordSize, 0);
    Writer w(out);
    visit_record_fields(record, w);
    return out;
}

DecodedRecord decode_project_record(std::span<const std::uint8_t> bytes) {
    DecodedRecord result;
    if (bytes.size() < kProjectRecordSize) {
        result.refusal = RecordRefusal{RefusalReason::too_short, "", std::to_string(bytes.size()),
                                       std::to_string(kProjectRecordSize)};
        return result;
    }
    // Bytes past the record size are dropped here.
    const auto record = bytes.first(kProjectRecordSize);
    if (!variable_texts_fit(record)) {
        result.refusal = RecordRefusal{RefusalReason::incompatible, "", "", ""};
        return result;
    }
    // The fields are decoded even when validation then refuses them, so callers must check refusal
    // before using record.
    Reader r(record);
    visit_record_fields(result.record, r);
    result.refusal = validate_project_record(result.record);
    return result;
}

}  // namespace lodrex
