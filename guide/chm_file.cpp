/*
 * Reads a compiled HTML Help archive through chm_lib. Opening the archive parses the /#SYSTEM
 * record for the contents file, index file, default topic and title; when the record does not name
 * them, the first .hhc and .hhk files found stand in. read() and contains() normalise a link-style
 * path into an object path before resolving it. sitemap() parses a contents or index file into a
 * tree of topics, taking the bytes as UTF-8 when they validate and as cp1252 otherwise, and
 * decoding entities in attribute values.
 */
#include "guide/chm_file.h"

#include <chm_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "files/cp1252.h"

namespace lodrex {
namespace {

// std::tolower is given the byte as unsigned char, because a negative char is not a valid argument
// to it.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ends_with_ci(std::string_view s, std::string_view tail) {
    // Compares only the tail, without regard to case: "Help.HHC" ends with ".hhc".
    return s.size() >= tail.size() && lower(s.substr(s.size() - tail.size())) == lower(tail);
}

// --- #SYSTEM: a version word, then records of a 16-bit code, a 16-bit length and the data. -------

std::uint16_t word_at(const std::string& s, std::size_t i) {
    // Little-endian: bytes 0x34 0x12 give 0x1234. The caller guarantees that i + 1 is inside the
    // string.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[i]) | static_cast<unsigned char>(s[i + 1]) << 8);
}

ChmSystemInfo parse_system(const std::string& record) {
    ChmSystemInfo info;
    // Records begin after the four bytes at offset 0.
    std::size_t i = 4;
    while (i + 4 <= record.size()) {
        const std::uint16_t code = word_at(record, i), length = word_at(record, i + 2);
        i += 4;
        // A record whose length runs past the end stops the parse; fields read before it are kept.
        if (i + length > record.size()) break;
        std::string value = record.substr(i, length);
        // The value is cut at its first NUL; if there is none, find returns npos and the whole
        // value stays.
        value = value.substr(0, value.find('\0'));
        // Codes other than 0 to 3 are skipped. A code that appears twice keeps its later value.
        switch (code) {
            case 0: info.contents_file = value; break;
            case 1: info.index_file = value; break;
            case 2: info.default_topic = value; break;
            case 3: info.title = value; break;
            default: break;
        }
        i += length;
    }
    return info;
}

// --- Sitemap HTML ------------------------------------------------------------------------------------

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Counts the continuation bytes from the lead byte: 110xxxxx gives 1, 1110xxxx gives 2,
        // 11110xxx gives 3. A stray continuation byte or 11111xxx gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the input fails. For example, 0xC3 0xA9 at i = 0 needs
        // index 1 < 2 and passes.
        if (extra < 0 || i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Encodes one code point in 1 to 4 bytes. For example, U+00F8 gives 0xC3 (0xC0 | 3) and then 0xB8
// (0x80 | 0x38).
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct NamedEntity {
    const char* name;
    char32_t code_point;
};
// Names are matched with case, so "aelig" and "AElig" give different letters; any other name is
// left as text.
constexpr NamedEntity kEntities[] = {
    {"amp", U'&'},    {"lt", U'<'},    {"gt", U'>'},     {"quot", U'"'},  {"apos", U'\''},
    {"nbsp", 0xA0},   {"aelig", U'æ'}, {"oslash", U'ø'}, {"aring", U'å'}, {"AElig", U'Æ'},
    {"Oslash", U'Ø'}, {"Aring", U'Å'}, {"copy", U'©'},   {"deg", U'°'},   {"ndash", U'–'},
};

std::string decode_entities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t semi = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
        // An '&' with no ';' within ten characters is copied as a plain character.
        if (semi == std::string_view::npos || semi - i > 10) {
            out += s[i];
            continue;
        }
        const std::string_view name = s.substr(i + 1, semi - i - 1);
        char32_t cp = 0;
        if (!name.empty() && name[0] == '#') {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            for (char c : name.substr(hex ? 2 : 1)) {
                const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                  : hex && std::isxdigit(static_cast<unsigned char>(c))
                                      ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                      : -1;
                // Stopping once the value exceeds the Unicode range keeps long digit runs from
                // growing without bound. A bad digit, an empty "&#;" or "&#0;" leaves cp at 0.
                if (digit < 0 || cp > 0x10FFFF) {
                    cp = 0;
                    break;
                }
                cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            }
        } else {
            for (const NamedEntity& e : kEntities)
                if (name == e.name) cp = e.code_point;
        }
        // For an unknown or invalid entity only the '&' is copied here; the following characters
        // are copied one by one on later turns, so the text comes out unchanged.
        if (cp == 0 || cp > 0x10FFFF) {
            out += s[i];
            continue;
        }
        append_utf8(out, cp);
        // The loop's ++i then steps past the ';'. For example, "&#x41;" appends "A".
        i = semi;
    }
    return out;
}

// The attributes of one tag, names in lower case.
std::vector<std::pair<std::string, std::string>> attributes(std::string_view tag) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;  // the tag name
    // Each turn reads one name, optionally followed by '=' and a value; slashes between attributes
    // are skipped like whitespace.
    while (i < tag.size()) {
        while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '/')) ++i;
        const std::size_t name_start = i;
        while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string name = lower(tag.substr(name_start, i - name_start));
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                // An unclosed quote runs the value to the end of the tag; i then passes tag.size()
                // and the loop ends.
                const std::size_t end = std::min(tag.find(quote, i), tag.size());
                value = tag.substr(i, end - i);
                i = end + 1;
            } else {
                const std::size_t start = i;
                while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
                value = tag.substr(start, i - start);
            }
        }
        // An attribute without '=' gets an empty value, and an empty name, such as one left by a
        // trailing '/', is dropped.
        if (!name.empty()) out.emplace_back(std::move(name), decode_entities(value));
    }
    return out;
}

// Returns the first attribute with that name, or an empty string when there is none. The name must
// be given in lower case, because attributes() lowers the names it reads.
std::string attribute(std::string_view tag, std::string_view name) {
    for (auto& [n, v] : attributes(tag))
        if (n == name) return v;
    return {};
}

int enumerate_file(chmFile*, chmUnitInfo* unit, void* context) {
    const std::string_view path = unit->path;
    // Content files only: no folders and none of the compiler's own records ("/#...", "/$...").
    if (!path.empty() && path.back() != '/' && path.size() > 1 && path[1] != '#' && path[1] != '$')
        static_cast<std::vector<std::string>*>(context)->emplace_back(path);
    // Every unit is visited; the filter above only decides what is collected.
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

std::string chm_object_path(std::string_view path) {
    // A '#' that starts a name belongs to it (the compiler's "/#SYSTEM"); elsewhere it starts a fragment.
    std::size_t cut = path.find('?');
    // "/help/p.htm#top?x=1" is cut at the '#' to "/help/p.htm", while the '#' of "/#SYSTEM"
    // follows a '/' and is kept.
    for (std::size_t i = 1; i < path.size() && i < cut; ++i)
        if (path[i] == '#' && path[i - 1] != '/') cut = i;
    path = path.substr(0, cut);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Splits on '/', drops empty and "." parts, and lets ".." remove the previous part, ignoring
    // it at the root. For example, "a/./b/../c.htm" becomes "/a/c.htm".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& p : parts) (out += '/') += p;
    // A path that reduces to nothing becomes the root "/".
    return out.empty() ? "/" : out;
}

std::vector<ChmTopic> parse_sitemap(std::string_view raw) {
    // Input that is not valid UTF-8 is taken as cp1252 and converted, so topic names always come
    // out as UTF-8.
    const std::string html = valid_utf8(raw) ? std::string(raw) : cp1252_to_utf8(raw);
    std::vector<ChmTopic> root;
    std::vector<std::vector<ChmTopic>*> lists;  // the list each open <UL> adds to
    std::optional<ChmTopic> entry;  // inside an <OBJECT type="text/sitemap">
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string::npos) {
        // Comments are skipped whole; an unterminated comment ends the parse.
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", i);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        const std::size_t end = html.find('>', i);
        // A tag with no closing '>' ends the parse; the topics gathered so far are returned.
        if (end == std::string::npos) break;
        const std::string_view tag = std::string_view(html).substr(i + 1, end - i - 1);
        i = end + 1;
        // The search for the end of the name starts at 1, so the slash of "/ul" stays part of the
        // name.
        const std::string name = lower(tag.substr(0, tag.find_first_of(" \t\r\n/", 1)));
        // A nested list hangs under the last topic of the enclosing list; the first list adds to
        // the root.
        if (name == "ul") {
            if (lists.empty())
                lists.push_back(&root);
            else if (!lists.back()->empty())
                lists.push_back(&lists.back()->back().children);
            else
                lists.push_back(lists.back());  // a list without an entry before it: same level
        } else if (name == "/ul") {
            // Surplus closing tags are ignored, and later topics then go to the root.
            if (!lists.empty()) lists.pop_back();
        } else if (name == "object") {
            // Only sitemap objects open an entry; params of any other object are ignored, because
            // entry stays empty.
            if (lower(attribute(tag, "type")) == "text/sitemap") entry.emplace();
        } else if (name == "param" && entry) {
            const std::string key = lower(attribute(tag, "name"));
            // A topic may carry several Name/Local pairs; the first one is the one shown.
            if (key == "name" && entry->name.empty()) entry->name = attribute(tag, "value");
            if (key == "local" && entry->local.empty()) entry->local = attribute(tag, "value");
        } else if (name == "/object" && entry) {
            (lists.empty() ? root : *lists.back()).push_back(std::move(*entry));
            entry.reset();
        }
    }
    return root;
}

std::unique_ptr<ChmFile> ChmFile::open(const std::string& path) {
    ::chmFile* h = chm_open(path.c_str());
    // A file that chm_lib cannot open gives nullptr instead of an object.
    if (!h) return nullptr;
    return std::unique_ptr<ChmFile>(new ChmFile(h));
}

ChmFile::ChmFile(::chmFile* handle) : handle_(handle) {
    // When there is no /#SYSTEM record, every field of info_ stays empty until the scan below.
    if (auto system = read("/#SYSTEM")) info_ = parse_system(*system);
    // Without a #SYSTEM record the first sitemap files of their kind stand in.
    for (const std::string& f : files()) {
        if (info_.contents_file.empty() && ends_with_ci(f, ".hhc")) info_.contents_file = f;
        if (info_.index_file.empty() && ends_with_ci(f, ".hhk")) info_.index_file = f;
    }
}

// The object owns the handle it was built with and closes it exactly once, here.
ChmFile::~ChmFile() { chm_close(handle_); }

// Returns std::nullopt when the path does not resolve or nothing could be retrieved. An object of
// length zero returns an empty string without a retrieve call.
std::optional<std::string> ChmFile::read(std::string_view path) const {
    const std::string object = chm_object_path(path);
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, object.c_str(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    std::string data(static_cast<std::size_t>(unit.length), '\0');
    if (unit.length == 0) return data;
    const LONGINT64 got = chm_retrieve_object(handle_, &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
                                              unit.length);
    if (got <= 0) return std::nullopt;
    // Shrinks the buffer to the number of bytes actually retrieved.
    data.resize(static_cast<std::size_t>(got));
    return data;
}

// Only resolves the object, so it reads no data.
bool ChmFile::contains(std::string_view path) const {
    const std::string object = chm_object_path(path);
    chmUnitInfo unit{};
    return chm_resolve_object(handle_, object.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

// Lists the normal files, without folders or the archive's "/#" and "/$" records.
std::vector<std::string> ChmFile::files() const {
    std::vector<std::string> out;
    chm_enumerate(handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, enumerate_file, &out);
    return out;
}

std::vector<ChmTopic> ChmFile::sitemap(const std::string& file) const {
    // An empty name, such as a contents file that was never found, gives an empty tree, and so
    // does a file that cannot be read.
    if (file.empty()) return {};
    const auto html = read(file);
    return html ? parse_sitemap(*html) : std::vector<ChmTopic>{};
}

std::vector<ChmTopic> ChmFile::contents() const { return sitemap(info_.contents_file); }
std::vector<ChmTopic> ChmFile::index() const { return sitemap(info_.index_file); }

}  // namespace lodrex
