typedef enum日 : NSInteger {
  A,
} X;
enum﻿Mode : int {
  B
};
