// The report from the main window: on a printer chosen in Qt's print dialog, in Qt's print
// preview, or as a PDF file chosen in a save dialog. Cancelling either dialog returns to the window with nothing
// changed; failures are told in a message box. The design is only read.
#pragma once

#include "spacing/spacing_table.h"
#include "model/design_state.h"

class QWidget;

namespace lodrex {

enum class ReportOutcome { done, cancelled, failed };

// The print dialog without print-to-file and without a selection choice, then both pages.
ReportOutcome print_report(QWidget* main, const DesignState& s, const SpacingTable& table);

// Qt's print preview of both pages, drawn as they are printed; its Print button prints them.
// A page that could not be drawn is told after the preview closes.
ReportOutcome preview_report(QWidget* main, const DesignState& s, const SpacingTable& table);

// A save dialog for the PDF file, then both pages written there.
ReportOutcome export_report_pdf(QWidget* main, const DesignState& s, const SpacingTable& table);

}  // namespace lodrex
