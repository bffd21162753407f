@interface 日Map : NSObject
-﻿(void)reset;
- (void)setAngle: (CGFloat)angle;
+ (instancetype)mapWithName:(NSString *)name;
@property (nonatomic) NSData 日*references;
@end
typedef Part😀 t;
Part😀 t;
@protocol 日Delegate <NSObject>
- (void)map:(日)m;
@end
void OMRun(﻿int level);
typedef void (^日Handler)( int x);
#define 日 1
#import "日.h"
@class 日;
