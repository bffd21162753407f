// Stand-in for the Delphi CoreLocation unit.
unit iOSApi.CoreLocation;

interface

uses
  Macapi.ObjectiveC, iOSApi.Foundation;

type
  CLLocationDegrees = Double;
  CLLocationDistance = Double;
  CLLocationAccuracy = Double;
  CLLocationDirection = Double;
  CLLocationSpeed = Double;
  CLAuthorizationStatus = Integer;

  CLLocationCoordinate2D = record
    latitude: CLLocationDegrees;
    longitude: CLLocationDegrees;
  end;
  PCLLocationCoordinate2D = ^CLLocationCoordinate2D;

  CLLocationClass = interface(NSObjectClass)
  end;
  CLLocation = interface(NSObject)
    function coordinate: CLLocationCoordinate2D; cdecl;
  end;

  CLHeadingClass = interface(NSObjectClass)
  end;
  CLHeading = interface(NSObject)
  end;

  CLLocationManagerClass = interface(NSObjectClass)
  end;
  CLLocationManager = interface(NSObject)
  end;

implementation

end.
