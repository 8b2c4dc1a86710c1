// The window's two drawings as files: the connection picture and the spacing diagram, as SVG
// and PNG, into a folder the engineer chooses. Files of the same names there are replaced only
// after a question; failures are told in a message box in the window's language. The design is
// only read.
#pragma once

#include <QString>

#include "model/design_state.h"
#include "ui/print_report.h"

class QWidget;

namespace lodrex {

// The folder dialog, then export_drawings_to. Cancelling the dialog changes nothing.
ReportOutcome export_drawings(QWidget* main, const DesignState& s);

// connection.svg, connection.png, spacing.svg and spacing.png into the folder.
ReportOutcome export_drawings_to(QWidget* main, const DesignState& s, const QString& folder);

}  // namespace lodrex
