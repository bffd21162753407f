// The window's conversion buttons: each converts the input memo as one header
// or as declarations of one kind. The window builds its buttons from this
// table, and its test goes through the same table.
#pragma once

#include <QRect>
#include <span>

#include "frontend/DeclarationConversion.h"
#include "ui/MainForm.h"

namespace korvane {

// What a button reads the input memo as.
enum class ButtonConversion {
  WholeHeader,  // one header, its elements one after the other
  WholeInput,   // one declaration of the button's kind
  EachLine,     // every line one declaration of the button's kind
};

struct ConversionButton {
  QPushButton* TfrmMain::*field;  // where the window keeps the button
  const char* name;               // the button's object name
  const char* caption;
  QRect geometry;  // within the button panel
  ButtonConversion conversion;
  NewElementFunction newElement = nullptr;  // the kind; none for a whole header
};

// Every conversion button, in the order the window creates them.
std::span<const ConversionButton> ConversionButtons();

}  // namespace korvane
