// The reader on records no program of ours writes: a material factor that would make every
// capacity infinite or negative, and paths that are not files of bytes at all.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <cstring>
#include <limits>
#include <type_traits>

#include "tests/enum_names.h"
#include "files/project_file.h"
#include "files/record_state.h"

namespace lodrex {
namespace {

std::vector<std::uint8_t> with_gamma(float gamma) {
    DesignState s;
    apply_new_project_defaults(s);
    s.b1 = 73, s.h1 = 198, s.b2 = 61, s.h2 = 223;
    auto b = encode_project_record(fill_project_record(s, s.project_name, s.identification));
    std::memcpy(&b[147], &gamma, 4);
    return b;
}

TEST(HardeningRecord, MaterialFactorMustBeAtLeastOne) {
    const std::pair<float, const char*> refused[] = {{0.0f, "0"},
                                                     {-0.0f, "-0"},
                                                     {-1.3f, "-1.3"},
                                                     {-std::numeric_limits<float>::denorm_min(), "-1.4013e-45"},
                                                     {std::numeric_limits<float>::denorm_min(), "1.4013e-45"},
                                                     {0.3f, "0.3"},
                                                     {0.999f, "0.999"}};
    for (const auto& [gamma, shown] : refused) {
        const auto d = decode_project_record(with_gamma(gamma));
        ASSERT_FALSE(d.ok()) << shown;
        EXPECT_EQ(*d.refusal, (RecordRefusal{RefusalReason::out_of_range, "gamma_m", shown, ">= 1.0"}));
        EXPECT_EQ(refusal_message(*d.refusal, Language::eng, "1.1.0"),
                  std::string("The project file cannot be opened: the field gamma_m holds ") + shown +
                      ", allowed is >= 1.0.");
        EXPECT_EQ(
            refusal_message(*d.refusal, Language::nor, "1.1.0"),
            std::string("Prosjektfilen kan ikke åpnes: feltet gamma_m har verdien ") + shown + ", tillatt er >= 1.0.");
    }
    // Not a number is still named as such; from 1.0 up a value is a factor.
    EXPECT_EQ(decode_project_record(with_gamma(std::nanf(""))).refusal->reason, RefusalReason::not_finite);
    for (float gamma : {1.0f, 1.3f, std::numeric_limits<float>::max()})
        EXPECT_TRUE(decode_project_record(with_gamma(gamma)).ok()) << gamma;
}

// Member sizes, the load and a hand-entered he beyond their physical bounds describe no joint:
// (0 is how an empty box is held: a member size of 0 stops the calculation as before)
// refused with the field named. Sizes count only in free input and he only when entered by hand.
TEST(HardeningRecord, SizesLoadAndHandHeHavePhysicalBounds) {
    const float huge = std::numeric_limits<float>::max();
    struct Case {
        const char* field;
        float value;
        const char* shown;  // nullptr: accepted
        const char* allowed;
    };
    const Case cases[] = {
        {"b1", 3e38f, "3e+38", "0..5000 mm"},
        {"h1", 5000.5f, "5000.5", "0..5000 mm"},
        {"b2", -0.5f, "-0.5", "0..5000 mm"},
        {"h2", -huge, "-3.402823e+38", "0..5000 mm"},
        {"load_p", 100000.5f, "100000.5", "-100000..100000 kN"},
        {"load_p", -1e6f, "-1000000", "-100000..100000 kN"},
        {"he_manual_value", -0.5f, "-0.5", "0..5000 mm"},
        {"he_manual_value", 5001.0f, "5001", "0..5000 mm"},
        {"b1", 5000.0f, nullptr, ""},
        {"b2", 0.0f, nullptr, ""},  // an empty box: the calculation stops on it
        {"h1", -0.0f, nullptr, ""},
        {"h2", std::numeric_limits<float>::denorm_min(), nullptr, ""},
        {"load_p", -100000.0f, nullptr, ""},
        {"load_p", 0.0f, nullptr, ""},
        {"he_manual_value", 5000.0f, nullptr, ""},
        {"he_manual_value", -0.0f, nullptr, ""},
    };
    DesignState s;
    apply_new_project_defaults(s);
    s.standard_dims = false;
    s.manual_he = true;
    s.b1 = 73, s.h1 = 198, s.b2 = 61, s.h2 = 223, s.he_manual_value = 100;
    for (const auto& c : cases) {
        auto r = fill_project_record(s, s.project_name, s.identification);
        visit_record_fields(r, [&](const char* name, auto& field, auto...) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>)
                if (std::string(name) == c.field) field = c.value;
        });
        const auto refusal = validate_project_record(r);
        if (!c.shown) {
            EXPECT_FALSE(refusal) << c.field << " " << c.value;
            continue;
        }
        ASSERT_TRUE(refusal) << c.field << " " << c.value;
        EXPECT_EQ(*refusal, (RecordRefusal{RefusalReason::out_of_range, c.field, c.shown, c.allowed}));
        EXPECT_EQ(refusal_message(*refusal, Language::eng, "1.1.0"),
                  std::string("The project file cannot be opened: the field ") + c.field + " holds " + c.shown +
                      ", allowed is " + c.allowed + ".");
        // Where the field is not read, its value does not matter.
        r.standard_dims = true;
        r.manual_he = false;
        if (std::string(c.field) != "load_p") {
            EXPECT_FALSE(validate_project_record(r)) << c.field;
        }
    }
}

// Anything but a regular file is refused before it is read, without waiting: a pipe nobody
// writes to, an endless device, a folder, a link to a pipe. The message names the path.
TEST(HardeningRecord, OnlyRegularFilesAreRead) {
    char tmpl[] = "/tmp/lodrex-kinds-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    ASSERT_EQ(::mkfifo((dir / "pipe.lodrex").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir / "pipe.lodrex", dir / "link.lodrex");
    std::filesystem::create_directory(dir / "folder.lodrex");
    struct Case {
        std::string path;
        const char* eng;
        const char* nor;
    };
    const Case cases[] = {
        {(dir / "pipe.lodrex").string(), "a named pipe", "et navngitt rør"},
        {(dir / "link.lodrex").string(), "a named pipe", "et navngitt rør"},
        {(dir / "folder.lodrex").string(), "a folder", "en mappe"},
        {"/dev/null", "a character device", "en tegnenhet"},
        {"/dev/zero", "a character device", "en tegnenhet"},
    };
    ::alarm(20);  // a reader that waits fails the test instead of hanging it
    for (const auto& c : cases) {
        const auto read = read_project_file(c.path);
        ASSERT_FALSE(read.ok()) << c.path;
        EXPECT_EQ(read.error->kind, FileErrorKind::not_regular) << c.path;
        EXPECT_EQ(file_error_message(*read.error, Language::eng, "1.1.0"),
                  "Cannot open " + c.path + ": it is " + c.eng + ", not a project file.");
        EXPECT_EQ(file_error_message(*read.error, Language::nor, "1.1.0"),
                  "Kan ikke åpne " + c.path + ": det er " + c.nor + ", ikke en prosjektfil.");
    }
    ::alarm(0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lodrex
