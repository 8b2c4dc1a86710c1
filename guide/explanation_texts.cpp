/*
 * Holds each explanation window's content as fixed row tables, one per window and language, built
 * from small row builders. rows() picks a table through per-window arrays indexed by
 * language_index. caption() takes the window title from the text catalogue instead. texts()
 * flattens a table's pieces into owned strings. Every piece is a string_view into a string
 * literal, so the tables and their views stay valid for the whole program.
 */
#include "guide/explanation_texts.h"

#include <array>

#include "texts/texts.h"

namespace lodrex::explanation {
namespace {

// Small builders so the tables below read like the windows.
Row heading(std::string_view s) { return Row{RowKind::text, Style::heading, {{Cell::margin, s, {}}}}; }
// Same as heading() except for the style: note rows are drawn blue and headings bold, each as one
// piece at the margin.
Row line(std::string_view s) { return Row{RowKind::text, Style::plain, {{Cell::margin, s, {}}}}; }
Row note(std::string_view s) { return Row{RowKind::text, Style::note, {{Cell::margin, s, {}}}}; }
// A gap has no pieces and is drawn 0.6 of a row high (kGapLines), not the full `lines` of 1.
Row gap() { return Row{RowKind::gap, Style::plain, {}}; }
// A label at the margin with its description in the column.
Row pair(std::string_view label, std::string_view text, Style style = Style::plain) {
    // The column's x comes from the widest margin label among rows that also have a column piece,
    // so a long label here moves the column for the whole window.
    return Row{RowKind::text, style, {{Cell::margin, label, {}}, {Cell::column, text, {}}}};
}
// A further line of a description, in the column.
Row more(std::string_view text, Style style = Style::plain) {
    // A column piece with no margin piece, so the text lines up under the previous pair's
    // description; its label width does not count towards the column's x.
    return Row{RowKind::text, style, {{Cell::column, text, {}}}};
}
// Pieces that follow one another on one line.
Row run(std::vector<std::string_view> pieces) {
    // The first piece goes at the margin and each later one as Cell::after. Drawing adds a space
    // between two pieces unless the earlier one is empty or ends in a space. For {"The program
    // calculates ", "he", "as follows:"}, "he" follows straight on and one space is put before "as
    // follows:".
    Row r{RowKind::text, Style::plain, {}};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        r.pieces.push_back({i == 0 ? Cell::margin : Cell::after, pieces[i], {}});
    return r;
}
// `lines` sets the picture's band as lines × row height. The picture fills 92% of that band at
// most, and never more than 1.3 times its natural size.
Row picture(RowKind kind, double lines) { return Row{kind, Style::plain, {}, lines}; }

// n_ef for connectors: the formula is a line of text with "ef" set small after its first n.
Row connector_formula() {
    // The spaces after the first "n" leave room for the subscript. "ef" is drawn at 0.7 of the
    // row's font size, at the first piece's x plus the width of its anchor "n", and 0.45 of a text
    // height below the row's baseline.
    return Row{
        RowKind::text, Style::plain, {{Cell::margin, "n   = 2 + (1- n / 20) (n-2)", {}}, {Cell::subscript, "ef", "n"}}};
}

// Callers must keep passing literals or other text that outlives these tables, since Piece stores
// only views.
const std::vector<Row> kLoadDurationEng = {
    heading("Definition of Load-duration classes :"),
    gap(),
    pair("Permanent :", "Self-weight, (more than 10 years)"),
    pair("Long-term :", "Storage, (6 months - 10 years)"),
    pair("Medium-term :", "Imposed floor load, snow, (1 week - 6 months)"),
    pair("Short-term :", "Wind,snow  (less than a week)"),
    pair("Instantaneous :", "Wind and accidental loads"),
    gap(),
    pair("NB :", "If a loacombination consist of loads from different", Style::note),
    more("load-duration classes, the user must choose the load", Style::note),
    more("with the shortest duration for calculating kmod", Style::note),
};

const std::vector<Row> kLoadDurationNor = {
    heading("Definisjon av lastvarighetsklasser :"),
    gap(),
    pair("Permanent :", "Egenlast, (mer enn 10 år)"),
    pair("Langtidslast :", "Lager last, (6 måneder -10 år)"),
    pair("Halvårslast :", "Gulv last, snø, (1 uke - 6 måneder)"),
    more("Personlast i offentlige lokaler"),
    pair("Kortidslast :", "Vindlast,snø  (mindre enn en uke)"),
    pair("Øyeblikkslast :", "Vind og Ulykkeslast"),
    gap(),
    pair("NB :", "Dersom en lastkombinasjon består av laster fra ulike ", Style::note),
    more("lastvarihetsklasser, må brukeren velge lasten med ", Style::note),
    more("kortest varighet for beregning av kmod", Style::note),
};

const std::vector<Row> kServiceClassEng = {
    heading("Definition of service classes :"),
    gap(),
    pair("Class 1 :", "Moisture content in the material corresponding to a temperature"),
    more("of 20 degree C  and the relative humidity only exceeding 65% for"),
    more("a few weeks per year"),
    gap(),
    pair("Class 2 :", "Moisture content in the material corresponding to a temperature"),
    more("of 20 degree C  and the relative humidity only exceeding 85% for."),
    more("a few weeks per year"),
    gap(),
    pair("Class 3 :", "Climatic conditions leading to higher moisture contents than "),
    more("service class 2 "),
    gap(),
    note("More information about service classes may be given"),
    note("in the National annex. "),
};

const std::vector<Row> kServiceClassNor = {
    heading("Definisjon av klimaklasser :"),
    gap(),
    pair("Klasse 1 :", "Bolteforbindelser innendørs i rom som er vanligvis oppvarmet."),
    more("Bolteforbindelser i yttervegger som vanligvis er oppvarmet"),
    more("og som er beskyttet av dampsperre på varm side"),
    more("og av vindsperre og luftet kledning på motsatt side."),
    gap(),
    pair("Klasse 2 :", "Bolteforbindelser i bygninger som ikke oppvarmet men ventilert."),
    more("og bolteforbindelser i friluftsom er beskyttet mot regn."),
    gap(),
    pair("Klasse 3 :", "Bolteforbindelser som ikke er beskyttet mot regn"),
};

// A worked fit: 17 text rows, a 3-row picture and three gaps of 0.6 give 21.8 rows. 94 / 21.8 ≈
// 4.31 is above the fixed step of 4 for this window, so rows step by 4 units.
const std::vector<Row> kEffectiveBoltsEng = {
    heading("Effective number of bolts:"),
    line("Effective number of bolts is depending upon number of bolts in a row and the distance "),
    line("between the bolts."),
    line("For loads and for bolts parallel to the grain direction the number of"),
    line("effective bolts are calculated as follows:"),
    picture(RowKind::effective_bolts_formula, 3),
    line("n=  Number of bolts in a row"),
    line("a1= Spacing between bolts in the grain direction "),
    line("d=  Diameter of the bolts"),
    line("By increasing the distance between the bolts the user can increase the capacity"),
    gap(),
    heading("Effective number of connectors:"),
    line("Effective number of connectors is depending upon number of bolts in a row and the distance "),
    line("between the bolts."),
    line("For loads and for bolts parallel to the grain direction the number of"),
    line("effective bolts are calculated as follows:"),
    gap(),
    connector_formula(),
    gap(),
    line("n=  Number of bolts in a row"),
    line("By increasing the distance between the bolts, the capacity of the connectors will also increase"),
};

const std::vector<Row> kEffectiveBoltsNor = {
    heading("Effektive antall bolter:"),
    line("Effektive antall bolter er avhengig av antall bolter på rekke og avstanden mellom boltene."),
    line("For belastning og for bolter parallelt med fiberetningen beregnes antall"),
    line("effektive bolter etter følgende formula:"),
    picture(RowKind::effective_bolts_formula, 3),
    line("n=  Antall bolter på rekke parallelt med fiberretningen"),
    line("a1= Avstand mellom bolter i mm "),
    line("d=  Diameter på bolter i mm"),
    line("Ved å øke avstanden mellom boltene kan brukeren øke kapasiteten av bolterekken"),
    gap(),
    heading("Effektive antall forbindere:"),
    line("Effektive antall forbindere er avhengig av antall bolter på rekke og avstanden mellom boltene."),
    line("For belastning og for forbindere parallelt med fiberetningen beregnes antall"),
    line("effektive forbindere etter følgende formula:"),
    gap(),
    connector_formula(),
    gap(),
    line("n=  Antall forbindere på rekke parallelt med fiberretningen"),
    line("Økes avstanden mellom boltene vil kapasiteten av forbindere også økes"),
};

// A worked fit: 16 text rows, pictures of 3.2 and 9 rows and three gaps make 30 rows. The step
// becomes min(7, 94 / 30) ≈ 3.13 units, and the font follows from that step.
const std::vector<Row> kSplittingEng = {
    heading("Splitting capacity:"),
    line("When a member is influenced by tension forces perpendicular to the grain"),
    line("possibility of splitting may occur"),
    line("The capacity of the connection is depending upon that splitting does not occur."),
    line("The characteristic capacity against splitting is calculated by the following formula:"),
    picture(RowKind::splitting_formula, 3.2),
    picture(RowKind::splitting_sketch, 9),
    line("w =  Modification factor, 1 for bolts"),
    line("he= Distance between the loaded edge"),
    line("and the most distanced bolt"),
    line("h=  Member height"),
    line("b =  Member thickness"),
    gap(),
    line("When the force is not perpendicular to the grain,the program "),
    line("will use the perpendicular component of the force."),
    gap(),
    run({"The program calculates ", "he", "as follows:"}),
    line("he = h- a"),
    gap(),
    line("If the user wants a diffenrent location of the bolts,"),
    run({"he", "can be defined by manual input."}),
};

const std::vector<Row> kSplittingNor = {
    heading("Tverrsnittsbrudd:"),
    line("Når trevirket er påvirket av strekkkrefter vinkelrett på fiberretningen"),
    line("kan det oppstå splitting av trevirke"),
    line("Kapasiteten av en forbindelse er avhengig av at ikke tverrsstrekkbrudd opptrer."),
    line("Karakterisk kapasitet for splitting beregnes etter følgende formula:"),
    picture(RowKind::splitting_formula, 3.2),
    picture(RowKind::splitting_sketch, 9),
    line("w =  Korreksjonsfaktor, 1 for bolter"),
    line("he= Avstand mellom senter av bolt som har  "),
    line("størst avstand til den belastete kant "),
    line("h=  Høyde av stav som påvirkes av strekk på tverrs"),
    line("b =  Bredde (tykkelse) av stav som påvirkes av strekk på tverrs"),
    gap(),
    line("Når kraften ikke er vinkelerett på fiberretningen vil programmet "),
    line("benytte den vinkelrette komponenten for kontroll."),
    gap(),
    run({"Programmet beregner", "he", "som følger:"}),
    line("he = h - a"),
    gap(),
    line("Dersom brukeren ønsker en annen plassering av bolter,"),
    run({"kan", "he", "legges inn manuelt."}),
};

}  // namespace

// Both lines of an array must stay in the Language enum's order, Norwegian first and English
// second. Otherwise one language's window shows the other's text.
const std::vector<Row>& rows(ExplanationKind kind, Language language) {
    // Each explanation is a whole document per language, in the Language enum's order.
    using Documents = std::array<const std::vector<Row>*, kLanguageCount>;
    static const Documents load_duration{&kLoadDurationNor, &kLoadDurationEng};
    static const Documents service_class{&kServiceClassNor, &kServiceClassEng};
    static const Documents effective_bolts{&kEffectiveBoltsNor, &kEffectiveBoltsEng};
    static const Documents splitting{&kSplittingNor, &kSplittingEng};
    // The index must be below kLanguageCount, because the arrays are read without a bounds check.
    const std::size_t i = language_index(language);
    switch (kind) {
        case ExplanationKind::load_duration: return *load_duration[i];
        case ExplanationKind::service_class: return *service_class[i];
        case ExplanationKind::effective_bolts: return *effective_bolts[i];
        // Splitting leaves the switch through break, so the return after it also serves any value
        // outside the four named cases.
        case ExplanationKind::splitting: break;
    }
    return *splitting[i];
}

// Unlike the rows, captions are looked up in the shared text catalogue by TextId. The fall-through
// works as in rows(): any kind not matched above gets the splitting caption.
std::string_view caption(ExplanationKind kind, Language language) {
    switch (kind) {
        case ExplanationKind::load_duration: return text(TextId::explanation_load_duration, language);
        case ExplanationKind::service_class: return text(TextId::explanation_service_class, language);
        case ExplanationKind::effective_bolts: return text(TextId::explanation_effective_bolts, language);
        case ExplanationKind::splitting: break;
    }
    return text(TextId::explanation_splitting, language);
}

// Gap and picture rows have no pieces, so they add nothing here. A subscript piece such as "ef"
// comes as its own entry right after its row's first piece, and its anchor is not included.
std::vector<std::string> texts(ExplanationKind kind, Language language) {
    std::vector<std::string> out;
    for (const Row& r : rows(kind, language))
        for (const Piece& p : r.pieces) out.emplace_back(p.text);
    return out;
}

}  // namespace lodrex::explanation
