/*
 * A minimal header: one interface, one property, one method, one C function.
 */
#import <Foundation/Foundation.h>

@interface OMTile : NSObject
@property (nonatomic) NSInteger zoom;
- (void)loadWithCompletion:(void (^)(BOOL ok))completion;
@end

FOUNDATION_EXPORT BOOL OMIsReady(int level);
