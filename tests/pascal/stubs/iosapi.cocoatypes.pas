// Stand-in for the Delphi unit of the basic Cocoa number types.
unit iOSApi.CocoaTypes;

interface

type
  NSInteger = NativeInt;
  NSUInteger = NativeUInt;
  PNSInteger = ^NSInteger;
  PNSUInteger = ^NSUInteger;
  CGFloat = Double;
  PCGFloat = ^CGFloat;
  NSTimeInterval = Double;

implementation

end.
