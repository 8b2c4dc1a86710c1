// A picture box: a widget that is a drawing surface. What is drawn on it is kept and painted
// again whenever the widget needs it (persistent drawing); text is measured with the real fonts.
#pragma once

#include <QWidget>

#include "surface/recording_surface.h"

namespace lodrex {

class PictureBox : public QWidget, public RecordingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    double text_width(std::string_view text) const override;
    double text_height() const override;
    double points_per_unit_y() const override;
    double aspect() const override;
    void clear() override;

    QColor background = Qt::white;

protected:
    void paintEvent(QPaintEvent* event) override;
    void on_scale_changed() override { update(); }
    void draw_text(double x, double y, std::string_view text) override;
};

}  // namespace lodrex
