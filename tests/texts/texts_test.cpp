// The catalogue itself: every row has a text in every language, and the keys a window looks
// captions up by are unique within their window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/texts.h"

namespace lodrex {
namespace {

constexpr Language kLanguages[] = {Language::nor, Language::eng};
static_assert(std::size(kLanguages) == kLanguageCount);

TextId id_at(std::size_t i) { return static_cast<TextId>(i); }

TEST(TextCatalogue, EveryRowHasATextInEveryLanguageUnlessMarkedEmpty) {
    ASSERT_GT(kTextCount, 0u);
    for (std::size_t i = 0; i < kTextCount; ++i) {
        for (Language language : kLanguages) {
            const char* t = text(id_at(i), language);
            ASSERT_NE(t, nullptr) << text_id_name(id_at(i)) << " has no column for language "
                                  << language_index(language);
            // An empty text is only allowed where the row says kNoText.
            EXPECT_TRUE(*t != '\0' || t == kNoText) << text_id_name(id_at(i)) << " is empty";
        }
    }
}

TEST(TextCatalogue, IdNamesAreUniqueAndLookUpTheirOwnRow) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < kTextCount; ++i)
        EXPECT_TRUE(names.insert(text_id_name(id_at(i))).second) << text_id_name(id_at(i));
    EXPECT_STREQ(text_id_name(TextId::cap_Fra_bolter), "cap_Fra_bolter");
    EXPECT_STREQ(text(TextId::cap_Fra_bolter, Language::nor), "Boltedata");
    EXPECT_STREQ(text(TextId::cap_Fra_bolter, Language::eng), "Bolt data");
}

// A language may place a value elsewhere or leave it out; a value is never read as a pattern.
TEST(TextCatalogue, FillPutsTheValuesWhereTheLanguageWantsThem) {
    EXPECT_EQ(fill("%2 of %1", {"a", "b"}), "b of a");
    EXPECT_EQ(fill("no value here ", {"a"}), "no value here ");
    EXPECT_EQ(fill("%1 and %3, 25% ", {"%2", "x"}), "%2 and %3, 25% ");
    EXPECT_EQ(fill(text(TextId::file_not_found, Language::nor), {"C:\\p%1.lodrex"}),
              "Følgende fil finnes ikke : -C:\\p%1.lodrex");
}

TEST(TextCatalogue, CaptionKeysAreUniquePerWindowAndNameTheirIds) {
    for (const auto& [group, rows] :
         {std::pair{"main window", main_window_caption_rows()}, std::pair{"class dialog", class_dialog_caption_rows()},
          std::pair{"accessible names", accessible_name_rows()}}) {
        std::set<std::string> controls;
        ASSERT_FALSE(rows.empty()) << group;
        for (const Caption& row : rows) {
            ASSERT_NE(row.control, nullptr);
            EXPECT_TRUE(controls.insert(row.control).second) << group << ": " << row.control << " twice";
            // The id is the control's name behind its group prefix, so a reader finds one from the other.
            const std::string id = text_id_name(row.id);
            EXPECT_EQ(id.substr(id.find('_') + 1), row.control) << group;
        }
    }
}

}  // namespace
}  // namespace lodrex
