/*
 * Records a report onto one RecordingSurface, and new_page marks each page by the op count at
 * which it starts. The page, texts and find_text methods read the ops from one mark up to the next
 * mark, or up to the end for the last page.
 */
#include "report/report_target.h"

namespace lodrex {

// The argument is 72/25.4, the number of points in a millimetre.
RecordingReportTarget::RecordingReportTarget() : surface_(std::make_unique<RecordingSurface>(72.0 / 25.4)) {}

RecordingReportTarget::RecordingReportTarget(std::unique_ptr<RecordingSurface> surface)
    : surface_(std::move(surface)) {}

bool RecordingReportTarget::new_page() {
    page_starts_.push_back(surface_->ops().size());
    return true;
}

bool RecordingReportTarget::end_document() {
    ended_ = true;
    return true;
}

std::vector<DrawOp> RecordingReportTarget::page(std::size_t n) const {
    const auto& ops = surface_->ops();
    // A page number with no recorded start gives an empty list.
    if (n >= page_starts_.size()) return {};
    // Starts {0, 12} with 20 ops give page 0 as [0, 12) and page 1 as [12, 20).
    const std::size_t end = n + 1 < page_starts_.size() ? page_starts_[n + 1] : ops.size();
    return {ops.begin() + static_cast<std::ptrdiff_t>(page_starts_[n]), ops.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<DrawOp> RecordingReportTarget::texts(std::size_t n) const {
    std::vector<DrawOp> out;
    for (auto& op : page(n))
        if (op.kind == DrawOp::Kind::text) out.push_back(op);
    return out;
}

const DrawOp* RecordingReportTarget::find_text(std::size_t n, std::string_view text) const {
    const auto& ops = surface_->ops();
    if (n >= page_starts_.size()) return nullptr;
    const std::size_t end = n + 1 < page_starts_.size() ? page_starts_[n + 1] : ops.size();
    // Scans the ops in place instead of copying the page, and returns the first text op that
    // matches exactly.
    for (std::size_t i = page_starts_[n]; i < end; ++i)
        if (ops[i].kind == DrawOp::Kind::text && ops[i].text == text) return &ops[i];
    return nullptr;
}

}  // namespace lodrex
