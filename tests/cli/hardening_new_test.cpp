// lodrex new with field=value pairs that are wrong in every way a shell lets them be wrong:
// each is refused with exit 2, a message naming the pair, and no file; the odd ones that are
// right are written as given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "command_fixture.h"
#include "files/project_file.h"
#include "files/record_state.h"

namespace lodrex {
namespace {

namespace fs = std::filesystem;

using Answer = CommandAnswer;
CommandAnswer run(int (*command)(const Args&, std::ostream&, std::ostream&), const Args& args) {
    return run_command(command, args);
}

using HardeningNew = CommandTest;

// Each case is one pair given to new alone, and its complaint only has to appear somewhere in err,
// so "needs a number" matches a longer message. For example, 1e-50 is below the smallest value a
// float can hold and 3.5e38 is above the largest (about 3.4e38), so both are refused as numbers.
// 3e38 does fit a float and is refused only by the 0..5000 mm bound. -32769 is one below the
// smallest 16-bit value and is refused as a whole number.
TEST_F(HardeningNew, BadPairsAreRefusedAndWriteNothing) {
    struct Case {
        std::string pair;
        const char* complaint;
    };
    const Case cases[] = {
        // Numbers: the whole value must be one plain decimal number that a float can hold.
        {"load_p=", "load_p= needs a number"},
        {"load_p= 5", "needs a number"},
        {"load_p=5 ", "needs a number"},
        {"load_p=0x10", "needs a number"},
        {"load_p=inf", "needs a number"},
        {"load_p=-nan", "needs a number"},
        {"load_p=1e-50", "needs a number"},
        {"load_p=3.5e38", "needs a number"},
        {"gamma_m=0", "gamma_m holds 0, allowed is >= 1.0"},
        {"gamma_m=-1.3", "gamma_m holds -1.3, allowed is >= 1.0"},
        {"gamma_m=0.3", "gamma_m holds 0.3, allowed is >= 1.0"},
        // Physical bounds, in either section mode.
        {"b1=3e38", "b1=3e38 is beyond the physical bounds, allowed is 0..5000 mm"},
        {"h2=5000.5", "allowed is 0..5000 mm"},
        {"b2=-0.1", "allowed is 0..5000 mm"},
        {"h1=-5", "allowed is 0..5000 mm"},
        {"load_p=100001", "allowed is -100000..100000 kN"},
        {"load_p=-1e6", "allowed is -100000..100000 kN"},
        {"he_manual_value=6000", "he_manual_value=6000 is beyond the physical bounds, allowed is 0..5000 mm"},
        // Whole numbers.
        {"bolt_index=", "needs a whole number"},
        {"bolt_index=1.5", "needs a whole number"},
        {"bolt_index=+1", "needs a whole number"},
        {"bolt_index= 1", "needs a whole number"},
        {"bolt_index=-32769", "needs a whole number"},
        {"connection_type=0", "connection_type holds 0, allowed is 1..5"},
        {"spacing_index=-1", "spacing_index holds -1, allowed is 0..15"},
        // Truth values and texts.
        {"standard_dims=", "needs true or false"},
        {"standard_dims=yes", "needs true or false"},
        {"language=", "needs Nor or Eng"},
        {"language=eng", "needs Nor or Eng"},
        {"layout_alt=", "needs a or b"},
        {"layout_alt=ab", "longer than 1 characters"},
        {"member_kind=", "member_kind holds"},
        {"file_version=1.1.00", "longer than 5 characters"},
        {"identification=" + std::string(30, '\xE2'), "cannot store"},  // broken UTF-8
        // The pair itself.
        {"=5", "expected field=value"},
        {"=", "expected field=value"},
        {"a=b=c", "unknown field a"},
        {"B1=100", "unknown field B1"},
    };
    // Every case writes to the same path. A file left behind by one case would also fail the
    // exists check of every later case, so the first failure is the one to read.
    for (const auto& c : cases) {
        const auto path = dir / "x.lodrex";
        const auto a = run(new_command, {"-o", path.string(), c.pair});
        EXPECT_EQ(a.code, 2) << c.pair;
        EXPECT_NE(a.err.find(c.complaint), std::string::npos) << c.pair << ": " << a.err;
        // A refusal prints only to err, never to out.
        EXPECT_TRUE(a.out.empty()) << c.pair;
        EXPECT_FALSE(fs::exists(path)) << c.pair;
    }
}

// There are three targets: a file whose parent directory does not exist, a path that is an
// existing directory, and an empty path. Each must end with exit 2 and some message.
TEST_F(HardeningNew, OutputThatCannotBeWrittenIsReported) {
    fs::create_directory(dir / "folder");
    for (const auto& target : {dir / "missing" / "x.lodrex", dir / "folder", fs::path()}) {
        const auto a = run(new_command, {"-o", target.string()});
        EXPECT_EQ(a.code, 2) << target;
        EXPECT_FALSE(a.err.empty()) << target;
    }
    // Nothing may be written inside the folder, and the missing parent must not be created.
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// Only the first '=' splits a pair, so project_name=a=b stores "a=b", while "a=b=c" above is
// refused as field a. -1e5 is exactly the lower load bound -100000, written with an exponent, and
// b1=5000 is the inclusive upper bound. An empty identification is allowed.
TEST_F(HardeningNew, OddButValidPairsAreWrittenAsGiven) {
    const auto path = dir / "odd.lodrex";
    const auto a = run(new_command,
                       {"-o", path.string(), "project_name=a=b", "load_p=-1e5", "standard_dims=false", "b1=5000",
                        "h1=0.001", "identification=", "manual_he=true", "he_manual_value=0.5"});
    ASSERT_EQ(a.code, 0) << a.err;
    const auto read = read_project_file(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record.project_name, fixed_width("a=b", 60));
    // Texts are stored 60 characters wide and padded with spaces, so an empty identification reads
    // back as 60 spaces.
    EXPECT_EQ(read.record.identification, std::string(60, ' '));
    EXPECT_EQ(read.record.load_p, -100000.0f);
    EXPECT_EQ(read.record.b1, 5000.0f);
    EXPECT_EQ(read.record.h1, 0.001f);
    EXPECT_EQ(read.record.he_manual_value, 0.5f);
    // A member next to nothing is calculated, and the design does not pass.
    const auto calc = run(calc_command, {path.string()});
    EXPECT_EQ(calc.code, 1) << calc.out;
    EXPECT_NE(calc.out.find("A check fails."), std::string::npos) << calc.out;
}

}  // namespace
}  // namespace lodrex
