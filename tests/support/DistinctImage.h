#pragma once

#include "link/Lcmd.h"

#include <array>
#include <cstdint>
#include <vector>

/// A preset in which every field holds a value of its own, inside the range the editor
/// produces, written out byte by byte: a field read from, written to or sent from the
/// wrong place shows up as a wrong value. Where ranges allow, no two fields of a kind
/// share a value (the 24 PEQ bands have 24 gains, frequencies and Q codes), 16-bit values
/// have both bytes set where they can, and the fields that are 0 in NORMAL (AGC, sync,
/// the output delays, the bypass masks) differ from each other. Bypassed bands keep gains
/// other than 0 dB, so that a bypass flag and a gain cannot stand in for each other.
namespace DistinctPreset {

/// The whole image: status byte 0 (what PRESET DATA reports), the preset, then input
/// select 2, key shift 7 and mute 1. Comments give the offset of each field.
inline const std::array<uint8_t, 195> kImage = {
    0,                                     //   0 status
    'D',  'i',  's',  't',  '-', '7', 'q', //   1 name
    4,                                     //   8 FBT level
    18,   1,    7,                         //   9 MIC high-pass: type, index 263
    31,   3,    33,   150,                 //  12 MIC gate: A, B 801, threshold
    77,                                    //  16 MIC gain
    30,   0,    40,   11,   1,             //  17 MIC band 0 (bypassed): gain, index, Q, type
    12,   0,    95,   13,   0,             //  22 MIC band 1
    33,   0,    140,  17,   2,             //  27 MIC band 2 (bypassed)
    5,    0,    187,  19,   0,             //  32 MIC band 3
    41,   0,    229,  23,   1,             //  37 MIC band 4
    16,   1,    1,    29,   2,             //  42 MIC band 5, index 257
    45,   1,    35,   31,   0,             //  47 MIC band 6 (bypassed), index 291
    2,    0,    27,   9,    1,             //  52 effect band 0
    38,   0,    88,   37,   0,             //  57 effect band 1
    21,   1,    28,   41,   2,             //  62 effect band 2 (bypassed), index 284
    101,                                   //  67 MIC limit
    1,    89,                              //  68 echo delay 345
    63,   44,   27,                        //  70 echo repeat, level, double
    211,  58,   39,   82,   34,            //  73 reverb pre-delay, time, level, stereo, exciter
    2,    1,    17,                        //  78 reverb high cut: type, index 273
    66,                                    //  81 effect level
    18,   0,    149,                       //  82 MUSIC high-pass: type, index 149
    47,   4,    86,   120,                 //  85 MUSIC gate: A, B 1110, threshold
    85,                                    //  89 MUSIC gain
    26,   0,    66,   43,   2,             //  90 MUSIC band 0
    8,    0,    118,  47,   0,             //  95 MUSIC band 1 (bypassed)
    35,   0,    177,  53,   1,             // 100 MUSIC band 2
    47,   0,    238,  59,   0,             // 105 MUSIC band 3
    19,   1,    19,   61,   2,             // 110 MUSIC band 4 (bypassed), index 275
    109,                                   // 115 MUSIC limit
    140,                                   // 116 Main balance
    28,   0,    52,   67,   0,             // 117 Main band 0 (bypassed)
    14,   0,    163,  71,   1,             // 122 Main band 1
    37,   1,    12,   73,   2,             // 127 Main band 2, index 268
    71,                                    // 132 Main gain
    10,   27,                              // 133 Main delay 2587
    160,                                   // 135 Center balance
    0,                                     // 136 mic effect
    32,   0,    58,   79,   1,             // 137 Center band 0
    10,   0,    201,  83,   0,             // 142 Center band 1 (bypassed)
    43,   1,    23,   89,   2,             // 147 Center band 2, index 279
    64,                                    // 152 Center gain
    12,   45,                              // 153 Center delay 3117
    22,   0,    7,    97,   0,             // 155 Subwoofer band 0 (bypassed)
    40,   0,    49,   3,    1,             // 160 Subwoofer band 1 (bypassed)
    6,    0,    112,  7,    2,             // 165 Subwoofer band 2
    18,   0,    37,                        // 170 Subwoofer high-pass: type, index 37
    18,   0,    88,                        // 173 Subwoofer low-pass: type, index 88
    45,                                    // 176 AGC
    93,                                    // 177 Subwoofer gain
    57,                                    // 178 Subwoofer balance
    1,                                     // 179 sync
    14,   63,                              // 180 Subwoofer delay 3647
    175,                                   // 182 effect balance
    52,                                    // 183 effect gain
    18,   81,                              // 184 effect delay 4689
    0x45, 0x12, 0x01, 0x02,                // 186 bypass masks: MIC, MUSIC, Main, Center,
    0x04, 0x03,                            // 190   effect, Subwoofer
    2,                                     // 192 input select
    7,                                     // 193 key shift
    1,                                     // 194 mute
};

/// Image bytes 1..191: the content of a preset file.
inline std::vector<uint8_t> FileImage()
{
    return std::vector<uint8_t>(kImage.begin() + 1, kImage.begin() + 192);
}

/// One command as it goes over the line: its code and payload, 16-bit values low byte
/// first.
struct Command
{
    uint8_t code;
    std::vector<uint8_t> payload;
};

/// What applying the preset file image sends, in its order: the name, then each channel's
/// settings from the image. Bypassed bands go with their own gain.
inline const std::vector<Command>& FileCommands()
{
    static const std::vector<Command> commands = {
        {38, {'D', 'i', 's', 't', '-', '7', 'q', 4, 0, 0, 0, 18, 0, 0}}, // preset name
        {99, {4}},                                                       // FBT level
        {50, {0, 0, 7, 1, 18}},                                          // MIC high-pass
        {48, {0, 0, 31, 33, 3, 150}},                                    // MIC gate
        {52, {0, 0, 77}},                                                // MIC gain
        {51, {0, 0, 0, 30, 40, 0, 11, 1, 1}},                            // MIC bands
        {51, {0, 0, 1, 12, 95, 0, 13, 0, 0}},
        {51, {0, 0, 2, 33, 140, 0, 17, 2, 1}},
        {51, {0, 0, 3, 5, 187, 0, 19, 0, 0}},
        {51, {0, 0, 4, 41, 229, 0, 23, 1, 0}},
        {51, {0, 0, 5, 16, 1, 1, 29, 2, 0}},
        {51, {0, 0, 6, 45, 35, 1, 31, 0, 1}},
        {51, {1, 3, 0, 2, 27, 0, 9, 1, 0}}, // effect bands
        {51, {1, 3, 1, 38, 88, 0, 37, 0, 0}},
        {51, {1, 3, 2, 21, 28, 1, 41, 2, 1}},
        {55, {0, 0, 101}},                    // MIC limit
        {59, {89, 1, 63, 44, 27}},            // echo
        {96, {211}},                          // reverb pre-delay
        {97, {58}},                           // reverb time
        {60, {39}},                           // reverb level
        {101, {82}},                          // reverb stereo
        {102, {34}},                          // reverb exciter
        {49, {1, 3, 17, 1, 2}},               // reverb high cut
        {98, {66}},                           // effect level
        {50, {0, 1, 149, 0, 18}},             // MUSIC high-pass
        {48, {0, 1, 47, 86, 4, 120}},         // MUSIC gate
        {52, {0, 1, 85}},                     // MUSIC gain
        {51, {0, 1, 0, 26, 66, 0, 43, 2, 0}}, // MUSIC bands
        {51, {0, 1, 1, 8, 118, 0, 47, 0, 1}},
        {51, {0, 1, 2, 35, 177, 0, 53, 1, 0}},
        {51, {0, 1, 3, 47, 238, 0, 59, 0, 0}},
        {51, {0, 1, 4, 19, 19, 1, 61, 2, 1}},
        {55, {0, 1, 109}},                    // MUSIC limit
        {63, {1, 0, 140}},                    // Main balance
        {51, {1, 0, 0, 28, 52, 0, 67, 0, 1}}, // Main bands
        {51, {1, 0, 1, 14, 163, 0, 71, 1, 0}},
        {51, {1, 0, 2, 37, 12, 1, 73, 2, 0}},
        {52, {1, 0, 71}},                     // Main gain
        {56, {1, 0, 27, 10}},                 // Main delay
        {63, {1, 1, 160}},                    // Center balance
        {100, {0}},                           // mic effect
        {51, {1, 1, 0, 32, 58, 0, 79, 1, 0}}, // Center bands
        {51, {1, 1, 1, 10, 201, 0, 83, 0, 1}},
        {51, {1, 1, 2, 43, 23, 1, 89, 2, 0}},
        {52, {1, 1, 64}},                    // Center gain
        {56, {1, 1, 45, 12}},                // Center delay
        {51, {1, 2, 0, 22, 7, 0, 97, 0, 1}}, // Subwoofer bands
        {51, {1, 2, 1, 40, 49, 0, 3, 1, 1}},
        {51, {1, 2, 2, 6, 112, 0, 7, 2, 0}},
        {50, {1, 2, 37, 0, 18}}, // Subwoofer high-pass
        {49, {1, 2, 88, 0, 18}}, // Subwoofer low-pass
        {61, {45}},              // AGC
        {52, {1, 2, 93}},        // Subwoofer gain
        {63, {1, 2, 57}},        // Subwoofer balance
        {103, {1}},              // sync
        {56, {1, 2, 63, 14}},    // Subwoofer delay
        {63, {1, 3, 175}},       // effect balance
        {52, {1, 3, 52}},        // effect gain
        {56, {1, 3, 81, 18}},    // effect delay
    };
    return commands;
}

/// The live settings a preset file leaves out: input select, key shift, mute.
inline const std::vector<Command>& LiveCommands()
{
    static const std::vector<Command> commands = {{43, {2}}, {62, {7}}, {53, {1}}};
    return commands;
}

/// The command for the unit at address.
inline LCmd ToLCmd(const Command& c, uint8_t address)
{
    LCmd cmd(address, c.code);
    cmd.data = c.payload;
    return cmd;
}

} // namespace DistinctPreset
