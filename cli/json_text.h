// JSON written straight into a string, laid out exactly as nlohmann::json dumps it (two-space
// indentation or one line), without building a tree of values first: what makes
// `lodrex calc --json` over many files fast.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lodrex {

class JsonText {
  public:
    // indent 2: as dump(2); -1: one line without blanks, as dump().
    JsonText(std::string& out, int indent) : out_(out), indent_(indent) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    // The name of the next member of the open object.
    JsonText& key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool b);
    void value(std::int64_t n);
    void value(int n) { value(static_cast<std::int64_t>(n)); }
    void value(std::int16_t n) { value(static_cast<std::int64_t>(n)); }
    void value(std::size_t n);
    // A single-precision value with 9 significant digits, as float_json gives it; null when
    // it is not finite.
    void value(float f);
    void null();

  private:
    void open(char bracket);
    void close(char bracket);
    void before_value();
    void write_string(std::string_view text);
    void newline(std::size_t depth);

    std::string& out_;
    int indent_;
    struct Level {
        bool empty = true;
    };
    std::vector<Level> levels_;
    bool after_key_ = false;
};

// The text of one float exactly as nlohmann::json dumps float_json(f) (without the null).
void append_float_json(std::string& out, float f);

}  // namespace lodrex
