// Writing a command's output file: the path is taken byte for byte as given, and a failed
// write leaves whatever was there as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lodrex {

// Writes `bytes` beside the target, flushes them and renames them over it (through a symbolic
// link, onto the file it points to; an existing file keeps its mode). Returns why it failed.
std::optional<std::string> write_output_file(const std::filesystem::path& path, std::string_view bytes);

// True when `output` already exists and is the same file as `input` (also through links).
bool same_file(const std::filesystem::path& output, const std::filesystem::path& input);

}  // namespace lodrex
