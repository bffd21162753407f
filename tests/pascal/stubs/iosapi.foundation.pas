// Stand-in for the Delphi Foundation unit: the root class, the common
// Foundation classes and the accessors of exported constants.
unit iOSApi.Foundation;

interface

uses
  Macapi.ObjectiveC, iOSApi.CocoaTypes;

type
  NSObjectClass = interface(IObjectiveCClass)
    function alloc: Pointer; cdecl;
  end;
  NSObject = interface(IObjectiveC)
    function init: NSObject; cdecl;
    function description: Pointer; cdecl;
  end;

  NSStringClass = interface(NSObjectClass)
  end;
  NSString = interface(NSObject)
  end;
  NSArrayClass = interface(NSObjectClass)
  end;
  NSArray = interface(NSObject)
  end;
  NSDictionaryClass = interface(NSObjectClass)
  end;
  NSDictionary = interface(NSObject)
  end;
  NSSetClass = interface(NSObjectClass)
  end;
  NSSet = interface(NSObject)
  end;
  NSErrorClass = interface(NSObjectClass)
  end;
  NSError = interface(NSObject)
  end;
  NSDataClass = interface(NSObjectClass)
  end;
  NSData = interface(NSObject)
  end;
  NSDateClass = interface(NSObjectClass)
  end;
  NSDate = interface(NSObject)
  end;
  NSURLClass = interface(NSObjectClass)
  end;
  NSURL = interface(NSObject)
  end;
  NSNumberClass = interface(NSObjectClass)
  end;
  NSNumber = interface(NSObject)
  end;
  NSValueClass = interface(NSObjectClass)
  end;
  NSValue = interface(NSObject)
  end;
  NSNotificationClass = interface(NSObjectClass)
  end;
  NSNotification = interface(NSObject)
  end;
  NSCoderClass = interface(NSObjectClass)
  end;
  NSCoder = interface(NSObject)
  end;
  NSBundleClass = interface(NSObjectClass)
  end;
  NSBundle = interface(NSObject)
  end;
  NSTimerClass = interface(NSObjectClass)
  end;
  NSTimer = interface(NSObject)
  end;
  NSNullClass = interface(NSObjectClass)
  end;
  NSNull = interface(NSObject)
  end;
  NSLocaleClass = interface(NSObjectClass)
  end;
  NSLocale = interface(NSObject)
  end;
  NSUUIDClass = interface(NSObjectClass)
  end;
  NSUUID = interface(NSObject)
  end;
  NSIndexPathClass = interface(NSObjectClass)
  end;
  NSIndexPath = interface(NSObject)
  end;
  NSIndexSetClass = interface(NSObjectClass)
  end;
  NSIndexSet = interface(NSObject)
  end;
  NSAttributedStringClass = interface(NSObjectClass)
  end;
  NSAttributedString = interface(NSObject)
  end;
  NSURLRequestClass = interface(NSObjectClass)
  end;
  NSURLRequest = interface(NSObject)
  end;
  NSOperationQueueClass = interface(NSObjectClass)
  end;
  NSOperationQueue = interface(NSObject)
  end;
  NSProgressClass = interface(NSObjectClass)
  end;
  NSProgress = interface(NSObject)
  end;
  NSRunLoopClass = interface(NSObjectClass)
  end;
  NSRunLoop = interface(NSObject)
  end;
  NSMutableStringClass = interface(NSStringClass)
  end;
  NSMutableString = interface(NSString)
  end;
  NSMutableArrayClass = interface(NSArrayClass)
  end;
  NSMutableArray = interface(NSArray)
  end;
  NSMutableDictionaryClass = interface(NSDictionaryClass)
  end;
  NSMutableDictionary = interface(NSDictionary)
  end;
  NSMutableSetClass = interface(NSSetClass)
  end;
  NSMutableSet = interface(NSSet)
  end;
  NSMutableDataClass = interface(NSDataClass)
  end;
  NSMutableData = interface(NSData)
  end;

  NSRange = record
    location: NSUInteger;
    length: NSUInteger;
  end;
  PNSRange = ^NSRange;
  PNSDictionary = Pointer;
  NSComparisonResult = NSInteger;
  NSStringEncoding = NSUInteger;
  NSZone = Pointer;

// The values of constants a framework exports, read from its library at run
// time: the library text and the symbol name.
function CocoaNSStringConst(const Fwk: string; const ConstStr: string): NSString;
function CocoaNSNumberConst(const Fwk: string; const ConstStr: string): NSNumber;
function CocoaPointerConst(const Fwk: string; const ConstStr: string): Pointer;
function CocoaIntegerConst(const Fwk: string; const ConstStr: string): Integer;
function CocoaNSIntegerConst(const Fwk: string; const ConstStr: string): NSInteger;
function CocoaNSUIntegerConst(const Fwk: string; const ConstStr: string): NSUInteger;
function CocoaDoubleConst(const Fwk: string; const ConstStr: string): Double;
function CocoaSingleConst(const Fwk: string; const ConstStr: string): Single;
function CocoaCGFloatConst(const Fwk: string; const ConstStr: string): CGFloat;
function CocoaBooleanConst(const Fwk: string; const ConstStr: string): Boolean;

implementation

function CocoaNSStringConst(const Fwk: string; const ConstStr: string): NSString;
begin
  Result := nil;
end;

function CocoaNSNumberConst(const Fwk: string; const ConstStr: string): NSNumber;
begin
  Result := nil;
end;

function CocoaPointerConst(const Fwk: string; const ConstStr: string): Pointer;
begin
  Result := nil;
end;

function CocoaIntegerConst(const Fwk: string; const ConstStr: string): Integer;
begin
  Result := 0;
end;

function CocoaNSIntegerConst(const Fwk: string; const ConstStr: string): NSInteger;
begin
  Result := 0;
end;

function CocoaNSUIntegerConst(const Fwk: string; const ConstStr: string): NSUInteger;
begin
  Result := 0;
end;

function CocoaDoubleConst(const Fwk: string; const ConstStr: string): Double;
begin
  Result := 0;
end;

function CocoaSingleConst(const Fwk: string; const ConstStr: string): Single;
begin
  Result := 0;
end;

function CocoaCGFloatConst(const Fwk: string; const ConstStr: string): CGFloat;
begin
  Result := 0;
end;

function CocoaBooleanConst(const Fwk: string; const ConstStr: string): Boolean;
begin
  Result := False;
end;

end.
