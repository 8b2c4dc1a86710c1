// The window's two drawings of a design as files: the connection picture and the spacing
// diagram, each as SVG (vector, texts kept as text) and PNG, drawn by the same pictures the
// window's boxes replay.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "model/design_state.h"

namespace lodrex {

class Picture;

// The pictures the window shows for the design (the diagram is the one of both diagram boxes);
// nullptr when the design has none (no complete pass yet).
std::shared_ptr<const Picture> shown_connection_picture(const DesignState& s);
std::shared_ptr<const Picture> shown_spacing_diagram(const DesignState& s);

// A picture at its own proportions on white: SVG in points (one user unit a point), PNG at
// kDrawingPngDpi with that resolution in the file. Empty when it could not be drawn.
inline constexpr int kDrawingPngDpi = 288;
QByteArray picture_svg(const Picture& picture, const QString& title);
QByteArray picture_png(const Picture& picture);

// The four files, in this order.
inline constexpr std::array<const char*, 4> kDrawingFileNames{"connection.svg", "connection.png", "spacing.svg",
                                                              "spacing.png"};
struct DrawingFiles {
    std::array<QByteArray, 4> bytes;  // by kDrawingFileNames
};

// Both drawings of the design in both formats, or nothing when one of them is missing or could
// not be drawn. Titles of the SVG files in the design's language.
std::optional<DrawingFiles> design_drawing_files(const DesignState& s);

}  // namespace lodrex
