// Stand-in for the Delphi CoreGraphics unit: geometry records and the opaque
// references generated units name.
unit iOSApi.CoreGraphics;

interface

uses
  iOSApi.CocoaTypes;

type
  CGPoint = record
    x: CGFloat;
    y: CGFloat;
  end;
  PCGPoint = ^CGPoint;

  CGSize = record
    width: CGFloat;
    height: CGFloat;
  end;
  PCGSize = ^CGSize;

  CGVector = record
    dx: CGFloat;
    dy: CGFloat;
  end;

  CGRect = record
    origin: CGPoint;
    size: CGSize;
  end;
  PCGRect = ^CGRect;

  CGAffineTransform = record
    a, b, c, d, tx, ty: CGFloat;
  end;

  CGContextRef = Pointer;
  CGImageRef = Pointer;
  CGColorRef = Pointer;
  CGColorSpaceRef = Pointer;
  CGPathRef = Pointer;
  CGMutablePathRef = Pointer;

implementation

end.
