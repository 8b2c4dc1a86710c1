/*
 * Tests saving and opening project files on disk, each test in its own temporary folder.
 * write_project_file returns an error only on failure, read_project_file gives a result with ok()
 * and the record, and open_project_file reads a file and applies it to a DesignState, returning an
 * error if it cannot. The tests check that a good save replaces the old file whole, keeps its
 * permissions and leaves no temporary behind. They also check that missing, short, refused or
 * non-regular files leave the design unchanged, and that failed saves leave the folder as it was.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/enum_names.h"
#include "files/project_file.h"
#include "files/record_state.h"

namespace lodrex {
namespace {

namespace fs = std::filesystem;

class ProjectFile : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lodrex-files-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // Owner rights come back first because one test makes the folder 0555, and remove_all
        // could not delete its entries otherwise.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // Reads the whole file as bytes; a file that fails to open gives an empty string, because
        // its iterator is already at the end.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The default ofstream mode truncates, so the file holds exactly these bytes afterwards.
    static void spit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static DesignState design() {
        DesignState s;
        apply_new_project_defaults(s);
        // The text is set to a fixed width of 20; the record keeps only its first 15 characters.
        s.load_duration_text = fixed_width("Permanent", 20);
        s.b1 = 73, s.h1 = 198, s.b2 = 61, s.h2 = 223;
        return s;
    }
    static ProjectRecord record_of(const DesignState& s) {
        return fill_project_record(s, s.project_name, s.identification);
    }
    // Every field that opening may write, raw (texts unpadded), so "unchanged" means unchanged.
    static auto opened_fields(const DesignState& s) {
        // Putting everything in one tuple lets a single EXPECT_EQ show whether any field that
        // opening touches was changed.
        return std::make_tuple(record_of(s), s.file_version, s.project_name, s.identification, s.language,
                               s.load_duration_text, s.member_kind, s.layout_alt, s.loading, s.connector_diameter);
    }
    fs::path dir;
};

TEST_F(ProjectFile, WrittenFileReadsBackAndReplacesTheOldOne) {
    auto s = design();
    const fs::path p = dir / "joint.lodrex";
    // 3000 bytes is more than the record, so a matching size afterwards shows that no tail of the
    // old file survives.
    spit(p, std::string(3000, 'x'));  // a longer old file is replaced whole
    ::chmod(p.c_str(), 0640);
    ASSERT_FALSE(write_project_file(p, record_of(s)));
    EXPECT_EQ(fs::file_size(p), kProjectRecordSize);
    // The 0640 mode set on the old file must carry over to the file that replaces it.
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms(0640));
    const auto read = read_project_file(p);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record, record_of(s));
    // Only joint.lodrex may remain in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(ProjectFile, MissingUnreadableAndRefusedFilesLeaveTheDesignAlone) {
    auto s = design();
    s.language = Language::eng;
    s.he_manual_value = 12;
    // Snapshot taken before any open, with language and he_manual_value moved away from the
    // defaults, so that a partly applied file would show up.
    const auto before = opened_fields(s);

    auto good = encode_project_record(record_of(design()));
    // The first 1000 bytes of a good record are too short, and the refusal names the length, which
    // is the "1000 bytes" checked below.
    spit(dir / "short.lodrex", std::string(good.begin(), good.begin() + 1000));
    // Offset 155 is bolt_index in the record layout; 9 is outside the range that decoding accepts.
    good[155] = 9;  // bolt index 9
    spit(dir / "bad.lodrex", std::string(good.begin(), good.end()));
    fs::create_directory(dir / "folder.lodrex");

    struct Case {
        const char* file;
        FileErrorKind kind;
        const char* message_part;
    };
    const Case cases[] = {
        {"none.lodrex", FileErrorKind::not_found, "Cannot find file : -"},
        {"folder.lodrex", FileErrorKind::not_regular, "it is a folder"},
        {"short.lodrex", FileErrorKind::refused, "1000 bytes"},
        {"bad.lodrex", FileErrorKind::refused, "bolt_index holds 9"},
    };
    for (const auto& c : cases) {
        const auto err = open_project_file(dir / c.file, s);
        ASSERT_TRUE(err) << c.file;
        EXPECT_EQ(err->kind, c.kind) << c.file;
        EXPECT_NE(file_error_message(*err, Language::eng, "1.1.0").find(c.message_part), std::string::npos)
            << file_error_message(*err, Language::eng, "1.1.0");
        EXPECT_EQ(opened_fields(s), before) << c.file;
    }
    // In Norwegian the path follows " : -" with nothing between them.
    EXPECT_EQ(file_error_message(*open_project_file(dir / "none.lodrex", s), Language::nor, "1.1.0"),
              "Følgende fil finnes ikke : -" + (dir / "none.lodrex").string());
}

TEST_F(ProjectFile, OpeningAGoodFileApplies) {
    auto stored = design();
    stored.language = Language::eng;
    stored.load_p = -25;
    const fs::path p = dir / "t.lodrex";
    ASSERT_FALSE(write_project_file(p, record_of(stored)));
    auto s = design();
    // An empty result means the file was read and applied, so the stored language and load now
    // show in s.
    ASSERT_FALSE(open_project_file(p, s));
    EXPECT_EQ(s.language, Language::eng);
    EXPECT_EQ(s.load_p, -25);
}

// Saving a new file into a directory the program may not write to: reported, nothing made.
// Root may write anywhere, so then the save runs in a child that gives up its rights first.
TEST_F(ProjectFile, SaveOfANewFileIntoAReadOnlyFolderIsReported) {
    const fs::path p = dir / "new.lodrex";
    spit(dir / "other.lodrex", "old content");
    ::chmod(dir.c_str(), 0555);
    const auto rec = record_of(design());
    // A user other than root gets the permission error directly from the write.
    if (::geteuid() != 0) {
        const auto err = write_project_file(p, rec);
        ASSERT_TRUE(err);
        EXPECT_EQ(err->kind, FileErrorKind::write_failed);
        EXPECT_NE(file_error_message(*err, Language::eng, "1.1.0").find("Permission denied"), std::string::npos);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group is dropped before the user, since after setuid the process may no longer
            // change its group; exit code 3 marks that the rights could not be given up.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            const auto err = write_project_file(p, rec);
            ::_exit(err && err->kind == FileErrorKind::write_failed ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Exit code 0 from the child means the save failed with write_failed, as expected.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // The existing file is untouched and no new entry appears.
    EXPECT_EQ(slurp(dir / "other.lodrex"), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A write that fails half way (the file-size limit stands in for a full disk).
TEST_F(ProjectFile, WriteFailingHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
    const fs::path p = dir / "old.lodrex";
    spit(p, "old content");
    const auto rec = record_of(design());
    // The limit is lowered to 100 bytes, so writing a full record fails part way through.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, going over the limit makes the write return an error instead of
    // killing the test process.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit and the handler are restored right after the write and before any assertion, so an
    // assertion that fails cannot leave them lowered.
    const auto err = write_project_file(p, rec);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->kind, FileErrorKind::write_failed);
    // The old content survives and the folder holds only the old file.
    EXPECT_EQ(slurp(p), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ProjectFile, SaveIntoAMissingFolderIsReported) {
    // The parent folder does not exist, so the save cannot create the file and must report
    // write_failed.
    const auto err = write_project_file(dir / "no" / "such.lodrex", record_of(design()));
    ASSERT_TRUE(err);
    EXPECT_EQ(err->kind, FileErrorKind::write_failed);
}

}  // namespace
}  // namespace lodrex
