/*
 * Holds the fixed table of conversion buttons in a constexpr array and hands it out as a span over
 * static storage, so callers may keep the span for the whole run. Each entry ties a window member
 * to the button's object name, caption, panel geometry and reading mode. Every entry except the
 * whole-header button also names the element kind it builds.
 */
#include "ui/ConversionButtons.h"

#include <array>

#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCEnumStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCStructStruct.h"
#include "elements/TOCTypedefStruct.h"

namespace korvane {

namespace {

// "Convert Simple" on the left, two rows of four: Objective-C above, C below.
constexpr std::array kButtons{
    ConversionButton{&TfrmMain::btnConvertOCHeaderFile, "btnConvertOCHeaderFile", "Convert Simple",
                     {8, 9, 121, 56}, ButtonConversion::WholeHeader},
    ConversionButton{&TfrmMain::btnConvertClass, "btnConvertClass", "Convert OC Interface",
                     {143, 9, 180, 25}, ButtonConversion::WholeInput, NewElement<TOCClassStruct>},
    ConversionButton{&TfrmMain::btnConvertOCProtocol, "btnConvertOCProtocol", "Convert OC Protocol",
                     {341, 9, 180, 25}, ButtonConversion::WholeInput, NewElement<TOCProtocolStruct>},
    ConversionButton{&TfrmMain::btnConvertOCProperty, "btnConvertOCProperty", "Convert OC Property",
                     {539, 9, 180, 25}, ButtonConversion::EachLine, NewElement<TOCPropertyStruct>},
    ConversionButton{&TfrmMain::btnConvertOCProcedure, "btnConvertOCProcedure", "Convert OC Method",
                     {738, 9, 180, 25}, ButtonConversion::EachLine, NewElement<TOCProcedureStruct>},
    ConversionButton{&TfrmMain::btnConvertEnum, "btnConvertEnum", "Convert C Enum",
                     {143, 40, 180, 25}, ButtonConversion::WholeInput, NewElement<TOCEnumStruct>},
    ConversionButton{&TfrmMain::btnConvertStruct, "btnConvertStruct", "Convert C Struct",
                     {341, 40, 180, 25}, ButtonConversion::WholeInput, NewElement<TOCStructStruct>},
    ConversionButton{&TfrmMain::btnConvertTypedef, "btnConvertTypedef", "Convert C Typedef DataType",
                     {540, 40, 180, 25}, ButtonConversion::EachLine, NewElement<TOCTypedefStruct>},
    ConversionButton{&TfrmMain::btnConvertAnsiCProcedure, "btnConvertAnsiCProcedure",
                     "Convert C Method", {739, 40, 180, 25}, ButtonConversion::WholeInput,
                     NewElement<TCProcedureStruct>},
};

}  // namespace

// Geometry is x, y, width and height: Convert Simple, 121 by 56 at y 9, spans both 25-high rows at
// y 9 and y 40. The class, protocol, enum, struct and C function buttons read the whole input; the
// property, method and typedef buttons read it line by line.
std::span<const ConversionButton> ConversionButtons() { return kButtons; }

}  // namespace korvane
