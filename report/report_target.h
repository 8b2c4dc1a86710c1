// Where the calculation report goes: a drawing surface that also knows about pages. The printer
// and PDF writer implement it in render/; the recording target below keeps every page for tests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "surface/recording_surface.h"

namespace lodrex {

class ReportTarget {
  public:
    virtual ~ReportTarget() = default;
    // The surface of the current page. It is the same surface on every page, so font, colour and
    // line width carry over a page break.
    virtual DrawingSurface& surface() = 0;
    // Ends the current page and starts the next; false when the device refused.
    virtual bool new_page() = 0;
    // Finishes the document; false when it could not be finished.
    virtual bool end_document() = 0;
};

// Every page as a list of drawing operations, in page units.
class RecordingReportTarget : public ReportTarget {
  public:
    // One page unit is about a millimetre, so a point is 25.4 / 72 of a unit.
    RecordingReportTarget();
    // Pages recorded on the given surface, e.g. one that measures texts as the printer does.
    explicit RecordingReportTarget(std::unique_ptr<RecordingSurface> surface);

    DrawingSurface& surface() override { return *surface_; }
    bool new_page() override;
    bool end_document() override;

    std::size_t page_count() const { return page_starts_.size(); }
    bool ended() const { return ended_; }
    // Operations of page n (0-based).
    std::vector<DrawOp> page(std::size_t n) const;
    // Text operations of page n in drawing order.
    std::vector<DrawOp> texts(std::size_t n) const;
    // The first text op on page n that equals text, or nullptr.
    const DrawOp* find_text(std::size_t n, std::string_view text) const;

  private:
    std::unique_ptr<RecordingSurface> surface_;
    std::vector<std::size_t> page_starts_{0};
    bool ended_ = false;
};

}  // namespace lodrex
