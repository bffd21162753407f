// A header without imports
typedef void (^Done)(int code);
typedef struct { int x; float y; } Pt;
typedef enum { AOne, ATwo } AKind;
#define LIMIT 10
extern NSString * const FooName;
FOUNDATION_EXPORT BOOL FooReady(int level, Done handler);
// Bar is forward-declared here and defined only after the later import.
@class Bar;
@protocol FooDelegate <NSObject>
- (void)fooDidEnd:(id)foo with:(void (^)(BOOL ok))block;
// Because the property is readonly, adopting classes need to provide only a getter.
@property (readonly) NSInteger count;
@end
#import "Other.h"
@interface Foo : NSObject
+ (instancetype)shared;
- (id<FooDelegate>)delegate;
@end
@interface Bar : NSObject
@end
int Sum(int a, int b);
