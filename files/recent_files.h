// The list of the four project files used last, kept in the user's settings under
// "Recent Files" / "RecentFile1" (newest) to "RecentFile4" (oldest). The rules live here, on a
// small settings interface, so they are tested without Qt; the window only shows the list.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lodrex {

// Text values addressed by section and key. A missing key reads as empty text.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string get_text(const std::string& section, const std::string& key) const = 0;
    virtual void set_text(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// A store that lives in memory only (tests, and a program run that must not touch the user's settings).
class MemorySettingsStore final : public SettingsStore {
  public:
    std::string get_text(const std::string& section, const std::string& key) const override;
    void set_text(const std::string& section, const std::string& key, const std::string& value) override;

  private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

inline constexpr int kRecentFilesMax = 4;
inline constexpr const char* kRecentFilesSection = "Recent Files";

// "RecentFile1" .. "RecentFile4".
std::string recent_file_key(int place);

// The menu caption of entry `place` (1-based): "1. /path/to/file.lodrex".
std::string recent_file_caption(int place, const std::string& path);
// The path back from such a caption: everything after its first three characters.
std::string path_from_recent_caption(const std::string& caption);

class RecentFiles {
  public:
    explicit RecentFiles(SettingsStore& store) : store_(store) {}

    // The stored paths, newest first, at most four. An empty value is no entry; should the store
    // hold a gap, the entries after it close up.
    std::vector<std::string> entries() const;

    // After opening: a path already in the list moves to the head, the ones above it move down one
    // place; a new path goes to the head and the fourth entry falls off. Paths compare exactly
    // (letter case counts).
    void add_opened(const std::string& path);
    // After saving as: the path goes to the head without looking for it in the list, so the same
    // path may stand twice; the fourth entry falls off.
    void add_saved(const std::string& path);
    // Entry `place` (1-based) moves to the head, the ones above it move down one place. A place
    // with no entry changes nothing.
    void move_to_head(int place);
    // Takes every entry of that path off the list (a file that is gone or cannot be used, when the
    // engineer asks for it); the entries below move up.
    void remove(const std::string& path);

  private:
    void store(const std::vector<std::string>& list);

    SettingsStore& store_;
};

}  // namespace lodrex
