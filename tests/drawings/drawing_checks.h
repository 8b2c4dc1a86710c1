// Checks on recorded pictures that stand in for looking at them: every text inside the picture,
// apart from the other texts and crossed by no line.
#pragma once

#include <string>
#include <vector>

#include "drawings/sketch.h"
#include "surface/picture.h"

namespace lodrex::test {

// The glyph box of a recorded text in picture units (text hangs from its top-left corner).
inline sketch::Box glyph_box(const Picture& p, const DrawOp& op) {
    const double kx = 100.0 / p.width_pt(), ky = 100.0 / p.height_pt();
    const double w = sketch::text_width(op.text, {op.font.size, op.colour, op.font.bold, op.font.italic}) * kx;
    const Point a = op.points[0];
    return {a.x, a.y - 0.905 * op.font.size * ky, a.x + w, a.y - 0.19 * op.font.size * ky};
}

// One line per text that is cut off, covers another text or has a line through it.
inline std::vector<std::string> unreadable_texts(const Picture& p) {
    std::vector<std::string> problems;
    std::vector<sketch::Box> boxes;
    std::vector<std::string> texts;
    for (const auto& op : p.ops())
        if (op.kind == DrawOp::Kind::text) boxes.push_back(glyph_box(p, op)), texts.push_back(op.text);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!sketch::Box{0, 0, 100, 100}.contains(boxes[i])) problems.push_back(texts[i] + " is cut off");
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].overlaps(boxes[j])) problems.push_back(texts[i] + " covers " + texts[j]);
    }
    for (const auto& op : p.ops()) {
        const bool outline = op.kind == DrawOp::Kind::polygon && !op.filled;
        if (op.kind != DrawOp::Kind::line && !outline) continue;
        const std::size_t n = op.points.size(), sides = outline ? n : n - 1;
        for (std::size_t k = 0; k < sides; ++k)
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (sketch::clip_segment(op.points[k], op.points[(k + 1) % n], boxes[i]))
                    problems.push_back("a line crosses " + texts[i]);
    }
    return problems;
}

}  // namespace lodrex::test
