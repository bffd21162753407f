// The conversion engine's public header: Objective-C and C header text in,
// Object Pascal import units out.
#pragma once

#include "elements/ElementBase.h"
#include "elements/TCEventStruct.h"
#include "elements/TCProcedureStruct.h"
#include "elements/TOCClassNameStruct.h"
#include "elements/TOCClassStruct.h"
#include "elements/TOCNoneStruct.h"
#include "elements/TOCNoteStruct.h"
#include "elements/TOCProcedureStruct.h"
#include "elements/TOCPropertyStruct.h"
#include "elements/TOCProtocolNameStruct.h"
#include "elements/TOCProtocolStruct.h"
#include "elements/TOCVariableStruct.h"
#include "headerconversion/TOCHeaderFile.h"
#include "lineservices/BracketNameHelpers.h"
#include "lineservices/ConversionState.h"
#include "lineservices/LineClassification.h"
#include "lineservices/LineList.h"
#include "lineservices/TextPrimitives.h"
#include "lineservices/TypeTranslation.h"
