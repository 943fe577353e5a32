#pragma once

#include <cstdint>
#include <vector>

/// The NORMAL preset's file image, written out field by field from the record's table
/// (values as listed there, 16-bit values high byte first). The comment gives the offset
/// in the whole image; the file image starts one byte later.
inline const std::vector<uint8_t> kNormalFileImage = {
    'N', 'O', 'R', 'M', 'A', 'L', ' ', //   1 name
    1,                                 //   8 fbt level
    18,  0,   48,                      //   9 MIC high-pass
    29,  0,   99,  0,                  //  12 MIC gate
    90,                                //  16 MIC gain
    24,  0,   46,  24,  1,             //  17 MIC PEQ
    24,  0,   83,  24,  0,             //
    24,  0,   131, 24,  0,             //
    24,  0,   170, 24,  0,             //
    24,  0,   210, 24,  0,             //
    24,  0,   250, 24,  0,             //
    24,  1,   14,  24,  2,             //     270
    0,   0,   22,  7,   1,             //  52 effect PEQ
    29,  0,   80,  7,   0,             //
    24,  1,   22,  7,   0,             //     278
    114,                               //  67 MIC limit
    0,   180,                          //  68 echo delay
    55,  50,  20,                      //  70 echo repeat, level, double
    185, 30,  25,  70,  16,            //  73 reverb pre-delay, time, level, stereo, exciter
    2,   0,   243,                     //  78 reverb high cut
    50,                                //  81 effect level
    18,  0,   0,                       //  82 MUSIC high-pass
    29,  0,   99,  60,                 //  85 MUSIC gate
    90,                                //  89 MUSIC gain
    24,  0,   61,  22,  0,             //  90 MUSIC PEQ
    24,  0,   122, 22,  0,             //
    24,  0,   170, 22,  0,             //
    24,  0,   213, 22,  0,             //
    24,  1,   22,  22,  0,             //
    114,                               // 115 MUSIC limit
    100,                               // 116 Main balance
    24,  0,   49,  40,  0,             // 117 Main PEQ
    24,  0,   148, 40,  0,             //
    24,  0,   248, 40,  0,             //
    90,                                // 132 Main gain
    0,   0,                            // 133 Main delay
    100,                               // 135 Center balance
    1,                                 // 136 mic effect
    24,  0,   49,  40,  0,             // 137 Center PEQ
    24,  0,   148, 40,  0,             //
    24,  0,   248, 40,  0,             //
    90,                                // 152 Center gain
    0,   0,                            // 153 Center delay
    24,  0,   19,  40,  0,             // 155 Sub PEQ
    24,  0,   41,  40,  0,             //
    24,  0,   61,  40,  0,             //
    18,  0,   1,                       // 170 Sub high-pass
    18,  0,   71,                      // 173 Sub low-pass
    0,                                 // 176 agc
    90,                                // 177 Sub gain
    0,                                 // 178 Sub balance
    0,                                 // 179 sync
    0,   0,                            // 180 Sub delay
    100,                               // 182 effect balance
    0,                                 // 183 effect gain
    0,   0,                            // 184 effect delay
    0,   0,   0,   0,   0,   0,        // 186 bypass masks
};
