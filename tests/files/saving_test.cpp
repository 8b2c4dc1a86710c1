// Where a save lands and what it leaves behind: links, rights, long names, killed saves, the
// folder flushed and the owner kept. Rights are tested as an ordinary user: when the tests run
// as root, those cases run in a child that gives up root first.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "tests/enum_names.h"
#include "files/project_file.h"
#include "files/record_state.h"

namespace lodrex {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class Saving : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lodrex-saving-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // The unprivileged child must reach the folder.
        if (root()) {
            ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
        }
        DesignState s;
        apply_new_project_defaults(s);
        s.b1 = 73, s.h1 = 198, s.b2 = 61, s.h2 = 223;
        record = fill_project_record(s, "New joint", "Node 4");
        const auto b = encode_project_record(record);
        bytes.assign(b.begin(), b.end());
    }
    void TearDown() override {
        for (const auto& p : fs::recursive_directory_iterator(dir))
            if (fs::is_directory(p.symlink_status())) fs::permissions(p.path(), fs::perms::owner_all);
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    static bool root() { return ::geteuid() == 0; }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A file as the user the checks run as (nobody when the tests run as root).
    static void spit(const fs::path& p, const std::string& content, mode_t mode = 0644) {
        std::ofstream(p, std::ios::binary) << content;
        if (root()) ::chown(p.c_str(), kNobody, kNobody);
        ::chmod(p.c_str(), mode);
    }
    static std::set<std::string> names(const fs::path& folder) {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
        return out;
    }
    // Runs `check` in a child, as an ordinary user, and tells whether it returned true.
    static bool as_user(const std::function<bool()>& check) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (root() && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
            ::_exit(check() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    fs::path dir;
    ProjectRecord record;
    std::string bytes;
};

TEST_F(Saving, ThroughASymbolicLinkTheTargetIsReplacedAndTheLinkStays) {
    fs::create_directory(dir / "real");
    struct Case {
        const char* link;
        const char* points_to;  // as stored in the link
        const char* written;  // the file that must hold the new record
    };
    const Case cases[] = {
        {"same.lodrex", "a.lodrex", "a.lodrex"},     {"other.lodrex", "real/b.lodrex", "real/b.lodrex"},
        {"absolute.lodrex", "", "real/c.lodrex"},  // filled in below with the absolute path
        {"chain.lodrex", "same.lodrex", "a.lodrex"}, {"dangling.lodrex", "real/new.lodrex", "real/new.lodrex"},
    };
    for (const auto& c : cases) {
        const std::string to = *c.points_to ? c.points_to : (dir / "real/c.lodrex").string();
        fs::create_symlink(to, dir / c.link);
        spit(dir / c.written, "old", 0640);
        if (std::string(c.link) == "dangling.lodrex") fs::remove(dir / c.written);
        ASSERT_FALSE(write_project_file(dir / c.link, record)) << c.link;
        EXPECT_TRUE(fs::is_symlink(dir / c.link)) << c.link;
        EXPECT_EQ(fs::read_symlink(dir / c.link), to) << c.link;
        EXPECT_EQ(slurp(dir / c.written), bytes) << c.link;
    }
    for (const char* kept : {"a.lodrex", "real/b.lodrex", "real/c.lodrex"})
        EXPECT_EQ(fs::status(dir / kept).permissions() & fs::perms::all, fs::perms(0640)) << kept;
    // Nothing else was made on the way.
    EXPECT_EQ(names(dir), (std::set<std::string>{"a.lodrex", "absolute.lodrex", "chain.lodrex", "dangling.lodrex",
                                                 "other.lodrex", "real", "same.lodrex"}));
    EXPECT_EQ(names(dir / "real"), (std::set<std::string>{"b.lodrex", "c.lodrex", "new.lodrex"}));

    // A loop of links is reported, not followed for ever.
    fs::create_symlink("loop2.lodrex", dir / "loop1.lodrex");
    fs::create_symlink("loop1.lodrex", dir / "loop2.lodrex");
    const auto err = write_project_file(dir / "loop1.lodrex", record);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->kind, FileErrorKind::write_failed);
    EXPECT_TRUE(fs::is_symlink(dir / "loop1.lodrex"));
}

// Rights: a write-protected file is refused whatever the folder allows; a writable file in a
// folder the user may not write is rewritten in place, and a failure half way puts the old
// contents back.
TEST_F(Saving, RightsOfTheFileAndTheFolder) {
    const fs::path p = dir / "joint.lodrex";
    struct Case {
        const char* name;
        mode_t file_mode;
        mode_t folder_mode;
        rlim_t size_limit;  // 0: none; 1000 stands in for a disk that fills half way
        std::optional<FileErrorKind> error;
        bool new_contents;
    };
    const Case cases[] = {
        {"read-only file, writable folder", 0444, 0755, 0, FileErrorKind::read_only, false},
        {"read-only file, read-only folder", 0444, 0555, 0, FileErrorKind::read_only, false},
        {"writable file, read-only folder", 0644, 0555, 0, std::nullopt, true},
        {"writable file, read-only folder, write fails", 0600, 0555, 1000, FileErrorKind::write_failed, false},
    };
    const std::string old = "old contents of the project, longer than the first hundred bytes " + std::string(200, 'x');
    for (const auto& c : cases) {
        ::chmod(dir.c_str(), 0755);
        spit(p, old, c.file_mode);
        ::chmod(dir.c_str(), c.folder_mode);
        const bool as_expected = as_user([&] {
            if (c.size_limit) {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit small{c.size_limit, c.size_limit};
                ::setrlimit(RLIMIT_FSIZE, &small);
            }
            const auto err = write_project_file(p, record);
            if (!c.error) return !err;
            if (!err || err->kind != *c.error) return false;
            const auto message = file_error_message(*err, Language::eng, "1.1.0");
            return message.find(p.string()) != std::string::npos &&
                   message.find(c.error == FileErrorKind::read_only ? "write-protected" : "unchanged") !=
                       std::string::npos;
        });
        EXPECT_TRUE(as_expected) << c.name;
        EXPECT_EQ(slurp(p), c.new_contents ? bytes : old) << c.name;
        EXPECT_EQ(names(dir), std::set<std::string>{"joint.lodrex"}) << c.name;
        if (c.new_contents) {
            EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms(c.file_mode)) << c.name;
        }
    }
    ::chmod(dir.c_str(), 0755);
    // The Norwegian words for the refusal.
    const FileError refused{FileErrorKind::read_only, p.string(), "", std::nullopt};
    EXPECT_EQ(file_error_message(refused, Language::nor, "1.1.0"),
              "Kunne ikke lagre prosjektet til " + p.string() +
                  ": filen er skrivebeskyttet (du har ikke lov til \xC3\xA5 endre den); den er uendret.");
}

TEST_F(Saving, NamesUpToTheSystemLimitSave) {
    for (std::size_t length : {200u, 247u, 250u, 255u}) {
        const fs::path p = dir / (std::string(length - 7, 'n') + ".lodrex");
        ASSERT_EQ(p.filename().native().size(), length);
        EXPECT_FALSE(write_project_file(p, record)) << length;
        EXPECT_EQ(slurp(p), bytes) << length;
        EXPECT_LE(save_temporary_name(p, 4194304, 4294967295u).size(), 255u);
        fs::remove(p);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

// A save killed half way leaves its temporary; the next save of the same file removes it, and
// touches nothing else: not another file's temporary, not a live save's, not other names.
TEST_F(Saving, TheNextSaveRemovesStaleTemporariesOfItsOwnFileOnly) {
    const fs::path p = dir / "joint.lodrex";
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stale = save_temporary_name(p, dead, 1);
    const std::string stale_other_file = save_temporary_name(dir / "other.lodrex", dead, 1);
    const std::string live = save_temporary_name(p, ::getppid(), 7);
    const std::string hash_part = stale.substr(0, stale.rfind('-', stale.rfind('-') - 1) + 1);
    const std::set<std::string> others = {
        stale_other_file, live, hash_part + "12x-1", hash_part + "notes", "joint.lodrex.~123-1", "joint.lodrex.bak"};
    std::ofstream(dir / stale) << "half";  // left by this user's killed save
    for (const auto& name : others) spit(dir / name, "keep");
    fs::create_directory(dir / (hash_part + "99999999-1"));  // ours in name, but a folder

    EXPECT_FALSE(write_project_file(p, record));
    auto expected = others;
    expected.insert({"joint.lodrex", hash_part + "99999999-1"});
    EXPECT_EQ(names(dir), expected);
    for (const auto& name : others) EXPECT_EQ(slurp(dir / name), "keep") << name;
    EXPECT_EQ(stale.rfind(".~lodrex-", 0), 0u);  // hidden and recognisably the program's
}

TEST_F(Saving, TheFolderIsFlushedAfterTheRenameAndOwnerAndGroupStay) {
    fs::create_directory(dir / "real");
    const fs::path target = dir / "real" / "joint.lodrex";
    spit(target, "old", 0640);
    fs::create_symlink(target, dir / "link.lodrex");
    static std::vector<std::string> synced;
    synced.clear();
    after_folder_synced = [](const std::string& folder) { synced.push_back(folder); };
    const auto err = write_project_file(dir / "link.lodrex", record);
    after_folder_synced = nullptr;
    ASSERT_FALSE(err);
    EXPECT_EQ(synced, std::vector<std::string>{(dir / "real").string()});
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Only root may give a file to another user; then the owner and group are the old file's.
    if (root()) {
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNobody);
    }
}

}  // namespace
}  // namespace lodrex
