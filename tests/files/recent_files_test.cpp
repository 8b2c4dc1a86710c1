/*
 * Checks how RecentFiles orders the recent-file list and writes it to a settings store, and how
 * menu captions carry a place number. Each table case seeds the "Recent Files" keys, builds a
 * RecentFiles on that store, applies one change, then reads every key back. Saves always go to the
 * front, even when the path is already listed. Opens and reopens move an existing entry up
 * instead.
 */
#include "files/recent_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lodrex {
namespace {

using List = std::vector<std::string>;

// What the four keys hold, "" for a missing one.
List stored(const SettingsStore& store) {
    // Reads places 1 through kRecentFilesMax, so a missing key still fills its slot and the result
    // always has that many items.
    List keys;
    for (int place = 1; place <= kRecentFilesMax; ++place)
        keys.push_back(store.get_text("Recent Files", "RecentFile" + std::to_string(place)));
    return keys;
}

// Writes list[i] under RecentFile(i+1), so places are 1-based and an "" item is stored as an empty
// value rather than skipped.
void fill(SettingsStore& store, const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        store.set_text("Recent Files", "RecentFile" + std::to_string(i + 1), list[i]);
}

// before seeds the store, change is applied to a RecentFiles built on it, and keys_after is what
// each key must hold afterwards.
struct Case {
    const char* what;
    List before;
    std::function<void(RecentFiles&)> change;
    List keys_after;  // RecentFile1..4
};

TEST(RecentFiles, OrderingRules) {
    const auto opened = [](const char* p) { return [p](RecentFiles& r) { r.add_opened(p); }; };
    const auto saved = [](const char* p) { return [p](RecentFiles& r) { r.add_saved(p); }; };
    // move_to_head takes a 1-based place, as the "reopened" cases show: reopen(3) on a,b,c,d gives
    // c,a,b,d.
    const auto reopen = [](int k) { return [k](RecentFiles& r) { r.move_to_head(k); }; };
    const Case cases[] = {
        {"first save into an empty store", {}, saved("/p/a.lodrex"), {"/p/a.lodrex", "", "", ""}},
        {"first open into an empty store", {}, opened("/p/a.lodrex"), {"/p/a.lodrex", "", "", ""}},
        {"saved: the fourth falls off", {"a", "b", "c", "d"}, saved("e"), {"e", "a", "b", "c"}},
        {"saved: a listed path stands twice", {"a", "b"}, saved("a"), {"a", "a", "b", ""}},
        {"saved: even when it is the fourth", {"a", "b", "c", "d"}, saved("d"), {"d", "a", "b", "c"}},
        {"opened: new path, the fourth falls off", {"a", "b", "c", "d"}, opened("e"), {"e", "a", "b", "c"}},
        {"opened: the first stays first", {"a", "b", "c", "d"}, opened("a"), {"a", "b", "c", "d"}},
        {"opened: the third moves up, the fourth stays", {"a", "b", "c", "d"}, opened("c"), {"c", "a", "b", "d"}},
        {"opened: the fourth moves up", {"a", "b", "c", "d"}, opened("d"), {"d", "a", "b", "c"}},
        {"opened: a short list grows", {"a", "b"}, opened("c"), {"c", "a", "b", ""}},
        {"opened: letter case counts", {"/p/A.lodrex"}, opened("/p/a.lodrex"), {"/p/a.lodrex", "/p/A.lodrex", "", ""}},
        {"opened: a doubled path moves its first copy", {"b", "a", "a"}, opened("a"), {"a", "b", "a", ""}},
        {"reopened third entry", {"a", "b", "c", "d"}, reopen(3), {"c", "a", "b", "d"}},
        {"reopened first entry", {"a", "b", "c", "d"}, reopen(1), {"a", "b", "c", "d"}},
        {"reopened fourth entry", {"a", "b", "c", "d"}, reopen(4), {"d", "a", "b", "c"}},
        {"reopened place without an entry", {"a", "b"}, reopen(3), {"a", "b", "", ""}},
        {"a gap in the store closes up", {"a", "", "c"}, opened("x"), {"x", "a", "c", ""}},
    };
    // A fresh MemorySettingsStore per case keeps one case's keys from leaking into the next.
    for (const Case& c : cases) {
        MemorySettingsStore store;
        fill(store, c.before);
        RecentFiles recent(store);
        c.change(recent);
        // Compares the stored keys, not entries(), so trailing "" values and the closing of gaps
        // are checked too.
        EXPECT_EQ(stored(store), c.keys_after) << c.what;
    }
}

// Five saves into room for four: /1 drops off and the rest come back newest first.
TEST(RecentFiles, FiveSavesKeepTheLastFourNewestFirst) {
    MemorySettingsStore store;
    RecentFiles recent(store);
    for (const char* p : {"/1.lodrex", "/2.lodrex", "/3.lodrex", "/4.lodrex", "/5.lodrex"}) recent.add_saved(p);
    EXPECT_EQ(recent.entries(), (List{"/5.lodrex", "/4.lodrex", "/3.lodrex", "/2.lodrex"}));
}

// Missing keys and empty values both give an empty entries().
TEST(RecentFiles, EmptyValuesAreNoEntries) {
    MemorySettingsStore store;
    EXPECT_TRUE(RecentFiles(store).entries().empty());
    fill(store, {"", "", "", ""});
    EXPECT_TRUE(RecentFiles(store).entries().empty());
}

TEST(RecentFiles, MenuCaptionsCarryThePlaceAndGiveThePathBack) {
    EXPECT_EQ(recent_file_caption(1, "/home/ola/bru 1.lodrex"), "1. /home/ola/bru 1.lodrex");
    EXPECT_EQ(recent_file_caption(4, "C:\\x.lodrex"), "4. C:\\x.lodrex");
    EXPECT_EQ(path_from_recent_caption("3. /home/ola/bru 1.lodrex"), "/home/ola/bru 1.lodrex");
    EXPECT_EQ(path_from_recent_caption(""), "");
    // A bare "N. " prefix yields an empty path, the same as an empty caption.
    EXPECT_EQ(path_from_recent_caption("1. "), "");
}

}  // namespace
}  // namespace lodrex
