#include "ui/layout_words.h"

#include "spacing/layouts.h"
#include "ui/language_texts_tables.h"

namespace lodrex {
namespace {

// The member as the object of "along": "the bottom chord", "søylen". The Norwegian definite form
// of the window's member names is regular: a name ending in -e takes -n (bjelke, søyle,
// hanebjelke), the others -en (overgurt, undergurt).
QString member_along(int type, int member, bool eng) {
    const auto captions = member_captions(type, eng ? Language::eng : Language::nor);
    if (!captions) return eng ? QStringLiteral("member %1").arg(member) : QStringLiteral("stav %1").arg(member);
    const QString name = QString::fromUtf8(member == 1 ? captions->member_1 : captions->member_2).trimmed().toLower();
    if (eng) return QStringLiteral("the ") + name;
    return name + (name.endsWith(QLatin1Char('e')) ? QStringLiteral("n") : QStringLiteral("en"));
}

}  // namespace

QString layout_words(const Layout& l, Language language) {
    const bool eng = language == Language::eng;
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
        words = (eng ? QStringLiteral("%1 bolts in a row along %2") : QStringLiteral("%1 bolter på rad langs %2"))
                    .arg(l.bolt_count)
                    .arg(member_along(l.type, along, eng));
    } else {
        words = (eng ? QStringLiteral("%1 bolts in %2 rows of %3 along %4")
                     : QStringLiteral("%1 bolter i %2 rader med %3 langs %4"))
                    .arg(l.bolt_count)
                    .arg(l.rows)
                    .arg(l.per_row)
                    .arg(member_along(l.type, loaded, eng));
    }
    if (l.alt == 'a') words += QStringLiteral(" (Alt. 1)");
    if (l.alt == 'b') words += QStringLiteral(" (Alt. 2)");
    return words;
}

}  // namespace lodrex
