// The header the input memo shows when the window opens.
#pragma once

#include <QString>

namespace korvane {

QString SampleHeaderText();

}  // namespace korvane
