/*
 * JsonText appends JSON tokens straight into the caller's string instead of building a tree. Every
 * value, key and opening bracket first goes through before_value, which either uses up the pending
 * key flag or writes the comma and line break that separate elements of the innermost open
 * container. open pushes a Level that records whether anything was written inside it, and close
 * pops it again. Each end call needs a matching begin call, and inside an object each key is
 * followed by exactly one value.
 */
#include "cli/json_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace lodrex {
namespace {

// Whether the text can be written between quotes as it is: valid UTF-8 without quotes,
// backslashes or control characters.
bool plain_text(std::string_view s) {
    // ASCII bytes advance one at a time; any other byte is the lead byte of a multi-byte sequence,
    // whose length it decides.
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') return false;
            ++i;
            continue;
        }
        // Continuation bytes (0x80–0xBF) and the overlong leads 0xC0 and 0xC1 get n = 0 and are
        // refused; for example 0xC3 gives n = 2.
        std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        // Leads above 0xF4 would encode beyond U+10FFFF, and i + n past the end means the sequence
        // is cut off.
        if (n == 0 || c > 0xF4 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        const auto c1 = static_cast<unsigned char>(s[i + 1]);
        // These second-byte limits refuse overlong three- and four-byte forms, surrogates (0xED
        // followed by 0xA0 or more) and code points above U+10FFFF (0xF4 followed by 0x90 or
        // more).
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
            (c == 0xF4 && c1 > 0x8F))
            return false;
        i += n;
    }
    return true;
}

}  // namespace

// The double nearest to the 9 digits, printed by the same routine nlohmann's dump uses (its
// digits are not always the shortest, so no other one gives the same bytes).
void append_float_json(std::string& out, float f) {
    char buf[64];
    // Eight decimals in scientific form give 9 significant digits, enough to tell any two floats
    // apart; 0.1f prints as 1.00000001e-01, and reading that back gives the double nearest to
    // 0.100000001.
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::scientific, 8);
    double v = 0;
    std::from_chars(buf, r.ptr, v);
    out.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, v));
}

JsonText& JsonText::key(std::string_view name) {
    before_value();
    write_string(name);
    out_ += indent_ < 0 ? ":" : ": ";
    // The flag makes the next before_value skip the comma and newline, so the value stays on the
    // key's line.
    after_key_ = true;
    return *this;
}

void JsonText::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    // A top-level value needs no separator.
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) out_ += ',';
    level.empty = false;
    // With indent 2 and two open levels, each element starts on a new line after 4 spaces.
    newline(levels_.size());
}

void JsonText::newline(std::size_t depth) {
    if (indent_ < 0) return;
    out_ += '\n';
    out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

void JsonText::open(char bracket) {
    before_value();
    out_ += bracket;
    levels_.push_back({});
}

void JsonText::close(char bracket) {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    // An empty container closes on the same line, giving {} or [] as dump does.
    if (!empty) newline(levels_.size());
    out_ += bracket;
}

void JsonText::value(std::string_view text) {
    before_value();
    write_string(text);
}

void JsonText::write_string(std::string_view text) {
    if (plain_text(text)) {
        out_ += '"';
        out_ += text;
        out_ += '"';
    } else {
        // The replace handler turns invalid UTF-8 into U+FFFD instead of throwing, and
        // ensure_ascii false keeps valid non-ASCII as it is.
        out_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void JsonText::value(bool b) {
    before_value();
    out_ += b ? "true" : "false";
}

void JsonText::value(std::int64_t n) {
    before_value();
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void JsonText::value(std::size_t n) {
    before_value();
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void JsonText::value(float f) {
    before_value();
    // JSON has no NaN or infinity, so non-finite values become null.
    if (std::isfinite(f))
        append_float_json(out_, f);
    else
        out_ += "null";
}

void JsonText::null() {
    before_value();
    out_ += "null";
}

}  // namespace lodrex
