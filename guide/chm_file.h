// Reading a compiled HTML help file (CHM) through chmlib: its stored files by path, its table of
// contents and its index. No Qt here; the help viewer builds its windows on top of it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct chmFile;

namespace lodrex {

// One entry of a table of contents or an index: its title, the page it opens (a path inside the
// help file, possibly with a #fragment; empty for a book without a page) and its sub-entries.
struct ChmTopic {
    std::string name;
    std::string local;
    std::vector<ChmTopic> children;
};

// What the help file says about itself (its #SYSTEM record).
struct ChmSystemInfo {
    std::string title;
    std::string contents_file;  // the .hhc
    std::string index_file;  // the .hhk
    std::string default_topic;  // the page shown first
};

class ChmFile {
  public:
    // nullptr when the file is missing or not a help file.
    static std::unique_ptr<ChmFile> open(const std::string& path);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // A stored file by its path inside the help ("en/index.html" or "/en/index.html"; case is
    // ignored; a #fragment or ?query is dropped); nullopt when there is none.
    std::optional<std::string> read(std::string_view path) const;
    bool contains(std::string_view path) const;
    // Every stored file of the content (no folders, no internal records), each with a leading "/".
    std::vector<std::string> files() const;

    const ChmSystemInfo& info() const { return info_; }
    // The table of contents and the index as trees; empty when the help has none.
    std::vector<ChmTopic> contents() const;
    std::vector<ChmTopic> index() const;

  private:
    explicit ChmFile(::chmFile* handle);
    std::vector<ChmTopic> sitemap(const std::string& file) const;

    ::chmFile* handle_;
    ChmSystemInfo info_;
};

// Parses the HTML sitemap of a .hhc or .hhk: nested <UL> lists of <OBJECT type="text/sitemap">
// entries with "Name" and "Local" parameters. Entities are decoded; a text that is not UTF-8 is
// read as Windows-1252 (as help compilers write it) and returned as UTF-8.
std::vector<ChmTopic> parse_sitemap(std::string_view html);

// The path as chmlib wants it: a leading "/", no "./" or "dir/../" parts, no #fragment or ?query.
std::string chm_object_path(std::string_view path);

}  // namespace lodrex
