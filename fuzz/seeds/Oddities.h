	 
//
/**/
/* one */ int x;
#define
#define A
#import
@class ;
@interface
@interface X
@end
@protocol
@property
@property (
- (
- (void
+ (id)a:(;
typedef
typedef ;
typedef void (^)(;
typedef struct {
} ;
enum { , };
extern
extern const ;
static const int = ;
void f(
int g(int (^b)(int (^c)(int)), ...);
NSString *h(id<A, B> x, NSArray<NSDictionary<NSString *, id> *> *y) __attribute__((deprecated("é")));
