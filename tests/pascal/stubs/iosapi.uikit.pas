// Stand-in for the Delphi UIKit unit: the common view, controller and
// drawing classes.
unit iOSApi.UIKit;

interface

uses
  Macapi.ObjectiveC, iOSApi.CocoaTypes, iOSApi.Foundation;

type
  UIResponderClass = interface(NSObjectClass)
  end;
  UIResponder = interface(NSObject)
  end;
  UIImageClass = interface(NSObjectClass)
  end;
  UIImage = interface(NSObject)
  end;
  UIColorClass = interface(NSObjectClass)
  end;
  UIColor = interface(NSObject)
  end;
  UIFontClass = interface(NSObjectClass)
  end;
  UIFont = interface(NSObject)
  end;
  UIEventClass = interface(NSObjectClass)
  end;
  UIEvent = interface(NSObject)
  end;
  UITouchClass = interface(NSObjectClass)
  end;
  UITouch = interface(NSObject)
  end;
  UIScreenClass = interface(NSObjectClass)
  end;
  UIScreen = interface(NSObject)
  end;
  UIGestureRecognizerClass = interface(NSObjectClass)
  end;
  UIGestureRecognizer = interface(NSObject)
  end;
  UIBezierPathClass = interface(NSObjectClass)
  end;
  UIBezierPath = interface(NSObject)
  end;
  UITraitCollectionClass = interface(NSObjectClass)
  end;
  UITraitCollection = interface(NSObject)
  end;
  UIViewClass = interface(UIResponderClass)
  end;
  UIView = interface(UIResponder)
  end;
  UIViewControllerClass = interface(UIResponderClass)
  end;
  UIViewController = interface(UIResponder)
  end;
  UIApplicationClass = interface(UIResponderClass)
  end;
  UIApplication = interface(UIResponder)
  end;
  UIWindowClass = interface(UIViewClass)
  end;
  UIWindow = interface(UIView)
  end;
  UIControlClass = interface(UIViewClass)
  end;
  UIControl = interface(UIView)
  end;
  UIImageViewClass = interface(UIViewClass)
  end;
  UIImageView = interface(UIView)
  end;
  UILabelClass = interface(UIViewClass)
  end;
  UILabel = interface(UIView)
  end;
  UIScrollViewClass = interface(UIViewClass)
  end;
  UIScrollView = interface(UIView)
  end;
  UIButtonClass = interface(UIControlClass)
  end;
  UIButton = interface(UIControl)
  end;
  UITextFieldClass = interface(UIControlClass)
  end;
  UITextField = interface(UIControl)
  end;
  UISwitchClass = interface(UIControlClass)
  end;
  UISwitch = interface(UIControl)
  end;
  UISliderClass = interface(UIControlClass)
  end;
  UISlider = interface(UIControl)
  end;
  UITableViewClass = interface(UIScrollViewClass)
  end;
  UITableView = interface(UIScrollView)
  end;
  UICollectionViewClass = interface(UIScrollViewClass)
  end;
  UICollectionView = interface(UIScrollView)
  end;
  UITextViewClass = interface(UIScrollViewClass)
  end;
  UITextView = interface(UIScrollView)
  end;
  UINavigationControllerClass = interface(UIViewControllerClass)
  end;
  UINavigationController = interface(UIViewController)
  end;

  UIEdgeInsets = record
    top, left, bottom, right: CGFloat;
  end;
  UIViewAutoresizing = NSUInteger;
  UIControlState = NSUInteger;
  UIControlEvents = NSUInteger;

implementation

end.
