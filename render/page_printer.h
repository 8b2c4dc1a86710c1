// The calculation report on paper and in PDF: a page target over a QPrinter or a QPdfWriter. The
// printable area of the page is mapped onto the report's 200 x 290 page system with y upwards;
// text stays vector text in an embedded font.
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QByteArray>
#include <memory>
#include <vector>

#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "render/painter_surface.h"
#include "report/report.h"

class QPrinter;

namespace lodrex {

class PagePrinter : public ReportTarget {
  public:
    // The device must be set up (page size, margins, resolution); nothing is painted until begin.
    explicit PagePrinter(QPagedPaintDevice& device);
    ~PagePrinter() override;

    // Starts painting on the device; false when it cannot be opened (no printer, no file).
    bool begin();
    DrawingSurface& surface() override { return *surface_; }
    bool new_page() override;
    bool end_document() override;

  private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
};

// The page of the report's PDF: A4 portrait with margins that make one page unit a millimetre.
QPageLayout report_pdf_page_layout();

// Today's date in the system's short format and the time as hh:mm:ss.
ReportStamp current_report_stamp();

// Why writing the report failed; empty when it worked.
struct ReportError {
    QString what;  // the failing step, e.g. "could not create ..."
    explicit operator bool() const { return !what.isEmpty(); }
};

// The report as a PDF file: A4 portrait, margins that make one page unit a millimetre. Written
// beside the target and renamed into place, so a failure leaves an existing file as it was.
ReportError write_report_pdf(const QString& path, const DesignState& s, const SpacingTable& table,
                             const ReportStamp& stamp);

// One design of a PDF with several reports.
struct ReportDesign {
    const DesignState* state;
    const SpacingTable* table;
};

// The reports of the designs one after the other, each on its own kReportPages pages, as the
// bytes of one PDF (A4, as write_report_pdf). Empty when a page could not be drawn.
QByteArray reports_pdf(const std::vector<ReportDesign>& designs, const ReportStamp& stamp);

// The report on a printer chosen and set up by the caller (paper and orientation as left there).
ReportError print_report_pages(QPrinter& printer, const DesignState& s, const SpacingTable& table,
                               const ReportStamp& stamp);

}  // namespace lodrex
