// The reader on records no program of ours writes: a material factor that would make every
// capacity infinite or negative, and files that are not files of bytes at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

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
        EXPECT_EQ(refusal_message(*d.refusal, "Eng", "1.1.0"),
                  std::string("The project file cannot be opened: the field gamma_m holds ") + shown +
                      ", allowed is >= 1.0.");
        EXPECT_EQ(refusal_message(*d.refusal, "Nor", "1.1.0"),
                  std::string("Prosjektfilen kan ikke åpnes: feltet gamma_m har verdien ") + shown +
                      ", tillatt er >= 1.0.");
    }
    // Not a number is still named as such; from 1.0 up a value is a factor.
    EXPECT_EQ(decode_project_record(with_gamma(std::nanf(""))).refusal->reason, RefusalReason::not_finite);
    for (float gamma : {1.0f, 1.3f, std::numeric_limits<float>::max()})
        EXPECT_TRUE(decode_project_record(with_gamma(gamma)).ok()) << gamma;
}

TEST(HardeningRecord, DeviceFilesAreRefusedLikeShortOrEmptyRecords) {
    const auto null = read_project_file("/dev/null");
    ASSERT_FALSE(null.ok());
    EXPECT_EQ(null.error->refusal->reason, RefusalReason::too_short);
    // An endless source gives one record's worth of zero bytes, and a load-duration class of 0.
    const auto zero = read_project_file("/dev/zero");
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error->refusal->field, "load_duration_class");
}

}  // namespace
}  // namespace lodrex
