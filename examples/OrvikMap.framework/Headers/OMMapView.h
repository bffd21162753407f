//
//  OMMapView.h
//  OrvikMap
//
//  Copyright (c) 2026 Orvik Labs. All rights reserved.
//

#import <UIKit/UIKit.h>
#import <CoreLocation/CoreLocation.h>
#import "OMMapTypes.h"

// Pointers up to NS_ASSUME_NONNULL_END are nonnull unless marked nullable.
NS_ASSUME_NONNULL_BEGIN

@class OMAnnotation;
// Declared ahead here and defined after the interface that uses it as the delegate type.
@protocol OMMapViewDelegate;

/**
 *  地图视图：显示矢量地图、标注和用户位置。
 *  The map view shows the vector map, annotations and the user's location.
 */

#define OM_SDK_VERSION @"2.4.1"
// A plain integer macro, unlike the string literal above it.
#define OM_MAX_ZOOM_LEVEL 20

/// 地图类型
typedef NS_ENUM(NSInteger, OMMapType) {
    // Only the first value is explicit; the next two follow as 1 and 2 by C's rule.
    OMMapTypeStandard = 0,   ///< 标准地图
    OMMapTypeSatellite,      ///< 卫星地图
    OMMapTypeNight           ///< 夜间模式
};

// An anonymous enum named only through its typedef, with every value written out.
typedef enum {
    OMTrackingModeNone = 0,
    OMTrackingModeFollow = 1,
    OMTrackingModeFollowWithHeading = 2
} OMTrackingMode;

/// 地理坐标范围
struct OMCoordinateSpan {
    double latitudeDelta;
    double longitudeDelta;
};
// The typedef reuses the struct's tag, so the type can be named without the struct keyword.
typedef struct OMCoordinateSpan OMCoordinateSpan;

typedef NSUInteger OMZoomLevel;
// Block type taken by takeSnapshotWithCompletion, with both parameters nullable.
typedef void (^OMSnapshotHandler)(UIImage * _Nullable image, NSError * _Nullable error);

extern NSString * const OMMapViewDidFinishLoadingNotification;
extern const double OMDefaultZoomLevel;

/// 将经纬度转换为地图像素坐标
FOUNDATION_EXPORT CGPoint OMPointForCoordinate(CLLocationCoordinate2D coordinate, OMZoomLevel zoom);
FOUNDATION_EXPORT BOOL OMCoordinateIsValid(CLLocationCoordinate2D coordinate);
FOUNDATION_EXPORT NSString *OMVersionString(void);
// A block type written inline in a C function's parameter list.
FOUNDATION_EXPORT void OMSetLogHandler(void (^handler)(NSInteger level, NSString *message));
// A C function without an export macro, its parameters split over two lines.
double OMDistanceBetween(CLLocationCoordinate2D from,
                         CLLocationCoordinate2D to);

/// 地图视图
@interface OMMapView : UIView

/// 代理
@property (nonatomic, weak, nullable) id<OMMapViewDelegate> delegate;
@property (nonatomic, assign) OMMapType mapType;
@property (nonatomic, assign) OMZoomLevel zoomLevel;
@property (nonatomic, readonly) CLLocationCoordinate2D centerCoordinate;
@property (nonatomic, copy, nullable) NSString *styleName;
@property (nonatomic, strong, readonly) NSArray<OMAnnotation *> *annotations;
// A property with a custom getter name.
@property (nonatomic, getter=isShowsUserLocation) BOOL showsUserLocation;

- (instancetype)initWithFrame:(CGRect)frame;
- (instancetype)init NS_UNAVAILABLE;

/// 设置中心点
- (void)setCenterCoordinate:(CLLocationCoordinate2D)coordinate animated:(BOOL)animated;
- (void)setCenterCoordinate:(CLLocationCoordinate2D)coordinate
                  zoomLevel:(OMZoomLevel)zoomLevel
                   animated:(BOOL)animated;
- (void)addAnnotation:(OMAnnotation *)annotation;
- (void)removeAnnotations:(NSArray<OMAnnotation *> *)annotations;
- (void)takeSnapshotWithCompletion:(OMSnapshotHandler)completion API_AVAILABLE(ios(11.0));
- (CGPoint)convertCoordinate:(CLLocationCoordinate2D)coordinate toPointToView:(nullable UIView *)view;
+ (NSString *)sdkVersion;

@end

/// 地图视图代理
@protocol OMMapViewDelegate <NSObject>

@optional
- (void)mapViewDidFinishLoading:(OMMapView *)mapView;
- (void)mapView:(OMMapView *)mapView regionDidChangeAnimated:(BOOL)animated;
- (void)mapView:(OMMapView *)mapView didSelectAnnotation:(OMAnnotation *)annotation;

// Closes the delegate protocol, whose methods are all optional.
@end

NS_ASSUME_NONNULL_END
