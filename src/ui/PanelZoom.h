// Fitting the panels' fixed layout into a window narrower than it was drawn
// for (a small screen at 125 or 150 % scaling): the controls, their places and
// the font shrink together, so no caption is cut; below kMinimumPanelZoom the
// panels keep that size and scroll sideways.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace korvane {

inline constexpr double kMinimumPanelZoom = 0.8;

class PanelZoom {
 public:
  // Records the design of APanels as it stands, drawn for ADesignWidth with a
  // font of ADesignFontPixels: the heights of the panels stacked in it and
  // the geometry of every control on them.
  PanelZoom(QWidget& APanels, int ADesignWidth, int ADesignFontPixels);

  // The zoom that fits the design into AWidth: 1 when it fits as drawn.
  double ZoomFor(int AWidth) const;
  // The narrowest width the panels take before they scroll.
  int MinimumWidth() const;

  // Puts every panel and control at its design size and place times AZoom,
  // with a font that keeps each caption inside its control; nothing when
  // AZoom is the zoom they have.
  void Apply(double AZoom);

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRect design;
  };

  QWidget& panels_;
  int designWidth_;
  int designFontPixels_;
  double zoom_ = 1.0;  // as recorded
  std::vector<Placed> panelHeights_;  // the panels: only their height is theirs
  std::vector<Placed> controls_;
};

}  // namespace korvane
