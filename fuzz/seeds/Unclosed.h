#import "A.h"
@interface Half : NSObject
- (void)start:(int)a
    with:(int)b
@end
@protocol Open <NSObject>
- (void)never
  ending
typedef NS_ENUM(NSInteger, Left) {
    LeftA,
/* a comment that
   never closes
struct Tail {
    int x
