/*
 * Builds the standard section lists of sawn timber and glulam once, on first use, and answers rows
 * of them by index. A row counts through the series in order, each width with its depths, so sawn
 * row 0 is 36 x 73 and row 6 is 48 x 73. lookup_section hands out a row as a value, and section_of
 * copies a row's width and depth into b and h of one member of the inputs.
 */
#include "model/sections.h"

#include <cstdio>
#include <initializer_list>

#include "model/tables.h"

namespace lodrex {
namespace {

// One width with the depths it comes in, all in mm.
struct Series {
    int b;
    std::initializer_list<int> depths;
};

std::vector<Section> build(bool pad_depth, std::initializer_list<Series> series) {
    std::vector<Section> out;
    for (const auto& s : series)
        for (int h : s.depths) {
            char buf[32];
            // The glulam list right-aligns its depths to three places ("90 x  90").
            std::snprintf(buf, sizeof buf, pad_depth ? "%d x %3d" : "%d x %d", s.b, h);
            out.push_back({static_cast<float>(s.b), static_cast<float>(h), buf});
        }
    return out;
}

}  // namespace

const std::vector<Section>& section_list(MemberKind member_kind) {
    static const std::vector<Section> sawn = build(false, {
                                                              {36, {73, 98, 123, 148, 173, 198}},
                                                              {48, {73, 98, 123, 148, 173, 198, 223}},
                                                              {61, {98, 123, 148, 173, 198, 223}},
                                                              {73, {98, 123, 148, 173, 198, 223}},
                                                              {98, {98, 123, 198, 223}},
                                                          });
    static const std::vector<Section> glulam = build(
        true, {
                  {90, {90, 115, 135, 180, 225, 270, 315, 360, 405, 450, 495, 540, 585, 630}},
                  {115, {90, 115, 135, 180, 225, 270, 315, 360, 405, 450, 495, 540, 585, 630}},
                  {140, {135, 180, 225, 270, 315, 360, 405, 450, 495, 540, 585, 630}},
              });
    // Any kind other than glulam gets the sawn list.
    return member_kind == MemberKind::glulam ? glulam : sawn;
}

std::optional<Section> lookup_section(MemberKind member_kind, int row) {
    const auto& list = section_list(member_kind);
    if (row < 0 || row >= static_cast<int>(list.size())) return std::nullopt;
    return list[row];
}

bool section_of(DesignInputs& s, MemberKind member_kind, int member, int row) {
    const auto& list = section_list(member_kind);
    // A row outside the list returns false and leaves the inputs untouched; the kind comes from
    // the argument, not from s.member_kind.
    if (row < 0 || row >= static_cast<int>(list.size())) return false;
    const Section* sec = &list[static_cast<std::size_t>(row)];
    // Any member other than 1 writes b2 and h2.
    if (member == 1) {
        s.b1 = sec->b;
        s.h1 = sec->h;
    } else {
        s.b2 = sec->b;
        s.h2 = sec->h;
    }
    return true;
}

}  // namespace lodrex
