#include "ui/layout_words.h"

#include "spacing/layouts.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

// The member as the object of "along" ("the bottom chord", "søylen"), by connection type 1..5.
constexpr TextId kAlong[5][2] = {
    {TextId::along_top_chord, TextId::along_bottom_chord},
    {TextId::along_beam, TextId::along_column},
    {TextId::along_top_chord, TextId::along_collar_beam},
    {TextId::along_beam, TextId::along_column},
    {TextId::along_beam, TextId::along_column},
};

QString member_along(int type, int member, Language language) {
    if (type < 1 || type > 5) return QString::fromUtf8(text(TextId::member_n, language)).arg(member);
    return QString::fromUtf8(text(kAlong[type - 1][member == 1 ? 0 : 1], language));
}

}  // namespace

QString layout_words(const Layout& l, Language language) {
    // The load acts along member 1 in type 1 and along member 2 in the others. A row with the
    // chosen spacing lies along that member; a row at the angle alpha (the "a" arrangements of
    // types 1 and 3) and the bolts side by side of types 4 and 5 (no rows along the load) lie
    // along the other member.
    const int loaded = l.type == 1 ? 1 : 2;
    const int other = 3 - loaded;
    QString words;
    if (l.bolt_count == 1) {
        words = QStringLiteral("1 bolt");
    } else if (l.rows <= 1) {
        const int along = l.rows == 1 && !row_at_angle(l.code) ? loaded : other;
        words = QString::fromUtf8(text(TextId::layout_one_row, language))
                    .arg(l.bolt_count)
                    .arg(member_along(l.type, along, language));
    } else {
        words = QString::fromUtf8(text(TextId::layout_rows, language))
                    .arg(l.bolt_count)
                    .arg(l.rows)
                    .arg(l.per_row)
                    .arg(member_along(l.type, loaded, language));
    }
    if (l.alt == 'a') words += QStringLiteral(" (Alt. 1)");
    if (l.alt == 'b') words += QStringLiteral(" (Alt. 2)");
    return words;
}

}  // namespace lodrex
