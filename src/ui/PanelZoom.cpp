/*
 * Scales the panels for a narrower window. The constructor records each panel's geometry and the
 * geometry of each control directly on a panel. Apply sets the font size, panel heights and
 * control rectangles from those records times the zoom, and ZoomFor turns a window width into that
 * zoom.
 */
#include "ui/PanelZoom.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

int Scaled(int ALength, double AZoom) { return static_cast<int>(std::lround(ALength * AZoom)); }

}  // namespace

PanelZoom::PanelZoom(QWidget& APanels, int ADesignWidth, int ADesignFontPixels)
    : panels_(APanels), designWidth_(ADesignWidth), designFontPixels_(ADesignFontPixels) {
  for (QWidget* panel : APanels.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    panelHeights_.push_back({panel, panel->geometry()});
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      controls_.push_back({control, control->geometry()});
    }
  }
}

double PanelZoom::ZoomFor(int AWidth) const {
  // For example, a 723-pixel window with a design width of 964 gives 0.75, provided that is above
  // kMinimumPanelZoom.
  return std::clamp(static_cast<double>(AWidth) / designWidth_, kMinimumPanelZoom, 1.0);
}

int PanelZoom::MinimumWidth() const { return static_cast<int>(std::ceil(designWidth_ * kMinimumPanelZoom)); }

void PanelZoom::Apply(double AZoom) {
  if (AZoom == zoom_) return;
  zoom_ = AZoom;
  // Rounded down, the text shrinks at least as much as the boxes around it.
  QFont font = panels_.font();
  // At zoom 0.75 the 11-pixel font becomes 8 (8.25 rounded down), while Scaled turns a 791-pixel x
  // into 593 (593.25 rounded to nearest).
  font.setPixelSize(std::max(1, static_cast<int>(designFontPixels_ * AZoom)));
  panels_.setFont(font);
  for (const Placed& panel : panelHeights_) {
    if (panel.widget) panel.widget->setFixedHeight(Scaled(panel.design.height(), AZoom));
  }
  for (const Placed& control : controls_) {
    if (!control.widget) continue;
    const QRect& design = control.design;
    control.widget->setGeometry(Scaled(design.x(), AZoom), Scaled(design.y(), AZoom),
                                Scaled(design.width(), AZoom), Scaled(design.height(), AZoom));
  }
}

}  // namespace korvane
