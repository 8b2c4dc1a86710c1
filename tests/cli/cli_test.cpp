/*
 * Tests the command-line side: the new, calc and suggest commands run against files in the
 * fixture's folder, the argument parser run_command_line with fake window, report and drawings
 * callbacks, and the JSON writers. The Cli fixture builds on CommandTest: made writes a project
 * with new and reads its record back, and calc does the same then parses calc's JSON answer. The
 * exit codes seen are 0 for success, 1 when a design check fails, and 2 for bad arguments,
 * unreadable files or designs not computed. Other tests check that text taken from a file is
 * escaped in text, CSV and error output, and that the direct JSON writer gives the same bytes as
 * dumping the nlohmann tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "cli/calc_json.h"
#include "cli/json_text.h"
#include "cli/calc_run.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "command_fixture.h"
#include "files/project_file.h"
#include "files/record_state.h"

namespace lodrex {
namespace {

namespace fs = std::filesystem;

class Cli : public CommandTest {
  protected:
    using Result = CommandAnswer;
    // Runs a command through run_command, which returns the exit code together with the captured
    // standard output and error text.
    static Result run(int (*command)(const Args&, std::ostream&, std::ostream&), const Args& args) {
        return run_command(command, args);
    }
    // Writes a project with `lodrex new` and reads its record back.
    ProjectRecord made(const Args& fields, const std::string& name = "p.lodrex") {
        // The output path comes first and the field=value pairs follow, in the order new receives
        // them.
        Args args = {"-o", (dir / name).string()};
        args.insert(args.end(), fields.begin(), fields.end());
        const auto r = run(new_command, args);
        EXPECT_EQ(r.code, 0) << r.err;
        const auto read = read_project_file(dir / name);
        EXPECT_TRUE(read.ok());
        return read.record;
    }
    // Each call writes p.lodrex again, so a test sees only its last design; parse throws if calc
    // wrote anything other than JSON.
    nlohmann::json calc(const Args& fields, int expected_code) {
        made(fields);
        const auto r = run(calc_command, {(dir / "p.lodrex").string(), "--json"});
        EXPECT_EQ(r.code, expected_code) << r.out;
        return nlohmann::json::parse(r.out);
    }
};

// Every value must read back to the same float with at most nine significant digits: 1.3f needs
// all nine, "1.29999995". NaN and the infinities become JSON null.
TEST(FloatJson, NineDigitsReadBackToTheSameFloat) {
    const float values[] = {1.3f, 0.6f, 10.0f, -25.5f, 1e-7f, 3.4e38f, 14010.5391f, 1.17549435e-38f, 1e-45f};
    for (float v : values) {
        const std::string text = float_json(v).dump();
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
        std::string digits;
        // Counts significant digits: only the part before any exponent is used, and leading and
        // trailing zeros are dropped.
        for (char c : text.substr(0, text.find('e')))
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        EXPECT_LE(digits.size(), 9u) << text;
    }
    EXPECT_EQ(float_json(1.3f).dump(), "1.29999995");
    EXPECT_TRUE(float_json(std::nanf("")).is_null());
    EXPECT_TRUE(float_json(-INFINITY).is_null());
}

TEST_F(Cli, NewWritesTheDefaultsWithTheNamedFields) {
    // Only the named fields are set. The record shows the rest as defaults, double_shear_2
    // replacing single_shear_2, alpha moving to 90 for type 4, and the project name padded to 60
    // characters.
    const auto r = made({"connection_type=4", "double_shear_2=true", "load_p=-12.5", "project_name=Hall ø"});
    EXPECT_EQ(r.connection_type, 4);
    EXPECT_EQ(r.alpha, 90.0f);  // types 4 and 5 work at right angles
    EXPECT_TRUE(r.double_shear_2);
    EXPECT_FALSE(r.single_shear_2);
    EXPECT_TRUE(r.single_shear_1);
    EXPECT_EQ(r.load_p, -12.5f);
    EXPECT_EQ(r.project_name, fixed_width("Hall ø", 60));
    EXPECT_EQ(r.bolt_index, 6);  // defaults elsewhere
    EXPECT_EQ(r.load_duration_text, "Permanent      ");

    const auto eng = made({"language=Eng", "load_duration_class=4", "with_connectors=true"});
    EXPECT_EQ(eng.project_name, fixed_width("Project 1", 60));
    // The stored load duration text is cut to 15 characters, here from the English name of class
    // 4.
    EXPECT_EQ(eng.load_duration_text, "Short term acti");  // rewritten by the pass
    EXPECT_FALSE(eng.bolts_only);

    // Changing the member kind makes the pass take b1 and h1 from the first glulam size.
    const auto glulam = made({"member_kind=lam_bjelke", "glulam_dim_index_1=0"});
    EXPECT_EQ(glulam.b1, 90.0f);  // the sections follow the glulam list
    EXPECT_EQ(glulam.h1, 90.0f);
}

TEST_F(Cli, NewRefusesUnknownFieldsAndBadValues) {
    struct Case {
        Args args;
        const char* complaint;
    };
    // Each case must fail with exit code 2, name its fault on standard error and leave no file
    // behind, so new checks everything before writing.
    const Case cases[] = {
        {{"colour=red"}, "unknown field colour"},
        {{"bolt_index=8"}, "bolt_index holds 8"},
        {{"bolt_index=two"}, "needs a whole number"},
        {{"bolt_index=70000"}, "needs a whole number"},
        {{"load_p=1e39"}, "needs a number"},
        {{"load_p=nan"}, "needs a number"},
        {{"alpha=12,5"}, "needs a number"},
        {{"manual_he=maybe"}, "needs true or false"},
        {{"project_name=" + std::string(61, 'x')}, "longer than 60"},
        {{"project_name=\xE2\x88\x9A"}, "cannot store"},
        {{"language=Deu"}, "needs Nor or Eng"},
        {{"layout_alt=c"}, "needs a or b"},
        {{"member_kind=oak"}, "member_kind"},
        {{"sawn_dim_index_1=29"}, "sawn_dim_index_1 holds 29"},
        {{"connection_type=5", "alpha=45"}, "alpha is 90"},
        {{"double_shear_1=true", "double_shear_2=true"}, "only one member"},
        {{"with_connectors=true", "bolts_only=true"}, "exactly one of"},
        {{"alpha=30", "alpha=31"}, "given twice"},
        {{"noequals"}, "expected field=value"},
    };
    for (const auto& c : cases) {
        Args args = {"-o", (dir / "x.lodrex").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(new_command, args);
        EXPECT_EQ(r.code, 2) << c.complaint;
        EXPECT_NE(r.err.find(c.complaint), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "x.lodrex")) << c.complaint;
    }
    // Without an output path new refuses even valid fields.
    EXPECT_EQ(run(new_command, {"bolt_index=1"}).code, 2);  // no -o
}

TEST_F(Cli, CalcJsonFollowsTheDesign) {
    // Bolt count index 3 gives 4 bolts, and connector index 2 gives a 75 mm connector.
    const auto j = calc({"with_connectors=true", "connector_index=2", "bolt_index=5", "bolt_count_index=3"}, 0);
    EXPECT_EQ(j["status"], "ok");
    EXPECT_FALSE(j.contains("message"));
    EXPECT_EQ(j["inputs"]["connector_index"], 2);
    EXPECT_EQ(j["results"]["bolt_count"], 4);
    EXPECT_EQ(j["results"]["connector_diameter"], 75.0);
    EXPECT_GT(j["results"]["connector_rk"].get<double>(), 0.0);
    // Rows in a1..a12, b1..b12 order, only the layout's own.
    std::string labels;
    // Labels are joined with a trailing space, so " b1 " can be found and the last 'a' must come
    // before the first 'b'.
    for (const auto& row : j["spacing_table"]["rows"]) labels += row["label"].get<std::string>() + " ";
    EXPECT_EQ(labels.substr(0, 3), "a1 ");
    EXPECT_NE(labels.find(" b1 "), std::string::npos);
    EXPECT_LT(labels.rfind('a'), labels.find('b'));
    EXPECT_EQ(j["spacing_table"]["sum_1"]["depth"], j["results"]["h1"]);
}

TEST_F(Cli, NotComputedDesignsAnswerWithTheirStatus) {
    // The refused pair answers with exit 2, a status name and a message, and still with JSON on
    // standard output.
    const auto refused = calc({"with_connectors=true", "connector_index=0", "bolt_index=6"}, 2);
    EXPECT_EQ(refused["status"], "refused_combination");
    EXPECT_EQ(refused["message"], "Use larger connector or smaller bolt");  // English for a Norwegian file
    const auto zero = calc({"standard_dims=false", "b1=0", "language=Eng"}, 2);
    EXPECT_EQ(zero["status"], "zero_dimension");
    EXPECT_NE(zero["message"].get<std::string>().find("0"), std::string::npos);
}

TEST_F(Cli, BadFilesGiveExitTwoAndNothingOnStandardOutput) {
    // A file of a few bytes cannot be read as a project; a missing file gives the same answer.
    std::ofstream(dir / "short.lodrex") << "too short";
    for (const auto* name : {"none.lodrex", "short.lodrex"}) {
        const auto r = run(calc_command, {(dir / name).string(), "--json"});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    // Calc with no file, or with an unknown output format, is refused with exit 2.
    EXPECT_EQ(run(calc_command, {}).code, 2);
    EXPECT_EQ(run(calc_command, {"a", "--xml"}).code, 2);
}

// The verdicts on hand-made results: a splitting ratio without a value is no pass, and the
// connector sums count only with connectors.
TEST(Checks, VerdictsAndExitCodes) {
    // Verdicts are computed from the hand-set fields alone, without a recalculation: utilisation
    // 1.0 still passes, so the first exit code is 0.
    CalcRun run;
    auto& s = run.state;
    s.h1 = 200, s.h2 = 200;
    s.utilisation = 1.0f;
    s.splitting_ratio = 0.5f;
    run.table.sum_1 = {"a1 + a2", 200.0f, 250.0f};
    run.table.sum_2 = {"b1 + b2", 100.0f, 100.0f};
    EXPECT_EQ(calc_exit_code(run), 0);
    // The same sums fail the spacing check once connectors are in, which alone makes the exit code
    // 1.
    s.with_connectors = true;
    EXPECT_FALSE(evaluate_checks(run).spacing_ok);
    EXPECT_EQ(calc_exit_code(run), 1);
    s.with_connectors = false;
    // A NaN ratio gives no splitting verdict, null in the JSON, and still exit code 1; a design
    // not computed gives 2 whatever the checks say.
    s.splitting_ratio = std::nanf("");
    EXPECT_FALSE(evaluate_checks(run).splitting_ok.has_value());
    EXPECT_TRUE(calc_json(run)["checks"]["splitting_ok"].is_null());
    EXPECT_TRUE(calc_json(run)["results"]["splitting_ratio"].is_null());
    EXPECT_EQ(calc_exit_code(run), 1);
    run.outcome = RecalcOutcome::zero_dimension;
    EXPECT_EQ(calc_exit_code(run), 2);
}

// The parser: what each command line reaches, through fake window and report commands.
struct Parsed {
    // Collects the exit code, both output texts and whichever request the parser handed to a
    // callback.
    int code;
    std::string out, err;
    std::optional<ReportRequest> report;
    std::optional<WindowRequest> window;
    std::optional<DrawingsRequest> drawings;
    bool ran() const { return report || window || drawings; }
};

Parsed parse(const Args& args) {
    Parsed p;
    QtCommands qt;
    // Each fake stores the request it got and returns 0, so a test can see which command the
    // parser reached and with which arguments.
    qt.report = [&](const ReportRequest& r, std::ostream&, std::ostream&) {
        p.report = r;
        return 0;
    };
    qt.window = [&](const WindowRequest& w, std::ostream&, std::ostream&) {
        p.window = w;
        return 0;
    };
    qt.drawings = [&](const DrawingsRequest& d, std::ostream&, std::ostream&) {
        p.drawings = d;
        return 0;
    };
    std::ostringstream out, err;
    p.code = run_command_line(args, out, err, qt);
    p.out = out.str();
    p.err = err.str();
    return p;
}

// Help goes to standard output with exit code 0 and runs nothing; the version is printed without
// opening the window.
TEST(CommandLine, EveryCommandHasHelpAndTheVersionNeedsNoWindow) {
    struct Case {
        Args args;
        const char* usage;
    };
    const Case cases[] = {
        {{"--help"}, "lodrex calc FILE... [--json|--csv]"},
        {{"-h"}, "lodrex report FILE... -o OUT.pdf"},
        {{"calc", "--help"}, "Usage: lodrex calc [OPTIONS] FILE..."},
        {{"calc", "x.lodrex", "-h"}, "--csv"},
        {{"new", "--help"}, "connector_index"},
        {{"new", "-h"}, "-o,--output FILE"},
        {{"report", "--help"}, "-o,--output OUT.pdf"},
        {{"suggest", "--help"}, "-n,--top N"},
        {{"--help"}, "lodrex drawings FILE -o DIR"},
        {{"drawings", "--help"}, "-o,--output DIR"},
    };
    for (const auto& c : cases) {
        const auto p = parse(c.args);
        EXPECT_EQ(p.code, 0) << c.args[0];
        EXPECT_NE(p.out.find(c.usage), std::string::npos) << c.usage << "\n" << p.out;
        EXPECT_TRUE(p.err.empty()) << p.err;
        EXPECT_FALSE(p.ran());
    }
    for (const char* flag : {"-V", "--version"}) {
        const auto p = parse({flag});
        EXPECT_EQ(p.code, 0);
        EXPECT_EQ(p.out, std::string("lodrex ") + kProgramVersion + "\n");
        EXPECT_FALSE(p.window);
    }
}

// Every wrong command line gives exit code 2, names the offending word on standard error with the
// usage of its command, writes nothing to standard output and runs nothing.
TEST(CommandLine, WrongArgumentsPrintTheMessageAndTheUsageAndGiveTwo) {
    struct Case {
        Args args;
        const char* message;
        const char* usage;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate", "Usage: lodrex"},
        {{"a.lodrex", "b.lodrex"}, "b.lodrex", "Usage: lodrex"},
        {{"calc"}, "FILE is required", "Usage: lodrex calc"},
        {{"calc", "a", "--xml"}, "--xml", "Usage: lodrex calc"},
        {{"calc", "a", "--json", "--csv"}, "excludes", "Usage: lodrex calc"},
        {{"new", "bolt_index=1"}, "--output is required", "Usage: lodrex new"},
        {{"new", "-o"}, "-o", "Usage: lodrex new"},
        {{"report", "a.lodrex"}, "--output is required", "Usage: lodrex report"},
        {{"report", "-o", "x.pdf"}, "FILE is required", "Usage: lodrex report"},
        {{"report", "a", "-o", "x.pdf", "--open"}, "--open", "Usage: lodrex report"},
        {{"suggest", "a", "b"}, "b", "Usage: lodrex suggest"},
        {{"suggest", "a", "--top", "0"}, "--top", "Usage: lodrex suggest"},
        {{"suggest", "a", "-n", "many"}, "many", "Usage: lodrex suggest"},
        {{"calc", "a", "--screenshot", "x.png"}, "--screenshot", "Usage: lodrex calc"},
        {{"drawings", "a.lodrex"}, "--output is required", "Usage: lodrex drawings"},
        {{"drawings", "-o", "d"}, "FILE is required", "Usage: lodrex drawings"},
        {{"drawings", "a", "b", "-o", "d"}, "b", "Usage: lodrex drawings"},
    };
    for (const auto& c : cases) {
        const auto p = parse(c.args);
        EXPECT_EQ(p.code, 2) << c.message;
        EXPECT_TRUE(p.out.empty()) << p.out;
        EXPECT_NE(p.err.find(c.message), std::string::npos) << c.message << "\n" << p.err;
        EXPECT_NE(p.err.find(c.usage), std::string::npos) << c.usage << "\n" << p.err;
        EXPECT_FALSE(p.ran()) << c.message;
    }
}

// Report takes several input files; "--output=o.pdf" works like "-o o.pdf"; a bare file, or no
// argument at all, goes to the window request.
TEST(CommandLine, LongAndShortOptionsReachTheSameCommand) {
    for (const char* o : {"-o", "--output"}) {
        const auto p = parse({"report", "a.lodrex", "b.lodrex", o, "out.pdf"});
        ASSERT_TRUE(p.report) << o << p.err;
        EXPECT_EQ(p.report->inputs, (std::vector<std::string>{"a.lodrex", "b.lodrex"}));
        EXPECT_EQ(p.report->output, "out.pdf");
    }
    EXPECT_EQ(parse({"report", "--output=o.pdf", "a"}).report->output, "o.pdf");
    for (const char* o : {"-o", "--output"}) {
        const auto p = parse({"drawings", o, "pictures", "a.lodrex"});
        ASSERT_TRUE(p.drawings) << o << p.err;
        EXPECT_EQ(p.drawings->input, "a.lodrex");
        EXPECT_EQ(p.drawings->folder, "pictures");
        EXPECT_FALSE(p.report || p.window);
    }
    for (const char* s : {"-s", "--screenshot"}) {
        const auto p = parse({s, "w.png", "p.lodrex"});
        ASSERT_TRUE(p.window) << s;
        EXPECT_EQ(p.window->screenshot, "w.png");
        EXPECT_EQ(p.window->file, "p.lodrex");
    }
    const auto window = parse({});
    ASSERT_TRUE(window.window);
    EXPECT_TRUE(window.window->file.empty());
    EXPECT_FALSE(window.window->screenshot);
    // A file name that starts with a dash after --.
    EXPECT_EQ(parse({"--", "-odd.lodrex"}).window->file, "-odd.lodrex");
}

// Short and long options must give byte-identical output, in any order of the arguments.
TEST_F(Cli, ShortOptionsOfTheQtFreeCommands) {
    made({"bolt_count_index=1"});
    const std::string file = (dir / "p.lodrex").string();
    EXPECT_EQ(run(calc_command, {"-j", file}).out, run(calc_command, {file, "--json"}).out);
    EXPECT_EQ(run(calc_command, {"-c", file}).out, run(calc_command, {file, "--csv"}).out);
    EXPECT_EQ(run(suggest_command, {file, "-j", "-n", "2"}).out,
              run(suggest_command, {"--top", "2", "--json", file}).out);
    Args args = {"--output", (dir / "q.lodrex").string(), "bolt_count_index=1"};
    EXPECT_EQ(run(new_command, args).code, 0);
    EXPECT_TRUE(fs::exists(dir / "q.lodrex"));
}

// visit_record_fields calls the visitor with the name of each record field, and the usage text
// must mention each name.
TEST(Usage, NamesEveryField) {
    const std::string text = usage_text();
    const ProjectRecord r;
    visit_record_fields(
        r, [&](const char* name, const auto&, auto...) { EXPECT_NE(text.find(name), std::string::npos) << name; });
}

}  // namespace
}  // namespace lodrex

namespace lodrex {
namespace {

// Messages and text answers are English whatever the file's language, and the file's own texts
// show their control characters escaped: a file cannot forge a line or move the terminal.
TEST_F(Cli, MessagesInEnglishAndControlCharactersEscaped) {
    // In text mode a refused design prints its reason on standard output with exit code 2.
    made({"language=Nor", "with_connectors=true", "connector_index=0", "bolt_index=6"}, "nor.lodrex");
    const auto text = run(calc_command, {(dir / "nor.lodrex").string()});
    EXPECT_EQ(text.code, 2);
    EXPECT_NE(text.out.find("Not calculated: Use larger connector or smaller bolt"), std::string::npos) << text.out;

    auto record = made({"language=Nor"}, "ctl.lodrex");
    // The length 9 must be passed because the text holds a NUL; it also holds a terminal escape
    // and a newline.
    record.project_name = fixed_width(std::string("A\0B\x1b[2J\nC", 9), 60);
    record.identification = fixed_width("tab\there", 60);
    const auto write = [&](const char* name, const ProjectRecord& r) {
        // The record is written straight from its encoding, so the file holds exactly the bytes
        // set above.
        const auto bytes = encode_project_record(r);
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    write("ctl.lodrex", record);
    const auto answer = run(calc_command, {(dir / "ctl.lodrex").string()});
    // Each control byte is shown as \x and two lowercase hex digits, so the whole text stays on
    // one line.
    EXPECT_NE(answer.out.find("Project         A\\x00B\\x1b[2J\\x0aC\n"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("Identification  tab\\x09here\n"), std::string::npos) << answer.out;
    // No byte below 0x20 other than the line ends reaches the output.
    for (char c : answer.out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    // In JSON the texts are escaped the JSON way and read back whole.
    const auto json = nlohmann::json::parse(run(calc_command, {(dir / "ctl.lodrex").string(), "--json"}).out);
    // JSON keeps the raw bytes, escaped by JSON rules, so they parse back equal to what was
    // stored.
    EXPECT_EQ(json["inputs"]["project_name"].get<std::string>().substr(0, 9), std::string("A\0B\x1b[2J\nC", 9));

    // A refusal that quotes the file's text.
    record.member_kind = fixed_width(std::string("\0\r\x1b]0;x", 7), 10);
    write("kind.lodrex", record);
    for (auto command : {calc_command, suggest_command}) {
        const auto refused = run(command, {(dir / "kind.lodrex").string()});
        EXPECT_EQ(refused.code, 2);
        EXPECT_NE(refused.err.find("\"\\x00\\x0d\\x1b]0;x"), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find('\r'), std::string::npos);
        EXPECT_EQ(refused.err.find(std::string(1, '\0')), std::string::npos);
    }
    // CSV over both files shows the same escaping, with no raw NUL.
    const auto csv = run(calc_command, {(dir / "kind.lodrex").string(), (dir / "ctl.lodrex").string(), "--csv"});
    EXPECT_NE(csv.out.find("\\x00\\x0d"), std::string::npos) << csv.out;
    EXPECT_EQ(csv.out.find(std::string(1, '\0')), std::string::npos);
}

// The direct JSON writer against the tree that nlohmann dumps: the same bytes.
TEST(JsonText, FloatsAreWrittenAsTheTreeDumpsThem) {
    // Fixed values cover both signed zeros, the switch between plain and exponent notation around
    // 1e15 to 1e17 and around 0.0001, the largest float, the smallest normal and the smallest
    // subnormal.
    std::vector<float> values = {0.0f,  -0.0f,   1.3f,          10.0f,           100.0f,  1e15f,
                                 1e16f, 1.5e17f, 123456789.0f,  0.001f,          0.0001f, 0.00012345f,
                                 1e-5f, -25.5f,  3.4028235e38f, 1.17549435e-38f, 1e-45f};
    std::uint32_t bits = 12345;
    for (int i = 0; i < 300000; ++i) {
        // A linear congruential step; reading its 32 bits as a float reaches every exponent range,
        // and non-finite patterns are skipped because float_json writes them as null.
        bits = bits * 1664525u + 1013904223u;  // every bit pattern class: tiny, huge, ordinary
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
        // Adds an ordinary value with two decimals from each step as well.
        values.push_back(static_cast<float>(bits % 100000) / 100.0f);
    }
    for (float f : values) {
        std::string text;
        append_float_json(text, f);
        // ASSERT stops at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(text, float_json(f).dump()) << f;
    }
}

TEST_F(Cli, CalcJsonTextIsTheDumpOfTheTree) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(LODREX_SOURCE_DIR "/examples"))
        if (e.path().extension() == ".lodrex") files.push_back(e.path());
    // Besides the example files: a refused pair with its message, a zero dimension, sizes too
    // small to give a verdict, and texts with tabs, quotes, backslashes and control bytes.
    const std::vector<Args> designs = {
        {"with_connectors=true", "connector_index=0", "bolt_index=6"},  // refused pair: message
        {"standard_dims=false", "b1=0", "language=Eng"},  // zero dimension
        {"standard_dims=false", "b1=0.001", "h2=1e-30"},  // values without a verdict
        {"project_name=tab\there \"quoted\" back\\slash", "identification=\x01\x1f\x7f end"},
    };
    for (std::size_t i = 0; i < designs.size(); ++i) {
        made(designs[i], "d" + std::to_string(i) + ".lodrex");
        files.push_back(dir / ("d" + std::to_string(i) + ".lodrex"));
    }
    ASSERT_GT(files.size(), 10u);
    for (const auto& path : files) {
        CalcRun run;
        // A false result means the file was read; designs not computed still go through the
        // writers below.
        ASSERT_FALSE(calculate_project_file(path, run)) << path;
        const auto tree = calc_json(run);
        // With indent 2 the direct writer must equal the tree dump byte for byte.
        EXPECT_EQ(calc_json_text(run, 2), dump_json(tree)) << path;
        // A line of several files: "file" first, names of any bytes.
        for (const std::string name : {path.string(), std::string("odd\xff\xfe name\n.lodrex")}) {
            // ordered_json keeps insertion order, so "file" leads the line; the second name holds
            // bytes that are not valid UTF-8 and a newline, to test the escaping of the name.
            nlohmann::ordered_json line = {{"file", name}};
            for (const auto& [key, value] : tree.items()) line[key] = value;
            // An indent of -1 together with a file name asks for the single-line form used when
            // several files are written.
            EXPECT_EQ(calc_json_text(run, -1, &name), dump_json_line(line)) << path;
        }
    }
}

}  // namespace
}  // namespace lodrex
