/*
 * Keeps the recent-files list in a SettingsStore as up to four numbered keys. Every change reads
 * the list through entries(), edits it as a vector and writes it back through store(). Only the
 * first four entries of the edited vector are written, so an entry pushed past the fourth place is
 * lost.
 */
#include "files/recent_files.h"

#include <algorithm>

namespace lodrex {

std::string MemorySettingsStore::get_text(const std::string& section, const std::string& key) const {
    const auto it = values_.find({section, key});
    return it == values_.end() ? std::string{} : it->second;
}

void MemorySettingsStore::set_text(const std::string& section, const std::string& key, const std::string& value) {
    values_[{section, key}] = value;
}

std::string recent_file_key(int place) { return "RecentFile" + std::to_string(place); }

std::string recent_file_caption(int place, const std::string& path) { return std::to_string(place) + ". " + path; }

std::string path_from_recent_caption(const std::string& caption) {
    // Drops a three-character prefix such as "2. ", so "2. /a/b" gives "/a/b"; a caption of three
    // characters or fewer gives empty text.
    return caption.size() > 3 ? caption.substr(3) : std::string{};
}

std::vector<std::string> RecentFiles::entries() const {
    std::vector<std::string> list;
    for (int place = 1; place <= kRecentFilesMax; ++place) {
        std::string path = store_.get_text(kRecentFilesSection, recent_file_key(place));
        if (!path.empty()) list.push_back(std::move(path));
    }
    return list;
}

void RecentFiles::add_opened(const std::string& path) {
    auto list = entries();
    // Only the first match is removed; a path that add_saved put in twice keeps its second copy.
    const auto it = std::find(list.begin(), list.end(), path);
    if (it != list.end()) list.erase(it);
    list.insert(list.begin(), path);
    store(list);
}

void RecentFiles::add_saved(const std::string& path) {
    auto list = entries();
    list.insert(list.begin(), path);
    store(list);
}

void RecentFiles::move_to_head(int place) {
    auto list = entries();
    if (place < 1 || place > static_cast<int>(list.size())) return;
    // Example: place 3 on [a, b, c, d] rotates the first three entries to give [c, a, b, d].
    std::rotate(list.begin(), list.begin() + (place - 1), list.begin() + place);
    store(list);
}

void RecentFiles::remove(const std::string& path) {
    auto list = entries();
    const auto kept = std::remove(list.begin(), list.end(), path);
    // With no match, the store is left unwritten.
    if (kept == list.end()) return;
    list.erase(kept, list.end());
    store(list);
}

// Writes the places that hold an entry; a place beyond the list is emptied only if it held one.
void RecentFiles::store(const std::vector<std::string>& list) {
    for (int place = 1; place <= kRecentFilesMax; ++place) {
        const std::string key = recent_file_key(place);
        const auto i = static_cast<std::size_t>(place - 1);
        // Places beyond the list are emptied only when they hold text, so keys that are already
        // empty are not written again.
        if (i < list.size())
            store_.set_text(kRecentFilesSection, key, list[i]);
        else if (!store_.get_text(kRecentFilesSection, key).empty())
            store_.set_text(kRecentFilesSection, key, "");
    }
}

}  // namespace lodrex
