// Equation pages 1 to 5a: equations solved in two steps (page 1), the unknown on both sides
// (pages 2 and 3), one bracket (pages 4 and 4a), two brackets (page 5) and brackets on both
// sides (page 5a). Each table lists its page's texts and lines in creation order.

#include "app/module1.h"
#include "app/runcontext.h"
#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

namespace {

using namespace pagerows::example;

// # | Name | Kind | Left | Top | Width | Height | Size | Colour | Bold | Multi | Over | Text

// Page 1
constexpr Row Page1[] = {
    {1, "StaticText47", text, 83, 345, 86, 18, 12, black, plain, multi, "", "4x  =  –24"},
    {2, "StaticText5", text, 34, 53, 169, 18, 12, black, plain, multi, "", "3x – 8        =  –2"},
    {3, "StaticText3", text, 71, 53, 21, 11, 12, red, plain, multi, "StaticText5", "+ 8"},
    {4, "StaticText4", text, 125, 53, 21, 11, 12, red, plain, multi, "StaticText5", "+ 8"},
    {5, "StaticText24", text, 280, 53, 169, 18, 12, black, plain, multi, "", "5x + 9         =  4"},
    {6, "StaticText20", text, 318, 53, 21, 11, 12, red, plain, multi, "StaticText24", "– 9"},
    {7, "StaticText21", text, 367, 53, 21, 11, 12, red, plain, multi, "StaticText24", "– 9"},
    {8, "StaticText2", text, 10, 6, 75, 16, 12, black, bold, multi, "", "Example 1"},
    {9, "Line2", line, 10, 121, 500, 0, 0, black, plain, none, "", ""},
    {10, "StaticText7", text, 10, 129, 75, 16, 12, black, bold, multi, "", "Example 3"},
    {11, "StaticText1", text, 18, 33, 139, 17, 12, blue, bold, multi, "", "Solve  3x – 8 = –2\r"},
    {12, "StaticText19", text, 81, 98, 121, 16, 12, black, plain, multi, "", "x  =  2   (Answer)"},
    {13, "StaticText32", text, 150, 49, 115, 20, 10, blue, plain, single, "", "[Add 8 to each side.]\r"},
    {14, "StaticText6", text, 74, 70, 86, 18, 12, black, plain, multi, "", "3x  =  6"},
    {15, "Line5", line, 74, 81, 13, 0, 0, red, plain, none, "", ""},
    {16, "StaticText26", text, 77, 84, 14, 11, 12, red, plain, multi, "", "3"},
    {17, "Line6", line, 104, 81, 12, 0, 0, red, plain, none, "", ""},
    {18, "StaticText29", text, 107, 84, 14, 11, 12, red, plain, multi, "", "3"},
    {19, "StaticText9", text, 258, 6, 75, 16, 12, black, bold, multi, "", "Example 2"},
    {20, "StaticText14", text, 267, 33, 139, 17, 12, blue, bold, multi, "", "Solve  5x + 9 = 4\r"},
    {21, "StaticText22", text, 331, 98, 121, 16, 12, black, plain, multi, "", "x  =  –1   (Answer)"},
    {22, "StaticText25", text, 324, 70, 86, 18, 12, black, plain, multi, "", "5x  =  – 5"},
    {23, "Line1", line, 324, 81, 13, 0, 0, red, plain, none, "", ""},
    {24, "StaticText27", text, 327, 84, 14, 11, 12, red, plain, multi, "", "5"},
    {25, "Line4", line, 363, 81, 12, 0, 0, red, plain, none, "", ""},
    {26, "StaticText28", text, 367, 84, 14, 11, 12, red, plain, multi, "", "5"},
    {27, "StaticText30", text, 150, 70, 123, 20, 10, blue, plain, single, "", "[Divide each side by 3.]\r"},
    {28, "StaticText23", text, 390, 49, 133, 20, 10, blue, plain, single, "", "[Subtract 9 from each side.]\r"},
    {29, "StaticText31", text, 390, 70, 123, 20, 10, blue, plain, single, "", "[Divide each side by 5.]\r"},
    {30, "StaticText8", text, 10, 269, 75, 16, 12, black, bold, multi, "", "Example 4"},
    {31, "StaticText10", text, 27, 177, 169, 18, 12, black, plain, multi, "", "16 – 7x          =  2"},
    {32, "StaticText12", text, 70, 177, 32, 11, 12, red, plain, multi, "StaticText10", "– 16"},
    {33, "StaticText13", text, 125, 177, 36, 11, 12, red, plain, multi, "StaticText10", "– 16"},
    {34, "StaticText11", text, 18, 157, 139, 17, 12, blue, bold, multi, "", "Solve  16 – 7x = 2\r"},
    {35, "StaticText15", text, 87, 239, 121, 16, 12, black, plain, multi, "", "x  =  2   (Answer)"},
    {36, "StaticText16", text, 158, 174, 309, 20, 10, blue, plain, single, "", "[Subtract 16 from each side, to remove 16 on the left side.]\r"},
    {37, "StaticText17", text, 74, 194, 86, 18, 12, black, plain, multi, "", "–7x  =  –14"},
    {38, "Line3", line, 81, 221, 13, 0, 0, red, plain, none, "", ""},
    {39, "StaticText18", text, 84, 224, 14, 11, 12, red, plain, multi, "", "7"},
    {40, "Line7", line, 114, 221, 12, 0, 0, red, plain, none, "", ""},
    {41, "StaticText33", text, 118, 224, 14, 11, 12, red, plain, multi, "", "7"},
    {42, "StaticText34", text, 158, 211, 144, 20, 10, blue, plain, single, "", "[Divide each side by 7.]\r"},
    {43, "StaticText35", text, 81, 210, 86, 18, 12, black, plain, multi, "", "7x  =  14"},
    {44, "StaticText36", text, 158, 191, 256, 21, 10, blue, plain, single, "", "[Multiply each side by (–1) or change the signs.]\r"},
    {45, "Line8", line, 10, 261, 500, 0, 0, black, plain, none, "", ""},
    {46, "StaticText37", text, 33, 313, 169, 18, 12, black, plain, multi, "", " –4x – 3        =  21"},
    {47, "StaticText39", text, 78, 313, 26, 11, 12, red, plain, multi, "StaticText37", "+ 3"},
    {48, "StaticText40", text, 131, 313, 36, 11, 12, red, plain, multi, "StaticText37", "+ 3"},
    {49, "StaticText38", text, 17, 293, 139, 17, 12, blue, bold, multi, "", "Solve   –4x – 3 = 21\r"},
    {50, "StaticText41", text, 90, 374, 145, 16, 12, black, plain, multi, "", "x  =  –6   (Answer)"},
    {51, "StaticText42", text, 158, 309, 311, 21, 10, blue, plain, single, "", "[Add 3 to each side, to remove (–3) from the left side.]\r"},
    {52, "StaticText43", text, 76, 329, 86, 18, 12, black, plain, multi, "", "–4x  =  24"},
    {53, "Line9", line, 82, 356, 13, 0, 0, red, plain, none, "", ""},
    {54, "StaticText44", text, 86, 359, 14, 11, 12, red, plain, multi, "", "4"},
    {55, "Line10", line, 123, 356, 12, 0, 0, red, plain, none, "", ""},
    {56, "StaticText45", text, 126, 359, 14, 11, 12, red, plain, multi, "", "4"},
    {57, "StaticText46", text, 158, 346, 130, 20, 10, blue, plain, single, "", "[Divide each side by 4.]\r"},
    {58, "StaticText48", text, 158, 326, 256, 21, 10, blue, plain, single, "", "[Multiply each side by (–1) or change the signs.]\r"},
};

// Page 2
constexpr Row Page2[] = {
    {1, "StaticText2", text, 10, 6, 84, 16, 12, black, bold, multi, "", "Example 5"},
    {2, "StaticText1", text, 10, 167, 84, 16, 12, black, bold, multi, "", "Example 6"},
    {3, "Line2", line, 8, 157, 500, 0, 0, black, plain, none, "", ""},
    {4, "StaticText10", text, 28, 48, 169, 18, 12, black, plain, multi, "", "5x – 10          =  3x"},
    {5, "StaticText12", text, 71, 48, 32, 11, 12, red, plain, multi, "StaticText10", "+ 10"},
    {6, "StaticText13", text, 130, 48, 36, 11, 12, red, plain, multi, "StaticText10", "+ 10"},
    {7, "StaticText11", text, 18, 28, 139, 17, 12, blue, bold, multi, "", "Solve  5x – 10 = 3x\r"},
    {8, "StaticText15", text, 91, 124, 121, 16, 12, black, plain, multi, "", "x  =  5   (Answer)"},
    {9, "StaticText16", text, 199, 43, 309, 21, 10, blue, plain, single, "", "[Add 10 to each side, to remove (–10) from the left side.]\r"},
    {10, "StaticText17", text, 56, 80, 114, 16, 12, black, plain, multi, "", "5x          =  3x + 10"},
    {11, "StaticText3", text, 72, 80, 36, 11, 12, red, plain, multi, "StaticText17", "– 3x"},
    {12, "Line3", line, 83, 106, 13, 0, 0, red, plain, none, "", ""},
    {13, "StaticText18", text, 86, 109, 14, 11, 12, red, plain, multi, "", "2"},
    {14, "Line7", line, 117, 106, 12, 0, 0, red, plain, none, "", ""},
    {15, "StaticText33", text, 121, 109, 14, 11, 12, red, plain, multi, "", "2"},
    {16, "StaticText34", text, 199, 98, 144, 20, 10, blue, plain, single, "", "[Divide each side by 2.]\r"},
    {17, "StaticText35", text, 83, 95, 86, 18, 12, black, plain, multi, "", "2x  =  10"},
    {18, "StaticText36", text, 199, 75, 324, 21, 10, blue, plain, single, "", "[Subtract 3x from each side, to remove 3x from the right side.]\r"},
    {19, "StaticText4", text, 158, 80, 36, 11, 12, red, plain, multi, "", "– 3x"},
    {20, "StaticText5", text, 31, 209, 169, 18, 12, black, plain, multi, "", "2x + 9         =  – 15 + 4x"},
    {21, "StaticText7", text, 70, 209, 32, 11, 12, red, plain, multi, "StaticText5", "– 9"},
    {22, "StaticText8", text, 160, 209, 36, 11, 12, red, plain, multi, "StaticText5", "– 9"},
    {23, "StaticText6", text, 18, 189, 202, 17, 12, blue, bold, multi, "", "Solve  2x + 9 = – 15 + 4x\r"},
    {24, "StaticText9", text, 84, 299, 121, 16, 12, black, plain, multi, "", "x  =  12   (Answer)"},
    {25, "StaticText14", text, 199, 205, 318, 20, 10, blue, plain, single, "", "[Subtract 9 from each side, to remove 9 from the left side.]\r"},
    {26, "StaticText19", text, 49, 239, 114, 16, 12, black, plain, multi, "", "2x          =  – 24 + 4x"},
    {27, "StaticText24", text, 65, 239, 36, 11, 12, red, plain, multi, "StaticText19", "– 4x"},
    {28, "Line1", line, 76, 281, 13, 0, 0, red, plain, none, "", ""},
    {29, "StaticText20", text, 80, 284, 14, 11, 12, red, plain, multi, "", "2"},
    {30, "Line4", line, 110, 281, 12, 0, 0, red, plain, none, "", ""},
    {31, "StaticText21", text, 114, 284, 14, 11, 12, red, plain, multi, "", "2"},
    {32, "StaticText22", text, 199, 272, 144, 20, 10, blue, plain, single, "", "[Divide each side by 2.]\r"},
    {33, "StaticText23", text, 70, 254, 86, 18, 12, black, plain, multi, "", "–2x  =  – 24"},
    {34, "StaticText25", text, 161, 239, 36, 11, 12, red, plain, multi, "", "– 4x"},
    {35, "StaticText26", text, 59, 64, 114, 16, 12, black, plain, multi, "", "5x         =  3x + 10"},
    {36, "StaticText27", text, 48, 224, 120, 16, 12, black, plain, multi, "", "2x          =  – 24 + 4x"},
    {37, "StaticText28", text, 199, 235, 324, 20, 10, blue, plain, single, "", "[Subtract 4x from each side, to remove 4x from the right side.]\r"},
    {38, "StaticText29", text, 77, 270, 86, 18, 12, black, plain, multi, "", "2x  =  24"},
    {39, "StaticText30", text, 199, 251, 256, 21, 10, blue, plain, single, "", "[Multiply each side by (–1) or change the signs.]\r"},
};

// Page 3
constexpr Row Page3[] = {
    {1, "StaticText2", text, 10, 6, 85, 16, 12, black, bold, multi, "", "Example 7"},
    {2, "Line2", line, 5, 158, 500, 0, 0, black, plain, none, "", ""},
    {3, "StaticText5", text, 10, 177, 85, 16, 12, black, bold, multi, "", "Example 8"},
    {4, "StaticText10", text, 30, 48, 169, 18, 12, black, plain, multi, "", "5x – 27          =  –4x"},
    {5, "StaticText12", text, 73, 48, 32, 11, 12, red, plain, multi, "StaticText10", "+ 27"},
    {6, "StaticText13", text, 141, 48, 36, 11, 12, red, plain, multi, "StaticText10", "+ 27"},
    {7, "StaticText11", text, 18, 28, 139, 17, 12, blue, bold, multi, "", "Solve  5x – 27  = –4x\r"},
    {8, "StaticText15", text, 92, 125, 121, 16, 12, black, plain, multi, "", "x  =  3   (Answer)"},
    {9, "StaticText16", text, 203, 44, 324, 21, 10, blue, plain, single, "", "[Add 27 to each side, to remove (–27) from the left side.]\r"},
    {10, "StaticText17", text, 57, 80, 114, 16, 12, black, plain, multi, "", "5x          =  –4x + 27"},
    {11, "StaticText3", text, 73, 80, 36, 11, 12, red, plain, multi, "StaticText17", "+ 4x"},
    {12, "Line3", line, 84, 107, 13, 0, 0, red, plain, none, "", ""},
    {13, "StaticText18", text, 87, 110, 14, 11, 12, red, plain, multi, "", "9"},
    {14, "Line7", line, 116, 107, 12, 0, 0, red, plain, none, "", ""},
    {15, "StaticText33", text, 120, 110, 14, 11, 12, red, plain, multi, "", "9"},
    {16, "StaticText34", text, 203, 99, 144, 20, 10, blue, plain, single, "", "[Divide each side by 9.]\r"},
    {17, "StaticText35", text, 84, 96, 86, 18, 12, black, plain, multi, "", "9x  =  27"},
    {18, "StaticText4", text, 165, 80, 36, 11, 12, red, plain, multi, "", "+ 4x"},
    {19, "StaticText26", text, 57, 64, 114, 16, 12, black, plain, multi, "", "5x          =  –4x + 27"},
    {20, "StaticText1", text, 203, 75, 324, 20, 10, blue, plain, single, "", "[Add 4x  to each side, to remove (–4x) from the right side.]\r"},
    {21, "StaticText7", text, 28, 218, 169, 18, 12, black, plain, multi, "", "12 – 5x          =  57 + 4x"},
    {22, "StaticText9", text, 71, 218, 32, 11, 12, red, plain, multi, "StaticText7", "– 12"},
    {23, "StaticText14", text, 157, 218, 36, 11, 12, red, plain, multi, "StaticText7", "– 12"},
    {24, "StaticText8", text, 18, 198, 197, 17, 12, blue, bold, multi, "", "Solve  12 – 5x = 57 + 4x\r"},
    {25, "StaticText19", text, 92, 313, 121, 16, 12, black, plain, multi, "", "x  =  –5   (Answer)"},
    {26, "StaticText20", text, 203, 214, 324, 19, 10, blue, plain, single, "", "[Subtract 12 from each side, to remove 12 from the left side.]\r"},
    {27, "StaticText21", text, 53, 250, 114, 16, 12, black, plain, multi, "", "–5x         =  45 + 4x"},
    {28, "StaticText27", text, 75, 250, 36, 11, 12, red, plain, multi, "StaticText21", "– 4x"},
    {29, "Line1", line, 84, 295, 13, 0, 0, red, plain, none, "", ""},
    {30, "StaticText22", text, 87, 298, 14, 11, 12, red, plain, multi, "", "9"},
    {31, "Line4", line, 123, 295, 12, 0, 0, red, plain, none, "", ""},
    {32, "StaticText23", text, 126, 298, 14, 11, 12, red, plain, multi, "", "9"},
    {33, "StaticText24", text, 203, 283, 144, 20, 10, blue, plain, single, "", "[Divide each side by 9.]\r"},
    {34, "StaticText25", text, 84, 284, 86, 18, 12, black, plain, multi, "", "9x  =  –45"},
    {35, "StaticText28", text, 159, 250, 36, 11, 12, red, plain, multi, "", "– 4x"},
    {36, "StaticText29", text, 52, 234, 114, 16, 12, black, plain, multi, "", "–5x         =  45 + 4x"},
    {37, "StaticText30", text, 203, 246, 324, 20, 10, blue, plain, single, "", "[Subtract 4x  from each side, to remove 4x from the right side.]\r"},
    {38, "StaticText31", text, 77, 267, 114, 16, 12, black, plain, multi, "", "–9x  =  45"},
    {39, "StaticText32", text, 203, 263, 256, 21, 10, blue, plain, single, "", "[Multiply each side by (–1) or change the signs.]\r"},
};

// Page 4
constexpr Row Page4[] = {
    {1, "StaticText32", text, 27, 199, 161, 15, 12, black, plain, multi, "", "18 – 10a          = 33 – 9a"},
    {2, "StaticText19", text, 79, 199, 32, 11, 12, red, plain, multi, "StaticText32", "– 18"},
    {3, "StaticText36", text, 47, 215, 135, 18, 12, black, plain, multi, "", "–10a          = 15 – 9a"},
    {4, "StaticText49", text, 78, 215, 36, 16, 12, red, plain, multi, "StaticText36", "+ 9a"},
    {5, "StaticText7", text, 34, 60, 169, 18, 12, black, plain, multi, "", "3 + 2a        = 78 – 3a"},
    {6, "StaticText12", text, 72, 60, 32, 11, 12, red, plain, multi, "StaticText7", "– 3"},
    {7, "StaticText13", text, 150, 60, 36, 11, 12, red, plain, multi, "StaticText7", "– 3"},
    {8, "StaticText2", text, 10, 6, 83, 16, 12, black, bold, multi, "", "Example 9"},
    {9, "StaticText5", text, 10, 145, 96, 16, 12, black, bold, multi, "", "Example 10"},
    {10, "Line1", line, 5, 139, 500, 0, 0, black, plain, none, "", ""},
    {11, "StaticText10", text, 34, 44, 169, 18, 12, black, plain, multi, "", "3 + 2a        = 78 – 3a"},
    {12, "StaticText11", text, 18, 24, 211, 17, 12, blue, bold, multi, "", "Solve  3 + 2a = 3(26 – a)\r"},
    {13, "StaticText15", text, 81, 120, 121, 16, 12, black, plain, multi, "", "a  = 15   (Answer)"},
    {14, "StaticText16", text, 222, 56, 313, 22, 10, blue, plain, single, "", "[Subtract 3 from each side, to remove 3 from the left side.]\r"},
    {15, "StaticText17", text, 51, 76, 114, 16, 12, black, plain, multi, "", "2a         = 75 – 3a"},
    {16, "StaticText3", text, 67, 76, 36, 11, 12, red, plain, multi, "StaticText17", "+ 3a"},
    {17, "Line3", line, 75, 102, 13, 0, 0, red, plain, none, "", ""},
    {18, "StaticText18", text, 79, 105, 14, 11, 12, red, plain, multi, "", "5"},
    {19, "Line7", line, 109, 102, 12, 0, 0, red, plain, none, "", ""},
    {20, "StaticText33", text, 113, 105, 14, 11, 12, red, plain, multi, "", "5"},
    {21, "StaticText34", text, 222, 91, 144, 20, 10, blue, plain, single, "", "[Divide each side by 5.]\r"},
    {22, "StaticText35", text, 75, 91, 86, 18, 12, black, plain, multi, "", "5a  =  75"},
    {23, "StaticText4", text, 148, 76, 36, 11, 12, red, plain, multi, "", "+ 3a"},
    {24, "StaticText1", text, 222, 72, 308, 20, 10, blue, plain, single, "", "[Add 3a to each side, to remove (–3a) from the right side.]\r"},
    {25, "StaticText8", text, 222, 40, 286, 20, 10, blue, plain, single, "", "[Remove the brackets: 3(26 – a) = 3 x 26 – 3 x a.]\r"},
    {26, "StaticText9", text, 57, 185, 169, 18, 12, black, plain, multi, "", "18 – 10a = 33 – 9a"},
    {27, "StaticText14", text, 18, 165, 217, 17, 12, blue, bold, multi, "", "Solve  18 – 10a = 3(11 – 3a)\r"},
    {28, "StaticText21", text, 94, 246, 121, 16, 12, black, plain, multi, "", "a  =  –15   (Answer)"},
    {29, "StaticText30", text, 222, 194, 305, 22, 10, blue, plain, single, "", "[Subtract 18 from each side, to remove 18 from the left side.]\r"},
    {30, "StaticText31", text, 222, 180, 307, 18, 10, blue, plain, single, "", "[Remove the brackets: 3(11 – 3a) = 3 x 11 – 3 x 3a.]\r"},
    {31, "StaticText37", text, 87, 230, 127, 18, 12, black, plain, multi, "", "–a  = 15"},
    {32, "Line5", line, 10, 268, 500, 0, 0, black, plain, none, "", ""},
    {33, "StaticText6", text, 10, 275, 96, 16, 12, black, bold, multi, "", "Example 11"},
    {34, "StaticText23", text, 20, 293, 217, 17, 12, blue, bold, multi, "", "Solve  –17 – 9a = –2(3 + 5a)\r"},
    {35, "StaticText27", text, 59, 312, 169, 18, 12, black, plain, multi, "", "–17 – 9a = –6 – 10a"},
    {36, "StaticText28", text, 29, 329, 169, 18, 12, black, plain, multi, "", "–17 – 9a          = –6 – 10a"},
    {37, "StaticText29", text, 81, 329, 31, 15, 12, red, plain, multi, "StaticText28", "+ 17"},
    {38, "StaticText39", text, 49, 345, 169, 18, 12, black, plain, multi, "", "–9a            =  –10a + 11"},
    {39, "StaticText40", text, 73, 345, 36, 11, 12, red, plain, multi, "StaticText39", "+ 10a"},
    {40, "StaticText43", text, 96, 362, 169, 18, 12, black, plain, multi, "", "a  =  11    (Answer)"},
    {41, "StaticText44", text, 223, 310, 307, 18, 10, blue, plain, single, "", "[Remove the brackets: –2(3 + 5a) = –2 x 3 + (–2) x 5a.]\r"},
    {42, "StaticText45", text, 223, 324, 305, 22, 10, blue, plain, single, "", "[Add 17 to each side, to remove (–17) from the left side.]\r"},
    {43, "StaticText20", text, 162, 199, 32, 11, 12, red, plain, multi, "", "– 18"},
    {44, "StaticText48", text, 161, 215, 36, 16, 12, red, plain, multi, "", "+ 9a"},
    {45, "StaticText50", text, 222, 211, 308, 20, 10, blue, plain, single, "", "[Add 9a to each side, to remove (–9a) from the right side.]\r"},
    {46, "StaticText24", text, 222, 226, 256, 21, 10, blue, plain, single, "", "[Multiply each side by (–1) or change the signs.]\r"},
    {47, "StaticText25", text, 171, 329, 31, 15, 12, red, plain, multi, "", "+ 17"},
    {48, "StaticText26", text, 180, 344, 36, 11, 12, red, plain, multi, "", "+ 10a"},
    {49, "StaticText22", text, 223, 339, 305, 22, 10, blue, plain, single, "", "[Add 10a to each side, to remove (–10a) from the right side.]\r"},
};

// Page 4a
constexpr Row Page4a[] = {
    {1, "StaticText36", text, 83, 77, 127, 18, 12, black, plain, multi, "", "8a – 20          =  64"},
    {2, "StaticText19", text, 127, 77, 32, 11, 12, red, plain, multi, "StaticText36", "+ 20"},
    {3, "StaticText5", text, 10, 6, 96, 16, 12, black, bold, multi, "", "Example 12"},
    {4, "StaticText9", text, 63, 47, 169, 18, 12, black, plain, multi, "", "6a – 21 + 2a + 1  =  64"},
    {5, "StaticText14", text, 20, 27, 217, 17, 12, blue, bold, multi, "", "Solve  3(2a – 7) + 2a + 1 = 64\r"},
    {6, "StaticText21", text, 145, 119, 121, 16, 12, black, plain, multi, "", "a  =  10.5   (Answer)"},
    {7, "StaticText22", text, 228, 57, 251, 20, 10, blue, plain, single, "", "[Simplify the left hand side of the equation.]\r"},
    {8, "Line2", line, 137, 103, 13, 0, 0, red, plain, none, "", ""},
    {9, "StaticText24", text, 141, 106, 14, 11, 12, red, plain, multi, "", "8"},
    {10, "Line4", line, 171, 103, 12, 0, 0, red, plain, none, "", ""},
    {11, "StaticText25", text, 174, 106, 14, 11, 12, red, plain, multi, "", "8"},
    {12, "StaticText26", text, 228, 94, 144, 20, 10, blue, plain, single, "", "[Divide each side by 8.]\r"},
    {13, "StaticText30", text, 228, 72, 305, 22, 10, blue, plain, single, "", "[Add 20 to each side, to remove (–20) from the left side.]\r"},
    {14, "StaticText31", text, 228, 42, 307, 18, 10, blue, plain, single, "", "[Remove the brackets: 3(2a – 7) = 3 x 2a – 3 x 7.]\r"},
    {15, "StaticText32", text, 83, 62, 127, 18, 12, black, plain, multi, "", "8a – 20          =  64"},
    {16, "StaticText20", text, 187, 77, 32, 11, 12, red, plain, multi, "", "+ 20"},
    {17, "StaticText37", text, 137, 92, 127, 18, 12, black, plain, multi, "", "8a  =  84"},
    {18, "Line5", line, 10, 146, 500, 0, 0, black, plain, none, "", ""},
    {19, "StaticText6", text, 10, 153, 96, 16, 12, black, bold, multi, "", "Example 13"},
    {20, "StaticText23", text, 20, 171, 217, 17, 12, blue, bold, multi, "", "Solve  3(a – 3) = a – 25\r"},
    {21, "StaticText27", text, 64, 190, 169, 18, 12, black, plain, multi, "", "3a – 9  =  a – 25"},
    {22, "StaticText28", text, 41, 207, 169, 18, 12, black, plain, multi, "", "3a – 9         =  a – 25"},
    {23, "StaticText29", text, 80, 207, 21, 11, 12, red, plain, multi, "StaticText28", "+ 9"},
    {24, "StaticText38", text, 155, 207, 21, 11, 12, red, plain, multi, "StaticText28", "+ 9"},
    {25, "StaticText39", text, 61, 240, 169, 18, 12, black, plain, multi, "", "3a         =  a – 16"},
    {26, "StaticText40", text, 79, 240, 21, 11, 12, red, plain, multi, "StaticText39", "– a"},
    {27, "StaticText41", text, 155, 240, 21, 11, 12, red, plain, multi, "StaticText39", "– a"},
    {28, "StaticText42", text, 85, 255, 169, 18, 12, black, plain, multi, "", "2a  =  – 16"},
    {29, "StaticText43", text, 92, 270, 169, 18, 12, black, plain, multi, "", "a  =  – 8    (Answer)"},
    {30, "StaticText44", text, 228, 184, 307, 18, 10, blue, plain, single, "", "[Remove the brackets: 3(a – 3) = 3 x a – 3 x 3.]\r"},
    {31, "StaticText45", text, 228, 200, 305, 22, 10, blue, plain, single, "", "[Add 9 to each side, to remove (–9) from the left side.]\r"},
    {32, "StaticText46", text, 228, 232, 313, 22, 10, blue, plain, single, "", "[Subtract a  from each side, to remove a  from the right side.]\r"},
    {33, "StaticText47", text, 228, 249, 144, 20, 10, blue, plain, single, "", "[Divide each side by 2.]\r"},
    {34, "StaticText1", text, 61, 224, 169, 18, 12, black, plain, multi, "", "3a         =  a – 16"},
};

// Page 5
constexpr Row Page5[] = {
    {1, "StaticText9", text, 66, 262, 169, 18, 12, black, plain, multi, "", "a – 36          =  –24"},
    {2, "StaticText24", text, 103, 262, 36, 11, 12, red, plain, multi, "StaticText9", "+ 36"},
    {3, "StaticText25", text, 169, 262, 36, 11, 12, red, plain, multi, "StaticText9", "+ 36"},
    {4, "StaticText35", text, 104, 104, 86, 18, 12, black, plain, multi, "", "16a  =  –16"},
    {5, "StaticText6", text, 63, 86, 169, 18, 12, black, plain, multi, "", "16a + 6        =  –10"},
    {6, "StaticText3", text, 107, 86, 36, 11, 12, red, plain, multi, "StaticText6", "– 6"},
    {7, "StaticText4", text, 167, 86, 36, 11, 12, red, plain, multi, "StaticText6", "– 6"},
    {8, "StaticText2", text, 10, 6, 101, 16, 12, black, bold, multi, "", "Example 14"},
    {9, "Line3", line, 5, 160, 500, 0, 0, black, plain, none, "", ""},
    {10, "StaticText7", text, 10, 170, 101, 16, 12, black, bold, multi, "", "Example 15"},
    {11, "StaticText1", text, 63, 67, 169, 18, 12, black, plain, multi, "", "16a + 6        =  –10"},
    {12, "StaticText10", text, 23, 48, 169, 18, 12, black, plain, multi, "", "6a + 21 + 10a – 15  =  –10"},
    {13, "StaticText11", text, 18, 28, 266, 17, 12, blue, bold, multi, "", "Solve  3(2a + 7) + 5(2a – 3) = –10\r"},
    {14, "StaticText15", text, 118, 133, 121, 16, 12, black, plain, multi, "", "a  = –1   (Answer)"},
    {15, "StaticText16", text, 232, 83, 310, 20, 10, blue, plain, single, "", "[Subtract 6 from each side, to remove 6 from the left side.]\r"},
    {16, "Line1", line, 105, 115, 13, 0, 0, red, plain, none, "", ""},
    {17, "StaticText18", text, 105, 118, 27, 11, 12, red, plain, multi, "", "16"},
    {18, "Line7", line, 152, 115, 12, 0, 0, red, plain, none, "", ""},
    {19, "StaticText33", text, 151, 118, 23, 11, 12, red, plain, multi, "", "16"},
    {20, "StaticText34", text, 232, 105, 144, 20, 10, blue, plain, single, "", "[Divide each side by 16.]\r"},
    {21, "StaticText8", text, 232, 47, 270, 28, 10, blue, plain, multi, "", "[Remove brackets: 3(2a + 7) = 3 x 2a + 3 x 7;  \r                               5(2a – 3) = 5 x 2a – 5 x 3.]\r"},
    {22, "StaticText22", text, 232, 64, 270, 20, 10, blue, plain, single, "", "[Simplify the left hand side of the equation.]\r"},
    {23, "StaticText12", text, 66, 241, 169, 18, 12, black, plain, multi, "", "a – 36          =  –24"},
    {24, "StaticText13", text, 22, 218, 174, 18, 12, black, plain, multi, "", "16a – 12 – 15a – 24 = – 24"},
    {25, "StaticText14", text, 17, 196, 266, 17, 12, blue, bold, multi, "", "Solve  4(4a – 3) – 3(5a + 8) = –24\r"},
    {26, "StaticText17", text, 120, 282, 121, 16, 12, black, plain, multi, "", "a  =  12   (Answer)"},
    {27, "StaticText19", text, 232, 253, 284, 23, 10, blue, plain, single, "", "[Add 36 to each side, to remove (–36) from the left side.]\r"},
    {28, "StaticText26", text, 232, 218, 267, 23, 10, blue, plain, multi, "", "[Remove brackets: 4(4a – 3) = 4 x 4a – 4 x 3;  \r                             –3(5a + 8) = –3 x 5a + (–3) x 8.]\r"},
    {29, "StaticText27", text, 232, 236, 274, 20, 10, blue, plain, single, "", "[Simplify the left hand side of the equation.]\r"},
};

// Page 5a
constexpr Row Page5a[] = {
    {1, "StaticText21", text, 27, 275, 195, 18, 12, black, plain, multi, "", "12a – 28          =  –19 + 9a"},
    {2, "StaticText24", text, 78, 275, 36, 11, 12, red, plain, multi, "StaticText21", "+ 28"},
    {3, "StaticText9", text, 171, 275, 36, 11, 12, red, plain, multi, "StaticText21", "+ 28"},
    {4, "StaticText5", text, 27, 83, 169, 18, 12, black, plain, multi, "", "15a – 20          =  12a – 38"},
    {5, "StaticText3", text, 77, 83, 36, 11, 12, red, plain, multi, "StaticText5", "+ 20"},
    {6, "StaticText35", text, 88, 127, 86, 18, 12, black, plain, multi, "", "3a  =  –18"},
    {7, "StaticText2", text, 10, 6, 101, 16, 12, black, bold, multi, "", "Example 16"},
    {8, "Line3", line, 5, 180, 500, 0, 0, black, plain, none, "", ""},
    {9, "StaticText7", text, 10, 190, 101, 16, 12, black, bold, multi, "", "Example 17"},
    {10, "StaticText1", text, 27, 68, 169, 18, 12, black, plain, multi, "", "15a – 20          =  12a – 38"},
    {11, "StaticText10", text, 56, 48, 169, 18, 12, black, plain, multi, "", "15a – 20 = 12a – 32 – 6"},
    {12, "StaticText11", text, 18, 28, 266, 17, 12, blue, bold, multi, "", "Solve  5(3a - 4) = 4(3a – 8) – 6\r"},
    {13, "StaticText15", text, 95, 156, 121, 16, 12, black, plain, multi, "", "a  = –6   (Answer)"},
    {14, "StaticText16", text, 215, 80, 310, 20, 10, blue, plain, single, "", "[Add 20 to each side, to remove (–20) from the left side.]\r"},
    {15, "Line1", line, 88, 138, 13, 0, 0, red, plain, none, "", ""},
    {16, "StaticText18", text, 91, 141, 27, 11, 12, red, plain, multi, "", "3"},
    {17, "Line7", line, 129, 138, 12, 0, 0, red, plain, none, "", ""},
    {18, "StaticText33", text, 132, 141, 23, 11, 12, red, plain, multi, "", "3"},
    {19, "StaticText34", text, 215, 127, 144, 20, 10, blue, plain, single, "", "[Divide each side by 3.]\r"},
    {20, "StaticText4", text, 171, 82, 36, 11, 12, red, plain, multi, "", "+ 20"},
    {21, "StaticText8", text, 215, 47, 265, 22, 10, blue, plain, multi, "", "[Remove brackets: 5(3a – 4) = 5 x 3a – 5 x 4;  \r                               4(3a – 8) = 4 x 3a – 4 x 8.]\r"},
    {22, "StaticText22", text, 215, 65, 270, 20, 10, blue, plain, single, "", "[Simplify the right hand side of the equation.]\r"},
    {23, "StaticText12", text, 27, 257, 169, 18, 12, black, plain, multi, "", "12a – 28          =  –19 + 9a"},
    {24, "StaticText13", text, 57, 236, 174, 18, 12, black, plain, multi, "", "12a – 28 = 2 – 21 + 9a"},
    {25, "StaticText14", text, 17, 216, 266, 17, 12, blue, bold, multi, "", "Solve  4(3a – 7) = 2 – 3(7 - 3a)\r"},
    {26, "StaticText17", text, 94, 361, 121, 16, 12, black, plain, multi, "", "a  =  3   (Answer)"},
    {27, "StaticText19", text, 214, 269, 284, 23, 10, blue, plain, single, "", "[Add 28 to each side, to remove (–28) from the left side.]\r"},
    {28, "StaticText26", text, 214, 236, 243, 27, 10, blue, plain, multi, "", "[Remove brackets: 4(3a – 7) = 4 x 3a – 4 x 7;  \r                             –3(7 – 3a) = –3 x 7 – 3 x (–3a).]\r"},
    {29, "StaticText27", text, 214, 254, 274, 20, 10, blue, plain, single, "", "[Simplify the right hand side of the equation.]\r"},
    {30, "StaticText6", text, 54, 98, 169, 18, 12, black, plain, multi, "", "15a          =  12a – 18"},
    {31, "StaticText23", text, 216, 109, 310, 20, 10, blue, plain, single, "", "[Subtract 12a from each side, to remove 12a from the right side.]\r"},
    {32, "StaticText28", text, 51, 112, 169, 18, 12, black, plain, multi, "", "15a           =  12a – 18"},
    {33, "StaticText29", text, 73, 112, 36, 11, 12, red, plain, multi, "StaticText28", "– 12a"},
    {34, "StaticText30", text, 173, 112, 36, 11, 12, red, plain, multi, "StaticText28", "– 12a"},
    {35, "StaticText25", text, 50, 292, 195, 18, 12, black, plain, multi, "", "12a           =  9 + 9a"},
    {36, "StaticText31", text, 54, 311, 195, 18, 12, black, plain, multi, "", "12a          =  9 + 9a"},
    {37, "StaticText32", text, 158, 311, 36, 11, 12, red, plain, multi, "StaticText31", "– 9a"},
    {38, "StaticText36", text, 77, 311, 36, 11, 12, red, plain, multi, "StaticText31", "– 9a"},
    {39, "StaticText37", text, 216, 304, 300, 23, 10, blue, plain, single, "", "[Subtract 9a from each side, to remove 9a from the right side.]\r"},
    {40, "StaticText38", text, 87, 329, 195, 18, 12, black, plain, multi, "", "3a  =  9"},
    {41, "StaticText39", text, 90, 343, 27, 11, 12, red, plain, multi, "", "3"},
    {42, "StaticText40", text, 121, 343, 23, 11, 12, red, plain, multi, "", "3"},
    {43, "Line2", line, 87, 340, 13, 0, 0, red, plain, none, "", ""},
    {44, "Line4", line, 119, 340, 8, 0, 0, red, plain, none, "", ""},
    {45, "StaticText41", text, 215, 329, 144, 20, 10, blue, plain, single, "", "[Divide each side by 3.]\r"},
};

// The second line of a two-line explanation reaches down to the row below it, where the next
// explanation begins; that one stands a few pixels lower (still beside its step) so that the two
// never print over each other.
std::vector<plb::ControlSpec> lowered(std::vector<plb::ControlSpec> specs,
                                      std::initializer_list<std::pair<const char*, int>> tops)
{
    // Every spec is checked against every pair by name. A name that matches no spec changes
    // nothing, and if two pairs name the same spec, the later top wins. specs arrives by value, so
    // it is the copy that gets moved and returned.
    for (plb::ControlSpec& s : specs)
        for (const auto& [name, top] : tops)
            if (s.name == QLatin1String(name))
                s.box.moveTop(top);
    // The specs come back in the order they arrived, so each table's creation order is kept.
    return specs;
}

} // namespace

// Registers pages 1, 2, 3, 4, 4a, 5 and 5a under their HelpWindow names. Each page is given a
// function that builds its controls from its table; none of these functions is called here.
void equationPages01to05(PageBook& book)
{
    // In each table, a division step is two short red lines of height 0, each with a red divisor 3
    // pixels below it. For example, Line5 at top 81 has "3" at 84 under "3x  =  6" at 70. Red step
    // terms such as "+ 8" name in Over the equation they sit on and share its top, 53 here. The
    // texts follow Example 1 through: 3x – 8 = –2, adding 8 gives 3x = 6, and dividing by 3 gives
    // x = 2.
    book.page(QStringLiteral("HelpWindow1")).controls([] { return controls(Page1); });
    // Page 2 lists some equations twice: "5x = 3x + 10" appears plain at top 64 and again at 80,
    // where the red "– 3x" terms sit. Example 6 runs 2x + 9 = –15 + 4x, then 2x = –24 + 4x, then
    // –2x = –24, then 2x = 24 and x = 12. An edit to one step's text has to keep the steps after
    // it consistent.
    book.page(QStringLiteral("HelpWindow2")).controls([] { return controls(Page2); });
    // Example 7 runs 5x – 27 = –4x, then 5x = –4x + 27, then 9x = 27 and x = 3. Example 8 runs 12
    // – 5x = 57 + 4x, then –5x = 45 + 4x, then –9x = 45. Multiplying by (–1) gives 9x = –45,
    // listed at 284, and dividing by 9 gives x = –5.
    book.page(QStringLiteral("HelpWindow3")).controls([] { return controls(Page3); });
    // Example 9 runs 3(26 – a) = 78 – 3a, then 2a = 75 – 3a, then 5a = 75 and a = 15. Example 10
    // ends with –a = 15 and a = –15. Example 11 runs –9a = –10a + 11, which gives a = 11 directly,
    // so it has no division step.
    book.page(QStringLiteral("HelpWindow4")).controls([] { return controls(Page4); });
    // The decimal answer of Example 12 is written with this system's separator.
    book.page(QStringLiteral("HelpWindow4a"))
        .controls([] { return controls(Page4a); })
        .on(QStringLiteral("StaticText21_Open"), [](TutorialPage& p) {
            // The table text for StaticText21 holds a point, "a  =  10.5", so without this handler
            // the point would show whatever the separator. This is the only answer in these tables
            // with a decimal part: 8a – 20 = 64 gives 8a = 84 and 84 / 8 = 10.5. Only StaticText21
            // on this page is rewritten.
            p.text(QStringLiteral("StaticText21"))
                .setText(QStringLiteral("a  =  10") + mod().DecPt + QStringLiteral("5   (Answer)"));
        });
    book.page(QStringLiteral("HelpWindow5")).controls([] {
        // StaticText8 starts at top 47 and is 28 high, so it reaches 75. Moving StaticText22 from
        // 64 to 70 puts it six points lower. StaticText26 spans 218 to 241, and StaticText27 moves
        // from 236 to 241, exactly where that box ends.
        return lowered(controls(Page5), {{"StaticText22", 70}, {"StaticText27", 241}});
    });
    book.page(QStringLiteral("HelpWindow5a")).controls([] {
        // Here StaticText8 spans 47 to 69, so StaticText22 moves from 65 to 70, just below it.
        // StaticText26 spans 236 to 263, so StaticText27 moves from 254 to 259. Example 16 runs
        // 15a = 12a – 18, then 3a = –18 and a = –6. Example 17 runs 12a = 9 + 9a, then 3a = 9 and
        // a = 3.
        return lowered(controls(Page5a), {{"StaticText22", 70}, {"StaticText27", 259}});
    });
}
