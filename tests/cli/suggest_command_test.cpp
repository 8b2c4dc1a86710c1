/*
 * These tests cover the suggest command end to end. Each test first writes a project with
 * new_command from field pairs, then runs suggest_command on that file with options, and checks
 * the exit code and the text or JSON output. Exit 0 means some arrangement passes, 1 means none
 * does, and 2 is for refused options, a refused section, or a file that cannot be read as a
 * project. The Suggest fixture chains the two commands on one path in the fixture's directory, so
 * later calls in a test can read the same file again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands.h"
#include "command_fixture.h"
#include "cli/commands.h"

namespace lodrex {
namespace {

namespace fs = std::filesystem;

class Suggest : public CommandTest {
  protected:
    using Result = CommandAnswer;
    // A project from `lodrex new` with the given fields, then `lodrex suggest` on it.
    Result suggest(const Args& fields, const Args& options) {
        // The fields follow "-o file", so they end up in the project that new writes.
        Args args = {"-o", file()};
        args.insert(args.end(), fields.begin(), fields.end());
        std::ostringstream ignored;
        // new's own output is thrown away, but its exit must be 0. Otherwise suggest would be
        // judged on a file that was never written.
        EXPECT_EQ(new_command(args, ignored, ignored), 0);
        // The project path comes first and the options follow. A second plain argument is what the
        // "two files" case relies on being refused.
        Args s = {file()};
        s.insert(s.end(), options.begin(), options.end());
        return run_command(suggest_command, s);
    }
    std::string file() const { return (dir / "p.lodrex").string(); }
};

TEST_F(Suggest, JsonListsTheBestWithTheInputsToSet) {
    // The new project fails (utilisation 1.05); the search finds what passes.
    const Result r = suggest({}, {"--json", "--top", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["with_connectors"], false);
    EXPECT_GT(j["passing"].get<int>(), 3);
    ASSERT_EQ(j["suggestions"].size(), 3u);
    const auto& best = j["suggestions"][0];
    for (const char* key : {"bolt_index", "bolt_count_index", "layout_alt", "spacing_index", "connector_index",
                            "utilisation", "splitting_ratio", "sum_1", "sum_2"})
        EXPECT_TRUE(best.contains(key)) << key;
    // The best entry must itself pass: utilisation and splitting ratio at most 1, and sum_1 no
    // larger than the h1 reported with it.
    EXPECT_LE(best["utilisation"].get<double>(), 1.0);
    EXPECT_LE(best["splitting_ratio"].get<double>(), 1.0);
    EXPECT_LE(best["sum_1"].get<double>(), best["h1"].get<double>());
    EXPECT_TRUE(best["connector_index"].is_null());  // bolts alone: the connector is not changed
}

TEST_F(Suggest, ConnectorsAreNamedWhenUsed) {
    const Result r = suggest({"with_connectors=true", "bolts_only=false", "load_p=20"}, {"--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // With no --top option, the list holds 20 entries.
    EXPECT_EQ(j["suggestions"].size(), 20u);  // the default length
    EXPECT_TRUE(j["suggestions"][0]["connector_index"].is_number());
    EXPECT_EQ(j["suggestions"][0]["connector"].get<std::string>().front(), 'D');
}

TEST_F(Suggest, NothingPassesNamesTheCheckThatFailsMostOften) {
    // A 73 x 50 section is too small for every arrangement, so suggest exits 1 and names the check
    // that fails most often, in plain words.
    const Result r = suggest({"standard_dims=false", "b1=73", "h1=50", "b2=73", "h2=300"}, {});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("No arrangement passes every check"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("depth of member 1"), std::string::npos) << r.out;

    std::ostringstream out, err;
    // The second call reads the file the helper already wrote. In JSON the same check appears
    // under the key depth_member_1, with an empty suggestions list.
    EXPECT_EQ(suggest_command({file(), "--json"}, out, err), 1);
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["most_failed_check"], "depth_member_1");
    EXPECT_TRUE(j["suggestions"].empty());
}

// Each case must end with exit 2, nothing on out and a message on err. h1=0 is allowed by new (its
// bound is 0..5000 mm, and the helper requires new to return 0), so the zero section is refused by
// suggest itself.
TEST_F(Suggest, RefusalsAndBadInput) {
    struct Case {
        const char* why;
        Args fields, options;
    } cases[] = {
        {"zero section", {"standard_dims=false", "b1=73", "h1=0", "b2=73", "h2=300"}, {}},
        {"top not a number", {}, {"--top", "many"}},
        {"top zero", {}, {"--top", "0"}},
        {"top missing", {}, {"--top"}},
        {"unknown option", {}, {"--fast"}},
        {"two files", {}, {"other.lodrex"}},
    };
    for (const Case& c : cases) {
        const Result r = suggest(c.fields, c.options);
        EXPECT_EQ(r.code, 2) << c.why;
        EXPECT_TRUE(r.out.empty()) << c.why;
        EXPECT_FALSE(r.err.empty()) << c.why;
    }
    // The same streams are reused for both file cases, and only the exit code is checked. A path
    // that does not exist and a file whose content is not a project both give 2.
    std::ostringstream out, err;
    EXPECT_EQ(suggest_command({(dir / "missing.lodrex").string()}, out, err), 2);
    std::ofstream(dir / "short.lodrex") << "not a project";
    EXPECT_EQ(suggest_command({(dir / "short.lodrex").string()}, out, err), 2);
}

}  // namespace
}  // namespace lodrex
