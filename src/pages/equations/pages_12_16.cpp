// Equation pages 12 to 16: a fraction equal to a fraction; the unknown over a number.
//
// Pages 12 to 15 are written as their tables are: # | Name | Text | Left | Top | Width | Height |
// Size | Style | Colour | Align, rows in creation order (the buttons are the frame's). Page 16 is
// written by role: Control | Role | Text | Left | Top | Width | Height | Style, each role standing
// for its size, colour, weight and wrapping.

#include "core/palette.h"
#include "pages/equations/rowformats.h"
#include "pages/pagegroups.h"
#include "pages/pagerows.h"
#include "pages/tutorialpage.h"

namespace {

// ---- Pages 12 to 15 -------------------------------------------------------------------------

using namespace numberedtable;

// Examples 33 and 34, each a fraction equal to a fraction and solved by cross multiplying. Rows
// are in creation order, so Example 34's answer (top 341) sits among Example 33's rows. Each
// fraction is two rows, a numerator about 12 pixels above its denominator. Here (a – 3) over 3
// equals a over 4, giving 4 x (a – 3) = 3 x a, then 4a – 12 = 3a, 4a = 3a + 12 and a = 12. Example
// 34 goes from 11a + 330 = 4a + 162 to 7a = –168, and –168 ÷ 7 = –24.
constexpr Row Page12[] = {
    {1, "StaticText8", "11a + 330            =  4a + 162", 31, 256, 192, 17, 12, none, black, left, ""},
    {2, "StaticText39", "– 330", 88, 256, 36, 16, 12, none, red, left, "StaticText8"},
    {3, "StaticText11", "– 330", 187, 256, 36, 16, 12, none, red, left, "StaticText8"},
    {4, "StaticText4", "4a – 12          = 3a", 42, 85, 192, 15, 12, none, black, left, ""},
    {5, "StaticText2", "Example 33", 10, 6, 101, 16, 12, B, black, left, ""},
    {6, "Line3", nullptr, 5, 154, 500, 0, 0, line, black, left, ""},
    {7, "StaticText7", "Example 34", 10, 163, 101, 16, 12, B, black, left, ""},
    {8, "StaticText29", " 11 x (a + 30)  =  2 x (2a + 81)", 47, 214, 197, 17, 12, none, black, left, ""},
    {9, "StaticText1", "Solve", 23, 30, 192, 22, 12, B, blue, left, ""},
    {10, "StaticText63", "=", 114, 32, 10, 15, 12, B, blue, centre, "StaticText1"},
    {11, "StaticText23", "3", 87, 38, 10, 15, 10, B, blue, centre, ""},
    {12, "StaticText9", "a", 128, 26, 10, 15, 10, BU, blue, centre, ""},
    {13, "StaticText10", "4", 122, 38, 22, 15, 10, B, blue, centre, ""},
    {14, "StaticText3", "4 x (a – 3)  =  3 x a", 55, 53, 192, 22, 12, none, black, left, ""},
    {15, "StaticText13", "4a – 12 = 3a", 72, 70, 192, 15, 12, none, black, left, ""},
    {16, "StaticText14", "4a         =  3a + 12", 72, 99, 192, 17, 12, none, black, left, ""},
    {17, "StaticText15", "4a          =  3a + 12", 69, 115, 192, 15, 12, none, black, left, ""},
    {18, "StaticText24", "+ 12", 88, 85, 36, 16, 12, none, red, left, ""},
    {19, "StaticText17", "  ", 70, 132, 117, 22, 12, none, black, left, ""},
    {20, "StaticText37", "a  = –24    (Answer)", 109, 341, 117, 22, 12, none, black, left, ""},
    {21, "StaticText41", "[Cross multiply. (If     =     , then a x d = b x c.)]", 229, 45, 274, 24, 10, one, blue, left, ""},
    {22, "StaticText32", "a", 310, 45, 10, 15, 10, U, blue, centre, "StaticText41"},
    {23, "StaticText34", "c", 332, 45, 10, 15, 10, U, blue, centre, "StaticText41"},
    {24, "StaticText45", "[Add 12 to each side, to remove (–12) from the left side.]\r", 229, 80, 276, 20, 10, one, blue, left, ""},
    {25, "StaticText47", "[Subtract 330 from each side, to remove 330\r from the left side.]\r", 229, 256, 281, 32, 10, none, blue, left, ""},
    {26, "StaticText20", "Solve", 21, 189, 56, 17, 12, B, blue, left, ""},
    {27, "StaticText21", "(2a + 81)", 63, 184, 56, 15, 10, BU, blue, centre, ""},
    {28, "StaticText25", "11", 76, 196, 26, 15, 10, B, blue, centre, ""},
    {29, "StaticText26", "(a + 30)", 128, 184, 59, 14, 10, BU, blue, centre, ""},
    {30, "StaticText27", "2", 146, 196, 22, 15, 10, B, blue, centre, ""},
    {31, "StaticText28", "=", 112, 190, 19, 17, 12, B, blue, right, ""},
    {32, "StaticText50", " – 3a", 82, 115, 36, 16, 12, none, red, left, ""},
    {33, "StaticText51", " – 3a", 171, 114, 36, 16, 12, none, red, left, ""},
    {34, "StaticText52", "a  =  12    (Answer)", 102, 131, 140, 14, 12, none, black, left, ""},
    {35, "StaticText46", "[Subtract 3a from each side, to remove 3a from the right side.]\r", 229, 109, 287, 20, 10, one, blue, left, ""},
    {36, "StaticText55", "– 4a", 187, 294, 36, 16, 12, none, red, left, ""},
    {37, "StaticText56", "– 4a", 92, 294, 36, 16, 12, none, red, left, ""},
    {38, "StaticText60", "[Subtract 4a from each side, to remove 4a from the right side.]\r", 229, 288, 293, 20, 10, one, blue, left, ""},
    {39, "StaticText62", "[Divide each side by  7.]\r", 229, 311, 159, 20, 10, one, blue, left, ""},
    {40, "StaticText22", "(a – 3)", 70, 26, 45, 17, 10, BU, blue, centre, ""},
    {41, "StaticText5", "+ 12", 142, 85, 36, 16, 12, none, red, left, ""},
    {42, "StaticText6", "11a + 330  =  4a + 162", 64, 234, 192, 17, 12, none, black, left, ""},
    {43, "StaticText12", "11a           =  4a – 168", 68, 275, 192, 17, 12, none, black, left, ""},
    {44, "StaticText16", "11a           =  4a – 168", 68, 294, 192, 17, 12, none, black, left, ""},
    {45, "StaticText18", "7a  =  – 168", 104, 313, 192, 17, 12, none, black, left, ""},
    {46, "Line11", nullptr, 104, 324, 13, 0, 0, line, red, left, ""},
    {47, "StaticText38", "7", 99, 327, 22, 11, 12, none, red, centre, ""},
    {48, "Line4", nullptr, 148, 324, 19, 0, 0, line, red, left, ""},
    {49, "StaticText19", "7", 147, 327, 22, 11, 12, none, red, centre, ""},
    {50, "StaticText44", "[Remove the brackets: 4 x (a  – 3) = 4 x a – 4 x 3.]\r", 229, 69, 287, 16, 10, none, blue, left, ""},
    {51, "StaticText31", "[11 x (a  + 30) = 11 x a + 11 x 30; \r  2 x (2a + 81) = 2 x 2a + 2 x 81.]\r", 229, 233, 287, 25, 10, none, blue, left, ""},
    {52, "StaticText33", "b", 310, 57, 10, 15, 10, none, blue, centre, ""},
    {53, "StaticText35", "d", 332, 57, 10, 15, 10, none, blue, centre, ""},
    {54, "StaticText30", "[Cross multiply. (If     =     ,  then a x d = b x c.)]", 229, 208, 274, 24, 10, one, blue, left, ""},
    {55, "StaticText36", "a", 310, 208, 10, 15, 10, U, blue, centre, "StaticText30"},
    {56, "StaticText42", "c", 331, 208, 10, 15, 10, U, blue, centre, "StaticText30"},
    {57, "StaticText40", "b", 310, 220, 10, 15, 10, none, blue, centre, ""},
    {58, "StaticText43", "d", 331, 220, 10, 15, 10, none, blue, centre, ""},
};

// Examples 35 and 36, the unknown over a number with a constant added or taken away. a/3 + 5 = 20
// loses the 5 to give a/3 = 15, and multiplying by 3 gives a = 45. a/6 – 8 = 15 gains 8 to give
// a/6 = 23, and 23 x 6 = 138. The red rows at lefts near 71 and 150 write the operation on each
// side of the equation between them. The separating line is created last, at top 150.
constexpr Row Page13[] = {
    {1, "StaticText2", "Example 35", 10, 6, 101, 16, 12, B, black, left, ""},
    {2, "StaticText7", "Example 36", 10, 159, 101, 16, 12, B, black, left, ""},
    {3, "StaticText1", "Solve", 42, 30, 66, 22, 12, B, blue, left, ""},
    {4, "StaticText23", "3", 88, 37, 10, 15, 10, B, blue, centre, "StaticText1"},
    {5, "StaticText22", "a", 70, 26, 45, 17, 10, BU, blue, centre, ""},
    {6, "StaticText63", "+ 5 = 20", 101, 31, 81, 15, 12, B, blue, left, ""},
    {7, "StaticText3", "3", 69, 63, 10, 15, 10, none, black, centre, ""},
    {8, "StaticText4", "a", 51, 52, 45, 17, 10, U, black, centre, ""},
    {9, "StaticText5", "+ 5       = 20", 82, 57, 119, 15, 12, none, black, left, ""},
    {10, "StaticText24", "– 5", 102, 57, 36, 16, 12, none, red, left, ""},
    {11, "StaticText6", "– 5", 149, 57, 36, 16, 12, none, red, left, ""},
    {12, "StaticText8", "3", 109, 83, 10, 15, 10, none, black, centre, ""},
    {13, "StaticText9", "a", 91, 72, 45, 17, 10, U, black, centre, ""},
    {14, "StaticText10", "= 15", 122, 77, 119, 15, 12, none, black, left, ""},
    {15, "StaticText11", "3 x", 71, 100, 36, 16, 12, none, red, right, ""},
    {16, "StaticText12", "x 3", 150, 100, 36, 16, 12, none, red, left, ""},
    {17, "StaticText13", "3", 110, 107, 10, 15, 10, none, black, centre, ""},
    {18, "StaticText14", "a", 92, 96, 45, 17, 10, U, black, centre, ""},
    {19, "StaticText15", "= 15", 123, 101, 119, 15, 12, none, black, left, ""},
    {20, "StaticText16", "a = 45   (Answer)", 114, 122, 119, 15, 12, none, black, left, ""},
    {21, "StaticText47", "[Subtract 5 from each side, to remove 5 from the left side.]", 203, 56, 281, 19, 10, none, blue, left, ""},
    {22, "StaticText41", "[Multiply each side by 3, to remove the denominator.]", 203, 92, 274, 24, 10, one, blue, left, ""},
    {23, "StaticText17", "Solve", 42, 181, 66, 22, 12, B, blue, left, ""},
    {24, "StaticText18", "6", 88, 186, 10, 15, 10, B, blue, centre, "StaticText17"},
    {25, "StaticText19", "a", 70, 175, 45, 17, 10, BU, blue, centre, ""},
    {26, "StaticText20", "– 8 = 15", 101, 181, 81, 15, 12, B, blue, left, ""},
    {27, "StaticText21", "6", 69, 212, 10, 15, 10, none, black, centre, ""},
    {28, "StaticText25", "a", 51, 201, 45, 17, 10, U, black, centre, ""},
    {29, "StaticText26", "– 8       = 15", 82, 206, 119, 15, 12, none, black, left, ""},
    {30, "StaticText27", "+ 8", 101, 206, 36, 16, 12, none, red, left, ""},
    {31, "StaticText28", "+ 8", 149, 206, 36, 16, 12, none, red, left, ""},
    {32, "StaticText29", "6", 109, 234, 10, 15, 10, none, black, centre, ""},
    {33, "StaticText30", "a", 91, 223, 45, 17, 10, U, black, centre, ""},
    {34, "StaticText31", "= 23", 122, 228, 119, 15, 12, none, black, left, ""},
    {35, "StaticText32", "6 x", 71, 253, 36, 16, 12, none, red, right, ""},
    {36, "StaticText33", "x 6", 150, 253, 36, 16, 12, none, red, left, ""},
    {37, "StaticText34", "6", 110, 259, 10, 15, 10, none, black, centre, ""},
    {38, "StaticText35", "a", 92, 248, 45, 17, 10, U, black, centre, ""},
    {39, "StaticText36", "= 23", 123, 253, 119, 15, 12, none, black, left, ""},
    {40, "StaticText37", "a = 138   (Answer)", 114, 275, 119, 15, 12, none, black, left, ""},
    {41, "StaticText38", "[Add 8 to each side, to remove (–8) from the left side.]", 203, 205, 281, 19, 10, none, blue, left, ""},
    {42, "StaticText39", "[Multiply each side by 6, to remove the denominator.]", 203, 244, 274, 24, 10, one, blue, left, ""},
    {43, "Line1", nullptr, 10, 150, 500, 0, 0, line, black, left, ""},
};

// Examples 37 and 38 put the fraction after the constant. In 7 + a/2 = 110, taking away 7 gives
// a/2 = 103, and multiplying by 2 gives a = 206. In 12 – a/5 = 36, taking away 12 gives –a/5 = 24,
// and multiplying each side by (–5) gives a = 24 x (–5) = –120. Spaces inside texts such as "7 +
// = 110" leave room for the fraction rows placed over them, so moving a fraction means moving that
// gap too.
constexpr Row Page14[] = {
    {1, "StaticText40", "Example 37", 10, 12, 101, 16, 12, B, black, left, ""},
    {2, "StaticText42", "Solve", 38, 35, 66, 22, 12, B, blue, left, ""},
    {3, "StaticText43", "2", 104, 40, 10, 15, 10, B, blue, centre, ""},
    {4, "StaticText44", "a", 86, 29, 45, 17, 10, BU, blue, centre, ""},
    {5, "StaticText45", "7 +     = 110", 84, 35, 81, 15, 12, B, blue, left, ""},
    {6, "StaticText46", "2", 105, 68, 10, 15, 10, none, black, centre, ""},
    {7, "StaticText48", "a", 87, 57, 45, 17, 10, U, black, centre, ""},
    {8, "StaticText49", "7        +     = 110", 61, 62, 119, 15, 12, none, black, left, ""},
    {9, "StaticText50", "– 7", 72, 62, 36, 16, 12, none, red, left, ""},
    {10, "StaticText51", "– 7", 151, 62, 36, 16, 12, none, red, left, ""},
    {11, "StaticText52", "2", 105, 90, 10, 15, 10, none, black, centre, ""},
    {12, "StaticText53", "a", 87, 79, 45, 17, 10, U, black, centre, ""},
    {13, "StaticText54", "= 103", 118, 84, 119, 15, 12, none, black, left, ""},
    {14, "StaticText55", "2 x", 67, 106, 36, 16, 12, none, red, right, ""},
    {15, "StaticText56", "x 2", 153, 106, 36, 16, 12, none, red, left, ""},
    {16, "StaticText57", "2", 106, 112, 10, 15, 10, none, black, centre, ""},
    {17, "StaticText58", "a", 88, 101, 45, 17, 10, U, black, centre, ""},
    {18, "StaticText59", "= 103", 119, 106, 119, 15, 12, none, black, left, ""},
    {19, "StaticText60", "a = 206   (Answer)", 110, 126, 119, 15, 12, none, black, left, ""},
    {20, "StaticText61", "[Subtract 7 from each side, to remove 7 from the left side.]", 199, 61, 281, 19, 10, none, blue, left, ""},
    {21, "StaticText62", "[Multiply each side by 2, to remove the denominator.]", 199, 97, 274, 24, 10, one, blue, left, ""},
    {22, "Line3", nullptr, 6, 156, 500, 0, 0, line, black, left, ""},
    {23, "StaticText1", "Example 38", 10, 169, 101, 16, 12, B, black, left, ""},
    {24, "StaticText2", "Solve", 38, 192, 66, 22, 12, B, blue, left, ""},
    {25, "StaticText3", "5", 111, 197, 10, 15, 10, B, blue, centre, ""},
    {26, "StaticText4", "a", 93, 186, 45, 17, 10, BU, blue, centre, ""},
    {27, "StaticText5", "12 –     = 36", 84, 192, 81, 15, 12, B, blue, left, ""},
    {28, "StaticText6", "5", 111, 227, 10, 15, 10, none, black, centre, ""},
    {29, "StaticText7", "a", 93, 216, 45, 17, 10, U, black, centre, ""},
    {30, "StaticText8", "12         –     = 36", 57, 221, 119, 15, 12, none, black, left, ""},
    {31, "StaticText9", "– 12", 73, 221, 36, 16, 12, none, red, left, ""},
    {32, "StaticText10", "– 12", 151, 221, 36, 16, 12, none, red, left, ""},
    {33, "StaticText11", "5", 111, 250, 10, 15, 10, none, black, centre, ""},
    {34, "StaticText12", "a", 93, 239, 45, 17, 10, U, black, centre, ""},
    {35, "StaticText13", "–    = 24", 104, 244, 119, 15, 12, none, black, left, ""},
    {36, "StaticText14", "x (–5)", 84, 265, 36, 16, 12, none, red, right, ""},
    {37, "StaticText15", "x (–5)", 150, 265, 36, 16, 12, none, red, left, ""},
    {38, "StaticText16", "5", 78, 272, 10, 15, 10, none, black, centre, ""},
    {39, "StaticText17", "a", 60, 261, 45, 17, 10, U, black, centre, ""},
    {40, "StaticText18", "–              = 24", 71, 266, 119, 15, 12, none, black, left, ""},
    {41, "StaticText19", "a = –120   (Answer)", 115, 286, 119, 15, 12, none, black, left, ""},
    {42, "StaticText20", "[Subtract 12 from each side, to remove 12 from the left side.]", 195, 220, 281, 19, 10, none, blue, left, ""},
    {43, "StaticText21", "[Multiply each side by (–5), to remove the denominator\r and the negative sign on the left.]", 195, 257, 274, 37, 10, none, blue, left, ""},
};

// Examples 39 and 40 have a multiple of a over the number, so clearing the denominator needs one
// more step. 2a/3 + 5 = 20 gives 2a/3 = 15, then 2a = 45, then a = 22.5. 5a/6 – 8 = 17 gives 5a/6
// = 25, then 5a = 150, then a = 30. Rows 44 to 52, created after the separator, hold those extra
// steps. Example 39 shows its division by 2 as two short brightRed lines over red 2s under the
// repeated "2a = 45", while Example 40 gives 150 ÷ 5 in its note.
constexpr Row Page15[] = {
    {1, "StaticText1", "Example 39", 10, 6, 101, 16, 12, B, black, left, ""},
    {2, "StaticText2", "Example 40", 10, 194, 101, 16, 12, B, black, left, ""},
    {3, "StaticText3", "Solve", 42, 30, 66, 22, 12, B, blue, left, ""},
    {4, "StaticText4", "3", 88, 37, 10, 15, 10, B, blue, centre, "StaticText3"},
    {5, "StaticText5", "2a", 70, 26, 45, 17, 10, BU, blue, centre, ""},
    {6, "StaticText6", "+ 5 = 20", 101, 31, 81, 15, 12, B, blue, left, ""},
    {7, "StaticText7", "3", 69, 63, 10, 15, 10, none, black, centre, ""},
    {8, "StaticText8", "2a", 51, 52, 45, 17, 10, U, black, centre, ""},
    {9, "StaticText9", "+ 5       = 20", 82, 57, 119, 15, 12, none, black, left, ""},
    {10, "StaticText10", "– 5", 102, 57, 36, 16, 12, none, red, left, ""},
    {11, "StaticText11", "– 5", 149, 57, 36, 16, 12, none, red, left, ""},
    {12, "StaticText12", "3", 109, 83, 10, 15, 10, none, black, centre, ""},
    {13, "StaticText13", "2a", 91, 72, 45, 17, 10, U, black, centre, ""},
    {14, "StaticText14", "= 15", 122, 77, 119, 15, 12, none, black, left, ""},
    {15, "StaticText15", "3 x", 68, 100, 36, 16, 12, none, red, right, ""},
    {16, "StaticText16", "x 3", 150, 100, 36, 16, 12, none, red, left, ""},
    {17, "StaticText17", "3", 110, 107, 10, 15, 10, none, black, centre, ""},
    {18, "StaticText18", "2a", 92, 96, 45, 17, 10, U, black, centre, ""},
    {19, "StaticText19", "= 15", 123, 101, 119, 15, 12, none, black, left, ""},
    {20, "StaticText20", "a = 22.5   (Answer)", 114, 164, 119, 15, 12, none, black, left, ""},
    {21, "StaticText21", "[Subtract 5 from each side, to remove 5 from the left side.]", 203, 56, 281, 19, 10, none, blue, left, ""},
    {22, "StaticText22", "[Multiply each side by 3, to remove the denominator.]", 203, 92, 274, 24, 10, one, blue, left, ""},
    {23, "StaticText23", "Solve", 42, 216, 66, 22, 12, B, blue, left, ""},
    {24, "StaticText24", "6", 88, 221, 10, 15, 10, B, blue, centre, "StaticText23"},
    {25, "StaticText25", "5a", 70, 210, 45, 17, 10, BU, blue, centre, ""},
    {26, "StaticText26", "– 8 = 17", 101, 216, 81, 15, 12, B, blue, left, ""},
    {27, "StaticText27", "6", 69, 247, 10, 15, 10, none, black, centre, ""},
    {28, "StaticText28", "5a", 51, 236, 45, 17, 10, U, black, centre, ""},
    {29, "StaticText29", "– 8       = 17", 82, 241, 119, 15, 12, none, black, left, ""},
    {30, "StaticText30", "+ 8", 101, 241, 36, 16, 12, none, red, left, ""},
    {31, "StaticText31", "+ 8", 149, 241, 36, 16, 12, none, red, left, ""},
    {32, "StaticText32", "6", 109, 269, 10, 15, 10, none, black, centre, ""},
    {33, "StaticText33", "5a", 91, 258, 45, 17, 10, U, black, centre, ""},
    {34, "StaticText34", "= 25", 122, 263, 119, 15, 12, none, black, left, ""},
    {35, "StaticText35", "6 x", 71, 288, 36, 16, 12, none, red, right, ""},
    {36, "StaticText36", "x 6", 150, 288, 36, 16, 12, none, red, left, ""},
    {37, "StaticText37", "6", 110, 294, 10, 15, 10, none, black, centre, ""},
    {38, "StaticText38", "5a", 92, 283, 45, 17, 10, U, black, centre, ""},
    {39, "StaticText39", "= 25", 123, 288, 119, 15, 12, none, black, left, ""},
    {40, "StaticText40", "a = 30  (Answer)", 114, 332, 119, 15, 12, none, black, left, ""},
    {41, "StaticText41", "[Add 8 to each side, to remove (–8) from the left side.]", 203, 240, 281, 19, 10, none, blue, left, ""},
    {42, "StaticText42", "[Multiply each side by 6, to remove the denominator.]", 203, 279, 274, 24, 10, one, blue, left, ""},
    {43, "Line1", nullptr, 10, 188, 500, 0, 0, line, black, left, ""},
    {44, "StaticText43", "2a = 45", 107, 120, 119, 15, 12, none, black, left, ""},
    {45, "StaticText44", "2a = 45", 107, 137, 119, 15, 12, none, black, left, ""},
    {46, "Line3", nullptr, 134, 147, 13, 0, 0, line, brightRed, left, ""},
    {47, "Line2", nullptr, 106, 147, 13, 0, 0, line, brightRed, left, ""},
    {48, "StaticText45", "2", 128, 149, 26, 16, 12, none, red, centre, ""},
    {49, "StaticText46", "2", 101, 149, 26, 16, 12, none, red, centre, ""},
    {50, "StaticText47", "[Divide each side by 2.]", 203, 132, 274, 24, 10, one, blue, left, ""},
    {51, "StaticText48", "5a = 150", 106, 309, 119, 15, 12, none, black, left, ""},
    {52, "StaticText49", "[Divide each side by 5. (150 ÷ 5 = 30).]", 203, 299, 274, 24, 10, one, blue, left, ""},
};

// ---- Page 16 --------------------------------------------------------------------------------

// The roles and their standard styles; `questionPart`: a fraction part of the problem line, bold
// blue; `rightAligned` and `wraps` as they say.
enum Role { heading, problem, working, mark, note, answer, numerator, denominator, separator };
// Only convertRole reads the variant. questionPart changes numerator and denominator rows only,
// wraps changes note rows only, and rightAligned changes any text role.
enum Variant { standard, questionPart, rightAligned, wraps };

// One row of the role table: role and variant stand for the size, colour, weight, multi flag and
// alignment that the numbered tables spell out on every row.
struct RoleRow {
    // A running count for reading the table; convertRole never reads it.
    int no;
    const char* name;
    Role role;
    // nullptr only on separator rows, which never pass their text on.
    const char* text;
    // Pixels; separator rows give height 0, as the Line rows of the numbered tables do.
    int left, top, width, height;
    Variant variant;
};


// Turns a RoleRow into a control spec: it picks size, colour, weight and the multi flag from the
// role, then adjusts underline and alignment on the built spec. For example, Page16 row 4
// (numerator "3a", questionPart) gets size 10, bold, PageBlue, underline and centre alignment. Row
// 14 (mark "7 x", rightAligned) gets size 12, PageRed, not bold, multi true and right alignment.
plb::ControlSpec convertRole(const RoleRow& r)
{
    // Separator rows return before any styling, so their variant and text are never read; they are
    // always drawn in PageBlack.
    if (r.role == separator)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, palette::PageBlack);
    // These defaults are the working and answer style, which the switch leaves as they are: size
    // 12, PageBlack, not bold, multi true.
    int size = 12;
    QColor colour = palette::PageBlack;
    bool bold = false;
    bool multi = true;
    switch (r.role) {
    // A heading differs from working text only by weight; a problem line is bold and blue.
    case heading: bold = true; break;
    case problem: bold = true; colour = palette::PageBlue; break;
    case mark: colour = palette::PageRed; break;
    // Note is the only role whose multi flag depends on the variant: it is true only for wraps, so
    // notes marked standard, such as rows 21 and 45 of Page16, pass false.
    case note: size = 10; colour = palette::PageBlue; multi = r.variant == wraps; break;
    case numerator:
    case denominator:
        size = 10;
        // questionPart is read only here; on a problem, note or any other role it changes nothing.
        if (r.variant == questionPart) {
            bold = true;
            colour = palette::PageBlue;
        }
        break;
    default: break;
    }
    // Font and alignment settings not changed below stay as textControl sets them.
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, size,
                                               colour, bold, multi);
    // Only numerators are underlined, and the underline is set on the built spec rather than
    // passed to textControl.
    if (r.role == numerator)
        s.font.underline = true;
    // Fraction parts are centred in their narrow boxes so a numerator and the denominator below it
    // line up.
    if (r.role == numerator || r.role == denominator)
        s.align = plb::Align::Centre;
    // This check runs after the centring, so a rightAligned numerator or denominator ends up
    // right-aligned. Rows 14 and 36 of Page16 use it on marks, so "7 x" and "x (–5)" sit against
    // the right edge of their box, beside the fraction.
    if (r.variant == rightAligned)
        s.align = plb::Align::Right;
    return s;
}

// Examples 41 and 42 in role form. 7 + 3a/7 = 13 gives 3a/7 = 6, multiplying by 7 gives 3a = 42,
// and so a = 14. 12 – 2a/5 = 36 gives –2a/5 = 24, multiplying by (–5) gives 2a = –120, and so a =
// –60. As in the numbered tables, rows are in creation order, so both answers and their division
// notes come last (rows 44 to 47). Only the questionPart fractions in each problem line are bold
// blue; the working copies below them are plain.
constexpr RoleRow Page16[] = {
    {1, "StaticText1", heading, "Example 41", 10, 12, 101, 16, standard},
    {2, "StaticText2", problem, "Solve", 38, 35, 66, 22, standard},
    {3, "StaticText3", denominator, "7", 104, 40, 10, 15, questionPart},
    {4, "StaticText4", numerator, "3a", 86, 29, 45, 17, questionPart},
    {5, "StaticText5", problem, "7 +     = 13", 84, 35, 81, 15, standard},
    {6, "StaticText6", denominator, "7", 105, 68, 10, 15, standard},
    {7, "StaticText7", numerator, "3a", 87, 57, 45, 17, standard},
    {8, "StaticText8", working, "7        +     = 13", 61, 62, 119, 15, standard},
    {9, "StaticText9", mark, "– 7", 72, 62, 36, 16, standard},
    {10, "StaticText10", mark, "– 7", 145, 62, 36, 16, standard},
    {11, "StaticText11", denominator, "7", 105, 90, 10, 15, standard},
    {12, "StaticText12", numerator, "3a", 87, 79, 45, 17, standard},
    {13, "StaticText13", working, "= 6", 118, 84, 119, 15, standard},
    {14, "StaticText14", mark, "7 x", 64, 106, 36, 16, rightAligned},
    {15, "StaticText15", mark, "x 7", 141, 106, 36, 16, standard},
    {16, "StaticText16", denominator, "7", 106, 112, 10, 15, standard},
    {17, "StaticText17", numerator, "3a", 88, 101, 45, 17, standard},
    {18, "StaticText18", working, "= 6", 119, 106, 119, 15, standard},
    {19, "StaticText19", working, "3a = 42 ", 103, 126, 119, 15, standard},
    {20, "StaticText20", note, "[Subtract 7 from each side, to remove 7 from the left side.]", 199, 61, 281, 19, wraps},
    {21, "StaticText21", note, "[Multiply each side by 7, to remove the denominator.]", 199, 97, 274, 24, standard},
    {22, "Line1", separator, nullptr, 6, 173, 500, 0, standard},
    {23, "StaticText22", heading, "Example 42", 10, 186, 101, 16, standard},
    {24, "StaticText23", problem, "Solve", 38, 209, 66, 22, standard},
    {25, "StaticText24", denominator, "5", 111, 214, 10, 15, questionPart},
    {26, "StaticText25", numerator, "2a", 93, 203, 45, 17, questionPart},
    {27, "StaticText26", problem, "12 –     = 36", 84, 209, 81, 15, standard},
    {28, "StaticText27", denominator, "5", 111, 244, 10, 15, standard},
    {29, "StaticText28", numerator, "2a", 93, 233, 45, 17, standard},
    {30, "StaticText29", working, "12         –     = 36", 57, 238, 119, 15, standard},
    {31, "StaticText30", mark, "– 12", 73, 238, 36, 16, standard},
    {32, "StaticText31", mark, "– 12", 151, 238, 36, 16, standard},
    {33, "StaticText32", denominator, "5", 111, 267, 10, 15, standard},
    {34, "StaticText33", numerator, "2a", 93, 256, 45, 17, standard},
    {35, "StaticText34", working, "–     = 24", 101, 261, 119, 15, standard},
    {36, "StaticText35", mark, "x (–5)", 84, 282, 36, 16, rightAligned},
    {37, "StaticText36", mark, "x (–5)", 150, 282, 36, 16, standard},
    {38, "StaticText37", denominator, "5", 78, 289, 10, 15, standard},
    {39, "StaticText38", numerator, "2a", 60, 278, 45, 17, standard},
    {40, "StaticText39", working, "–               = 24", 67, 283, 119, 15, standard},
    {41, "StaticText40", working, "2a = –120", 108, 303, 119, 15, standard},
    {42, "StaticText41", note, "[Subtract 12 from each side, to remove 12 from the left side.]", 195, 237, 281, 19, wraps},
    {43, "StaticText42", note, "[Multiply each side by (–5), to remove the denominator\r and the negative sign on the left.]", 195, 274, 274, 37, wraps},
    {44, "StaticText43", answer, "a = 14   (Answer)", 110, 146, 119, 15, standard},
    {45, "StaticText44", note, "[Divide each side by 3. (42 ÷ 3 = 14).]", 199, 117, 274, 24, standard},
    {46, "StaticText45", answer, "a = –60   (Answer)", 115, 323, 119, 15, standard},
    {47, "StaticText46", note, "[Divide each side by 2. (–120 ÷ 2 = – 60).]", 195, 304, 281, 19, wraps},
};

} // namespace

// Fills HelpWindow12 to HelpWindow16 with their rows. Pages 12 to 15 pass their numbered tables to
// controls(), and page 16 passes its role table through pagerows::convertRows with convertRole.
// Each page gets a lambda that converts its constexpr table into specs when the lambda is called.
void equationPages12to16(PageBook& book)
{
    // Pages 12 and 13 change nothing but their content rows.
    book.page(QStringLiteral("HelpWindow12")).controls([] { return controls(Page12); });
    book.page(QStringLiteral("HelpWindow13")).controls([] { return controls(Page13); });
    // Page 14 is the only one of pages 12 to 15 that moves its frame buttons, to 323, 406, the
    // same spot page 16 gives its Back button.
    book.page(QStringLiteral("HelpWindow14")).buttonsAt(323, 406)
        .controls([] { return controls(Page14); });
    // Pages 15 and 16 use this same background colour; pages 12 to 14 keep the frame's own.
    book.page(QStringLiteral("HelpWindow15")).background(QColor(0xF3, 0xF3, 0x85))
        .controls([] { return controls(Page15); });
    // The last page: Back and Close only, four pixels left of their usual places.
    book.page(QStringLiteral("HelpWindow16")).background(QColor(0xF3, 0xF3, 0x85))
        .backAt(323, 406).closeAt(382, 406)
        .controls([] { return pagerows::convertRows<RoleRow>(Page16, convertRole); });
}
