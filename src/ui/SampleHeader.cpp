/*
 * Gives the input memo its opening text: a short Objective-C header that holds an enum, a block
 * typedef, a notification constant, a protocol, an interface and a C function. One press of
 * Convert Simple then shows each kind of declaration converted.
 */
#include "ui/SampleHeader.h"

namespace korvane {

QString SampleHeaderText() {
  // The compiler joins the pieces into one literal, and each line ends in a single newline.
  return QStringLiteral(
      "//\n"
      "//  WeatherStation.h\n"
      "//  A small sample header: press \"Convert Simple\" to see its conversion.\n"
      "//\n"
      "\n"
      "#import <Foundation/Foundation.h>\n"
      "\n"
      "typedef NS_ENUM(NSInteger, WSUnit) {\n"
      "    WSUnitCelsius = 0,\n"
      "    WSUnitFahrenheit = 1\n"
      "};\n"
      "\n"
      "typedef void (^WSReadingHandler)(double temperature, NSError *error);\n"
      "\n"
      "extern NSString * const WSStationDidUpdateNotification;\n"
      "\n"
      "@protocol WSStationDelegate <NSObject>\n"
      "- (void)stationDidUpdate:(id)station;\n"
      "@end\n"
      "\n"
      "@interface WSStation : NSObject\n"
      "@property (nonatomic, copy) NSString *name;\n"
      "@property (nonatomic, assign) WSUnit unit;\n"
      "- (instancetype)initWithName:(NSString *)name;\n"
      "- (void)readTemperature:(WSReadingHandler)handler;\n"
      "@end\n"
      "\n"
      "double WSConvertToFahrenheit(double celsius);\n");
}

}  // namespace korvane
