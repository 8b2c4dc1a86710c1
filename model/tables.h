// Fixed material, fastener and factor tables. Project files store list positions, so the row
// order here is part of the file format and must never change.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/design_enums.h"
#include "texts/texts.h"

namespace lodrex {

struct TimberClass {
    const char* name;
    float density;  // characteristic density, kg/m3
    float fc90k;  // compression strength perpendicular to grain, N/mm2
};
struct Bolt {
    const char* name;
    float d;  // mm
    float fuk;  // N/mm2
};
struct Connector {
    TextId name;  // "Tosidig D62" / "Double-sided D62"
    float dc;  // diameter used by the capacity, mm
    float t;  // plate thickness, mm
    float hc;  // total height, mm
    float D;  // diameter used by the spacing rules, mm (48 for the D50)
};

inline constexpr std::array<TimberClass, 5> kSawnClasses{
    {{"C14", 290, 2.0f}, {"C18", 320, 2.2f}, {"C24", 350, 2.5f}, {"C30", 380, 2.7f}, {"C40", 420, 2.9f}}};
inline constexpr std::array<TimberClass, 7> kGlulamClasses{{{"GL24C", 350, 2.4f},
                                                            {"GL28C", 380, 2.7f},
                                                            {"GL32C", 410, 3.0f},
                                                            {"GL36C", 430, 3.3f},
                                                            {"GL24H", 380, 2.7f},
                                                            {"GL28H", 410, 3.0f},
                                                            {"GL32H", 430, 3.3f}}};
inline constexpr std::array<Bolt, 8> kBolts{{{"M12x4.6", 12, 400},
                                             {"M16x4.6", 16, 400},
                                             {"M20x4.6", 20, 400},
                                             {"M24x4.6", 24, 400},
                                             {"M12x8.8", 12, 800},
                                             {"M16x8.8", 16, 800},
                                             {"M20x8.8", 20, 800},
                                             {"M24x8.8", 24, 800}}};
inline constexpr std::array<Connector, 5> kConnectors{{
    {TextId::connector_d50, 50, 1.0f, 13.0f, 48},
    {TextId::connector_d62, 62, 1.2f, 16.0f, 62},
    {TextId::connector_d75, 75, 1.25f, 19.5f, 75},
    {TextId::connector_d95, 95, 1.35f, 24.0f, 95},
    {TextId::connector_d117, 117, 1.5f, 30.0f, 117},
}};
// kmod by load-duration class (rows P, A, B, C, I) and service class (columns 1..3).
inline constexpr float kKmod[5][3] = {
    {0.6f, 0.6f, 0.5f}, {0.7f, 0.7f, 0.55f}, {0.8f, 0.8f, 0.65f}, {0.9f, 0.9f, 0.7f}, {1.1f, 1.1f, 0.9f}};
// The load-duration classes' names by class 1..5.
inline constexpr std::array<TextId, 5> kLoadDurationNames{
    TextId::load_duration_permanent, TextId::load_duration_long_term, TextId::load_duration_medium_term,
    TextId::load_duration_short_term, TextId::load_duration_instantaneous};
inline constexpr std::array<int, 5> kBoltCounts{1, 2, 3, 4, 6};
inline constexpr int kSpacingChoices = 16;  // 5d .. 20d

// Each look-up answers nothing for an index outside its table; the caller then keeps the
// values it had.
std::optional<float> lookup_kmod(int load_duration_class, int service_class);
std::optional<TimberClass> lookup_class(MemberKind member_kind, int class_index);
std::optional<Bolt> lookup_bolt(int bolt_index);
std::optional<Connector> lookup_connector(int connector_index);
std::optional<int> lookup_bolt_count(int bolt_count_index);
// Name of a load-duration class in the language.
std::optional<std::string> load_duration_name(int load_duration_class, Language language);
// Connector/bolt pairs that the program refuses (both grades of a diameter alike).
bool is_refused(int connector_index, int bolt_index);
// "5 x d" .. "20 x d" for the spacing choice, and its list text "5d" .. "20d".
std::string spacing_text(int spacing_index);
std::string spacing_list_text(int spacing_index);

}  // namespace lodrex
