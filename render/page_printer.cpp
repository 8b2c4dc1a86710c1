#include "render/page_printer.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "texts/texts.h"

namespace lodrex {
namespace {

// Line widths of the report are counted in printer dots; a dot of a 300 dpi printer keeps the
// title frame (6 dots) at half a millimetre and thin lines visible at any resolution.
constexpr double kReportDotsPerInch = 300.0;

// A4 less these margins is 200 x 290 mm, so one page unit is exactly a millimetre in the PDF.
const QMarginsF kPdfMarginsMm(5.0, 3.5, 5.0, 3.5);

void set_up_pdf(QPdfWriter& writer, const DesignState& first) {
    writer.setPageLayout(report_pdf_page_layout());
    writer.setTitle(QStringLiteral("Lodrex - ") + QString::fromStdString(first.project_name).trimmed());
    writer.setCreator(QStringLiteral("Lodrex ") + QString::fromLatin1(kProgramVersion));
}

// Passes everything on, except that the end of one report is the start of the next one's page.
class NextReportTarget : public ReportTarget {
  public:
    explicit NextReportTarget(ReportTarget& pages) : pages_(pages) {}
    DrawingSurface& surface() override { return pages_.surface(); }
    bool new_page() override { return pages_.new_page(); }
    bool end_document() override { return pages_.new_page(); }

  private:
    ReportTarget& pages_;
};

}  // namespace

QPageLayout report_pdf_page_layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPdfMarginsMm, QPageLayout::Millimeter);
}

PagePrinter::PagePrinter(QPagedPaintDevice& device) : device_(device) {}

PagePrinter::~PagePrinter() {
    if (painter_.isActive()) painter_.end();
}

bool PagePrinter::begin() {
    if (!painter_.begin(&device_)) return false;
    // The painter's origin is the top-left of the printable area.
    const QRectF printable(0, 0, device_.width(), device_.height());
    surface_ = std::make_unique<PainterSurface>(painter_, printable, device_.logicalDpiX() / kReportDotsPerInch);
    return true;
}

bool PagePrinter::new_page() { return device_.newPage(); }

bool PagePrinter::end_document() { return painter_.end(); }

ReportStamp current_report_stamp() {
    const QDateTime now = QDateTime::currentDateTime();
    return {QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString(),
            now.time().toString(QStringLiteral("hh:mm:ss")).toStdString()};
}

ReportError write_report_pdf(const QString& path, const DesignState& s, const SpacingTable& table,
                             const ReportStamp& stamp) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {QString::fromUtf8(text(TextId::report_write_failed, s.language)).arg(path, file.errorString())};
    {
        QPdfWriter writer(&file);
        set_up_pdf(writer, s);
        PagePrinter pages(writer);
        if (!pages.begin() || !draw_report(pages, s, table, stamp))
            return {QString::fromUtf8(text(TextId::report_draw_failed, s.language)).arg(path)};
    }
    if (!file.commit())
        return {QString::fromUtf8(text(TextId::report_save_failed, s.language)).arg(path, file.errorString())};
    return {};
}

QByteArray reports_pdf(const std::vector<ReportDesign>& designs, const ReportStamp& stamp) {
    if (designs.empty()) return {};
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        set_up_pdf(writer, *designs.front().state);
        PagePrinter pages(writer);
        if (!pages.begin()) return {};
        NextReportTarget next(pages);
        for (std::size_t i = 0; i < designs.size(); ++i) {
            ReportTarget& target = i + 1 < designs.size() ? static_cast<ReportTarget&>(next) : pages;
            if (!draw_report(target, *designs[i].state, *designs[i].table, stamp)) return {};
        }
    }
    return pdf;
}

ReportError print_report_pages(QPrinter& printer, const DesignState& s, const SpacingTable& table,
                               const ReportStamp& stamp) {
    const QString name = printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    PagePrinter pages(printer);
    if (!pages.begin()) return {QString::fromUtf8(text(TextId::printer_start_failed, s.language)).arg(name)};
    const bool drawn = draw_report(pages, s, table, stamp);
    if (!drawn || printer.printerState() == QPrinter::Error)
        return {QString::fromUtf8(text(TextId::printer_error, s.language)).arg(name)};
    return {};
}

}  // namespace lodrex
