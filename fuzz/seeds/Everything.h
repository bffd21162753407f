/*
 * Everything.h — one of each declaration kind, with comments in Ünïcödé.
 */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>
#import "Local.h"
#include <stdint.h>

#pragma mark - Kinds

// Größe und Richtung
typedef NS_ENUM(NSInteger, ZXDirection) {
    // ZXDirectionDown takes the next value after 0, so it is 1, while ZXDirectionLeft is set to 1
    // << 2, which is 4.
    ZXDirectionUp = 0,    // nach oben
    ZXDirectionDown,      /* nach unten */
    ZXDirectionLeft = 1 << 2,
};

// ~0UL sets every bit, so ZXOptionAll covers any option flag.
typedef NS_OPTIONS(NSUInteger, ZXOptions) { ZXOptionNone = 0, ZXOptionAll = ~0UL };

// The enum has no name, so only its constants are usable: ZXFirst is 0 and ZXSecond is 1.
enum {
    ZXFirst,
    ZXSecond
};

typedef enum ZXMode : NSUInteger {
    ZXModeA,
    // A later constant may be built from an earlier one: ZXModeA is 0, so ZXModeB is 2.
    ZXModeB = ZXModeA + 2
} ZXMode;

struct ZXPoint {
    CGFloat x;
    CGFloat y; // y
};

// The struct has no tag, so it can be named only through the ZXRecord typedef.
typedef struct {
    int32_t a, b;
    unsigned long long c;
    char *name;
    void (^callback)(BOOL done);
} ZXRecord;

typedef struct ZXPoint ZXPoint;
typedef NSString *ZXKey NS_EXTENSIBLE_STRING_ENUM;
typedef void (^ZXHandler)(NSArray<NSString *> * _Nullable items, NSError *error);
typedef int (*ZXCompare)(const void *a, const void *b);
typedef id<NSCopying> ZXCopyable;

#define ZX_VERSION 3
#define ZX_NAME @"zx"
#define ZX_PI 3.14159
// Whichever argument is larger is evaluated twice, so arguments with side effects run twice.
#define ZX_MAX(a, b) ((a) > (b) ? (a) : (b))

extern NSString * const ZXErrorDomain;
FOUNDATION_EXPORT NSString *const ZXNotification API_AVAILABLE(ios(10.0));
// Being static, the constant gives each file that includes this header its own copy.
static const NSInteger ZXLimit = 42;
UIKIT_EXTERN const CGFloat ZXScale;

extern void ZXStart(int count, const char *name);
CGFloat ZXDistance(CGPoint a,
                   CGPoint b,
                   void (^done)(void));
NSString *ZXDescribe(id object) NS_AVAILABLE_IOS(8_0);

@class ZXView, ZXLayer;
// The forward declaration lets the protocol be named before its full definition below.
@protocol ZXDelegate;

@protocol ZXDelegate <NSObject>
@required
- (void)viewDidChange:(ZXView *)view;
@optional
- (BOOL)view:(ZXView *)view shouldMoveTo:(CGPoint)point
    animated:(BOOL)animated;
@property (nonatomic, readonly) NSInteger count;
@end

NS_ASSUME_NONNULL_BEGIN

@interface ZXView : UIView <ZXDelegate, NSCoding>
{
    @private
    int _hidden;
    NSString *_title;
}
@property (nonatomic, weak, nullable) id<ZXDelegate> delegate;
@property (nonatomic, copy) NSString *title;
@property (nonatomic, strong) NSArray<ZXLayer *> *layers;
// Only the getter is renamed to isEnabled; the setter stays setEnabled:.
@property (nonatomic, getter=isEnabled) BOOL enabled;
// Block properties are declared copy so that the block is owned by the view.
@property (nonatomic, copy) void (^onTap)(ZXView *view, NSUInteger taps);
// A class property is read on the class itself, as ZXView.shared.
@property (class, nonatomic, readonly) ZXView *shared;
+ (instancetype)viewWithFrame:(CGRect)frame;
- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
- (void)moveTo:(CGPoint)point
      duration:(NSTimeInterval)duration
    completion:(void (^ _Nullable)(BOOL finished))completion;
- (nullable NSString *)titleForIndex:(NSInteger)index;
- (void)setValues:(const float *)values count:(size_t)count;
- (id)objectAtIndexedSubscript:(NSUInteger)idx;
@end

@interface ZXView (Extras)
- (void)shake;
@end

@interface ZXLayer : NSObject
@end

NS_ASSUME_NONNULL_END
