// Inequality pages 13 to 16: the unknown over a number, from a/3 + 5 < 20 to 12 – 2a/5 > 36,
// where multiplying both sides by (–5) reverses the sign. Each table lists its page's texts and
// lines in creation order; a stacked fraction is an underlined numerator over its denominator.

#include "pages/inequalities/pagerows_inequalities.h"
#include "pages/tutorialpage.h"

namespace {

using namespace inequalityrows::worked;

// # | Control | Kind | Left | Top | Width | Height | Text | Size | Style | Role | Over

// Page 13
constexpr Row Page13[] = {
    {1, "StaticText2", StaticText, 10, 6, 101, 16, "Example 31", 12, B, heading, ""},
    {2, "StaticText7", StaticText, 10, 159, 101, 16, "Example 32", 12, B, heading, ""},
    {3, "StaticText1", StaticText, 42, 30, 66, 22, "Solve", 12, B, problem, ""},
    {4, "StaticText23", StaticText, 88, 37, 10, 15, "3", 10, B | C, problem, "StaticText1"},
    {5, "StaticText22", StaticText, 70, 26, 45, 17, "a", 10, B | U | C, problem, ""},
    {6, "StaticText63", StaticText, 101, 31, 81, 15, "+ 5 < 20", 12, B, problem, ""},
    {7, "StaticText3", StaticText, 69, 63, 10, 15, "3", 10, C, working, ""},
    {8, "StaticText4", StaticText, 51, 52, 45, 17, "a", 10, U | C, working, ""},
    {9, "StaticText5", StaticText, 82, 57, 119, 15, "+ 5       < 20", 12, 0, working, ""},
    {10, "StaticText24", StaticText, 102, 57, 36, 16, "– 5", 12, 0, operation, ""},
    {11, "StaticText6", StaticText, 149, 57, 36, 16, "– 5", 12, 0, operation, ""},
    {12, "StaticText8", StaticText, 109, 83, 10, 15, "3", 10, C, working, ""},
    {13, "StaticText9", StaticText, 91, 72, 45, 17, "a", 10, U | C, working, ""},
    {14, "StaticText10", StaticText, 122, 77, 119, 15, "< 15", 12, 0, working, ""},
    {15, "StaticText11", StaticText, 71, 100, 36, 16, "3 x", 12, R, operation, ""},
    {16, "StaticText12", StaticText, 150, 100, 36, 16, "x 3", 12, 0, operation, ""},
    {17, "StaticText13", StaticText, 110, 107, 10, 15, "3", 10, C, working, ""},
    {18, "StaticText14", StaticText, 92, 96, 45, 17, "a", 10, U | C, working, ""},
    {19, "StaticText15", StaticText, 123, 101, 119, 15, "< 15", 12, 0, working, ""},
    {20, "StaticText16", StaticText, 114, 122, 119, 15, "a < 45   (Answer)", 12, 0, answer, ""},
    {21, "StaticText47", StaticText, 203, 56, 281, 19, "[Subtract 5 from each side, to remove 5 from the left side.]", 10, 0, explanation, ""},
    {22, "StaticText41", StaticText, 203, 92, 274, 24, "[Multiply each side by 3, to remove the denominator.]", 10, One, explanation, ""},
    {23, "StaticText17", StaticText, 42, 181, 66, 22, "Solve", 12, B, problem, ""},
    {24, "StaticText18", StaticText, 88, 186, 10, 15, "6", 10, B | C, problem, "StaticText17"},
    {25, "StaticText19", StaticText, 70, 175, 45, 17, "a", 10, B | U | C, problem, ""},
    {26, "StaticText20", StaticText, 101, 181, 81, 15, "– 8 > 15", 12, B, problem, ""},
    {27, "StaticText21", StaticText, 69, 212, 10, 15, "6", 10, C, working, ""},
    {28, "StaticText25", StaticText, 51, 201, 45, 17, "a", 10, U | C, working, ""},
    {29, "StaticText26", StaticText, 82, 206, 119, 15, "– 8       > 15", 12, 0, working, ""},
    {30, "StaticText27", StaticText, 101, 206, 36, 16, "+ 8", 12, 0, operation, ""},
    {31, "StaticText28", StaticText, 149, 206, 36, 16, "+ 8", 12, 0, operation, ""},
    {32, "StaticText29", StaticText, 109, 234, 10, 15, "6", 10, C, working, ""},
    {33, "StaticText30", StaticText, 91, 223, 45, 17, "a", 10, U | C, working, ""},
    {34, "StaticText31", StaticText, 122, 228, 119, 15, "> 23", 12, 0, working, ""},
    {35, "StaticText32", StaticText, 71, 253, 36, 16, "6 x", 12, R, operation, ""},
    {36, "StaticText33", StaticText, 150, 253, 36, 16, "x 6", 12, 0, operation, ""},
    {37, "StaticText34", StaticText, 110, 259, 10, 15, "6", 10, C, working, ""},
    {38, "StaticText35", StaticText, 92, 248, 45, 17, "a", 10, U | C, working, ""},
    {39, "StaticText36", StaticText, 123, 253, 119, 15, "> 23", 12, 0, working, ""},
    {40, "StaticText37", StaticText, 114, 275, 119, 15, "a > 138   (Answer)", 12, 0, answer, ""},
    {41, "StaticText38", StaticText, 203, 205, 281, 19, "[Add 8 to each side, to remove (–8) from the left side.]", 10, 0, explanation, ""},
    {42, "StaticText39", StaticText, 203, 244, 274, 24, "[Multiply each side by 6, to remove the denominator.]", 10, One, explanation, ""},
    {43, "Line1", Line, 10, 150, 500, 0, "", 0, 0, separator, ""},
};

// Page 14
constexpr Row Page14[] = {
    {1, "StaticText40", StaticText, 10, 12, 101, 16, "Example 33", 12, B, heading, ""},
    {2, "StaticText42", StaticText, 38, 35, 66, 22, "Solve", 12, B, problem, ""},
    {3, "StaticText43", StaticText, 104, 40, 10, 15, "2", 10, B | C, problem, ""},
    {4, "StaticText44", StaticText, 86, 29, 45, 17, "a", 10, B | U | C, problem, ""},
    {5, "StaticText45", StaticText, 84, 35, 81, 15, "7 +     < 110", 12, B, problem, ""},
    {6, "StaticText46", StaticText, 105, 68, 10, 15, "2", 10, C, working, ""},
    {7, "StaticText48", StaticText, 87, 57, 45, 17, "a", 10, U | C, working, ""},
    {8, "StaticText49", StaticText, 61, 62, 119, 15, "7        +     < 110", 12, 0, working, ""},
    {9, "StaticText50", StaticText, 72, 62, 36, 16, "– 7", 12, 0, operation, ""},
    {10, "StaticText51", StaticText, 151, 62, 36, 16, "– 7", 12, 0, operation, ""},
    {11, "StaticText52", StaticText, 105, 90, 10, 15, "2", 10, C, working, ""},
    {12, "StaticText53", StaticText, 87, 79, 45, 17, "a", 10, U | C, working, ""},
    {13, "StaticText54", StaticText, 118, 84, 119, 15, "< 103", 12, 0, working, ""},
    {14, "StaticText55", StaticText, 67, 106, 36, 16, "2 x", 12, R, operation, ""},
    {15, "StaticText56", StaticText, 153, 106, 36, 16, "x 2", 12, 0, operation, ""},
    {16, "StaticText57", StaticText, 106, 112, 10, 15, "2", 10, C, working, ""},
    {17, "StaticText58", StaticText, 88, 101, 45, 17, "a", 10, U | C, working, ""},
    {18, "StaticText59", StaticText, 119, 106, 119, 15, "< 103", 12, 0, working, ""},
    {19, "StaticText60", StaticText, 110, 126, 119, 15, "a < 206   (Answer)", 12, 0, answer, ""},
    {20, "StaticText61", StaticText, 199, 61, 281, 19, "[Subtract 7 from each side, to remove 7 from the left side.]", 10, 0, explanation, ""},
    {21, "StaticText62", StaticText, 199, 97, 274, 24, "[Multiply each side by 2, to remove the denominator.]", 10, One, explanation, ""},
    {22, "Line3", Line, 6, 156, 500, 0, "", 0, 0, separator, ""},
    {23, "StaticText1", StaticText, 10, 169, 101, 16, "Example 34", 12, B, heading, ""},
    {24, "StaticText2", StaticText, 38, 192, 66, 22, "Solve", 12, B, problem, ""},
    {25, "StaticText3", StaticText, 111, 197, 10, 15, "5", 10, B | C, problem, ""},
    {26, "StaticText4", StaticText, 93, 186, 45, 17, "a", 10, B | U | C, problem, ""},
    {27, "StaticText5", StaticText, 84, 192, 81, 15, "12 –     > 36", 12, B, problem, ""},
    {28, "StaticText6", StaticText, 111, 227, 10, 15, "5", 10, C, working, ""},
    {29, "StaticText7", StaticText, 93, 216, 45, 17, "a", 10, U | C, working, ""},
    {30, "StaticText8", StaticText, 57, 221, 119, 15, "12         –     > 36", 12, 0, working, ""},
    {31, "StaticText9", StaticText, 73, 221, 36, 16, "– 12", 12, 0, operation, ""},
    {32, "StaticText10", StaticText, 151, 221, 36, 16, "– 12", 12, 0, operation, ""},
    {33, "StaticText11", StaticText, 111, 250, 10, 15, "5", 10, C, working, ""},
    {34, "StaticText12", StaticText, 93, 239, 45, 17, "a", 10, U | C, working, ""},
    {35, "StaticText13", StaticText, 104, 244, 119, 15, "–    > 24", 12, 0, working, ""},
    {36, "StaticText14", StaticText, 84, 265, 36, 16, "x (–5)", 12, R, operation, ""},
    {37, "StaticText15", StaticText, 150, 265, 36, 16, "x (–5)", 12, 0, operation, ""},
    {38, "StaticText16", StaticText, 78, 272, 10, 15, "5", 10, C, working, ""},
    {39, "StaticText17", StaticText, 60, 261, 45, 17, "a", 10, U | C, working, ""},
    {40, "StaticText18", StaticText, 71, 266, 119, 15, "–              > 24", 12, 0, working, ""},
    {41, "StaticText19", StaticText, 115, 286, 119, 15, "a < –120   (Answer)", 12, 0, answer, ""},
    {42, "StaticText20", StaticText, 195, 220, 281, 19, "[Subtract 12 from each side, to remove 12 from the left side.]", 10, 0, explanation, ""},
    {43, "StaticText21", StaticText, 195, 257, 274, 37, "[Multiply each side by (–5), to remove the denominator\r and the negative sign on the left.]", 10, 0, explanation, ""},
    {44, "StaticText22", StaticText, 229, 281, 234, 21, "[Note that the inequality sign is reversed.]\r", 11, One, reversal, ""},
};

// Page 15
constexpr Row Page15[] = {
    {1, "StaticText1", StaticText, 10, 6, 101, 16, "Example 35", 12, B, heading, ""},
    {2, "StaticText2", StaticText, 10, 193, 101, 16, "Example 36", 12, B, heading, ""},
    {3, "StaticText3", StaticText, 42, 30, 66, 22, "Solve", 12, B, problem, ""},
    {4, "StaticText4", StaticText, 88, 37, 10, 15, "3", 10, B | C, problem, "StaticText3"},
    {5, "StaticText5", StaticText, 70, 26, 45, 17, "2a", 10, B | U | C, problem, ""},
    {6, "StaticText6", StaticText, 101, 31, 81, 15, "+ 5 < 20", 12, B, problem, ""},
    {7, "StaticText7", StaticText, 69, 63, 10, 15, "3", 10, C, working, ""},
    {8, "StaticText8", StaticText, 51, 52, 45, 17, "2a", 10, U | C, working, ""},
    {9, "StaticText9", StaticText, 82, 57, 119, 15, "+ 5       < 20", 12, 0, working, ""},
    {10, "StaticText10", StaticText, 102, 57, 36, 16, "– 5", 12, 0, operation, ""},
    {11, "StaticText11", StaticText, 149, 57, 36, 16, "– 5", 12, 0, operation, ""},
    {12, "StaticText12", StaticText, 109, 83, 10, 15, "3", 10, C, working, ""},
    {13, "StaticText13", StaticText, 91, 72, 45, 17, "2a", 10, U | C, working, ""},
    {14, "StaticText14", StaticText, 122, 77, 119, 15, "< 15", 12, 0, working, ""},
    {15, "StaticText15", StaticText, 70, 100, 36, 16, "3 x", 12, R, operation, ""},
    {16, "StaticText16", StaticText, 150, 100, 36, 16, "x 3", 12, 0, operation, ""},
    {17, "StaticText17", StaticText, 110, 107, 10, 15, "3", 10, C, working, ""},
    {18, "StaticText18", StaticText, 92, 96, 45, 17, "2a", 10, U | C, working, ""},
    {19, "StaticText19", StaticText, 123, 101, 119, 15, "< 15", 12, 0, working, ""},
    {20, "StaticText20", StaticText, 105, 122, 119, 15, "2a < 45", 12, 0, working, ""},
    {21, "StaticText21", StaticText, 203, 56, 281, 19, "[Subtract 5 from each side, to remove 5 from the left side.]", 10, 0, explanation, ""},
    {22, "StaticText22", StaticText, 203, 92, 274, 24, "[Multiply each side by 3, to remove the denominator.]", 10, One, explanation, ""},
    {23, "StaticText23", StaticText, 42, 215, 66, 22, "Solve", 12, B, problem, ""},
    {24, "StaticText24", StaticText, 88, 220, 10, 15, "6", 10, B | C, problem, "StaticText23"},
    {25, "StaticText25", StaticText, 70, 209, 45, 17, "5a", 10, B | U | C, problem, ""},
    {26, "StaticText26", StaticText, 101, 215, 81, 15, "– 8 > 17", 12, B, problem, ""},
    {27, "StaticText27", StaticText, 69, 246, 10, 15, "6", 10, C, working, ""},
    {28, "StaticText28", StaticText, 51, 235, 45, 17, "5a", 10, U | C, working, ""},
    {29, "StaticText29", StaticText, 82, 240, 119, 15, "– 8       > 17", 12, 0, working, ""},
    {30, "StaticText30", StaticText, 101, 240, 36, 16, "+ 8", 12, 0, operation, ""},
    {31, "StaticText31", StaticText, 148, 240, 36, 16, "+ 8", 12, 0, operation, ""},
    {32, "StaticText32", StaticText, 109, 268, 10, 15, "6", 10, C, working, ""},
    {33, "StaticText33", StaticText, 91, 257, 45, 17, "5a", 10, U | C, working, ""},
    {34, "StaticText34", StaticText, 122, 262, 119, 15, "> 25", 12, 0, working, ""},
    {35, "StaticText35", StaticText, 70, 287, 36, 16, "6 x", 12, R, operation, ""},
    {36, "StaticText36", StaticText, 150, 287, 36, 16, "x 6", 12, 0, operation, ""},
    {37, "StaticText37", StaticText, 110, 293, 10, 15, "6", 10, C, working, ""},
    {38, "StaticText38", StaticText, 92, 282, 45, 17, "5a", 10, U | C, working, ""},
    {39, "StaticText39", StaticText, 123, 287, 119, 15, "> 25", 12, 0, working, ""},
    {40, "StaticText40", StaticText, 107, 309, 119, 15, "5a > 150", 12, 0, working, ""},
    {41, "StaticText41", StaticText, 203, 239, 281, 19, "[Add 8 to each side, to remove (–8) from the left side.]", 10, 0, explanation, ""},
    {42, "StaticText42", StaticText, 203, 278, 274, 24, "[Multiply each side by 6, to remove the denominator.]", 10, One, explanation, ""},
    {43, "Line1", Line, 10, 184, 500, 0, "", 0, 0, separator, ""},
    {44, "StaticText43", StaticText, 111, 142, 119, 15, "a < 22.5   (Answer)", 12, 0, answer, ""},
    {45, "StaticText44", StaticText, 203, 112, 274, 24, "[Divide each side by 2. (45 ÷ 2 = 22.5).]", 10, One, explanation, ""},
    {46, "StaticText45", StaticText, 113, 329, 119, 15, "a > 30   (Answer)", 12, 0, answer, ""},
    {47, "StaticText46", StaticText, 203, 298, 274, 24, "[Divide each side by 5. (150 ÷ 5 = 30).]", 10, One, explanation, ""},
};

// Page 16
constexpr Row Page16[] = {
    {1, "StaticText1", StaticText, 10, 12, 101, 16, "Example 37", 12, B, heading, ""},
    {2, "StaticText2", StaticText, 38, 35, 66, 22, "Solve", 12, B, problem, ""},
    {3, "StaticText3", StaticText, 104, 40, 10, 15, "7", 10, B | C, problem, ""},
    {4, "StaticText4", StaticText, 86, 29, 45, 17, "3a", 10, B | C | U, problem, ""},
    {5, "StaticText5", StaticText, 84, 35, 81, 15, "7 +     < 13", 12, B, problem, ""},
    {6, "StaticText7", StaticText, 87, 57, 45, 17, "3a", 10, C | U, working, ""},
    {7, "StaticText8", StaticText, 61, 62, 119, 15, "7        +     < 13", 12, 0, working, ""},
    {8, "StaticText9", StaticText, 72, 62, 36, 16, "– 7", 12, 0, operation, ""},
    {9, "StaticText10", StaticText, 145, 62, 36, 16, "– 7", 12, 0, operation, ""},
    {10, "StaticText11", StaticText, 105, 90, 10, 15, "7", 10, C, working, ""},
    {11, "StaticText12", StaticText, 87, 79, 45, 17, "3a", 10, C | U, working, ""},
    {12, "StaticText13", StaticText, 118, 84, 119, 15, "< 6", 12, 0, working, ""},
    {13, "StaticText14", StaticText, 65, 106, 36, 16, "7 x", 12, R, operation, ""},
    {14, "StaticText15", StaticText, 141, 106, 36, 16, "x 7", 12, 0, operation, ""},
    {15, "StaticText16", StaticText, 106, 112, 10, 15, "7", 10, C, working, ""},
    {16, "StaticText17", StaticText, 88, 101, 45, 17, "3a", 10, C | U, working, ""},
    {17, "StaticText18", StaticText, 119, 106, 119, 15, "< 6", 12, 0, working, ""},
    {18, "StaticText19", StaticText, 102, 126, 119, 15, "3a < 42", 12, 0, working, ""},
    {19, "StaticText20", StaticText, 199, 61, 281, 19, "[Subtract 7 from each side, to remove 7 from the left side.]", 10, 0, explanation, ""},
    {20, "StaticText21", StaticText, 199, 97, 274, 24, "[Multiply each side by 7, to remove the denominator.]", 10, One, explanation, ""},
    {21, "Line1", Line, 6, 172, 500, 0, "", 0, 0, separator, ""},
    {22, "StaticText22", StaticText, 10, 185, 101, 16, "Example 38", 12, B, heading, ""},
    {23, "StaticText23", StaticText, 38, 208, 66, 22, "Solve", 12, B, problem, ""},
    {24, "StaticText24", StaticText, 111, 213, 10, 15, "5", 10, B | C, problem, ""},
    {25, "StaticText25", StaticText, 93, 202, 45, 17, "2a", 10, B | C | U, problem, ""},
    {26, "StaticText26", StaticText, 84, 208, 81, 15, "12 –     > 36", 12, B, problem, ""},
    {27, "StaticText27", StaticText, 111, 243, 10, 15, "5", 10, C, working, ""},
    {28, "StaticText28", StaticText, 93, 232, 45, 17, "2a", 10, C | U, working, ""},
    {29, "StaticText29", StaticText, 57, 237, 119, 15, "12         –     > 36", 12, 0, working, ""},
    {30, "StaticText30", StaticText, 73, 237, 36, 16, "– 12", 12, 0, operation, ""},
    {31, "StaticText31", StaticText, 151, 237, 36, 16, "– 12", 12, 0, operation, ""},
    {32, "StaticText32", StaticText, 111, 266, 10, 15, "5", 10, C, working, ""},
    {33, "StaticText33", StaticText, 93, 255, 45, 17, "2a", 10, C | U, working, ""},
    {34, "StaticText34", StaticText, 101, 260, 119, 15, "–     > 24", 12, 0, working, ""},
    {35, "StaticText35", StaticText, 84, 281, 36, 16, "x (–5)", 12, R, operation, ""},
    {36, "StaticText36", StaticText, 150, 281, 36, 16, "x (–5)", 12, 0, operation, ""},
    {37, "StaticText37", StaticText, 78, 288, 10, 15, "5", 10, C, working, ""},
    {38, "StaticText38", StaticText, 60, 277, 45, 17, "2a", 10, C | U, working, ""},
    {39, "StaticText39", StaticText, 68, 282, 119, 15, "–               > 24", 12, 0, working, ""},
    {40, "StaticText40", StaticText, 107, 302, 119, 15, "2a < –120", 12, 0, working, ""},
    {41, "StaticText41", StaticText, 199, 236, 281, 19, "[Subtract 12 from each side, to remove 12 from the left side.]", 10, 0, explanation, ""},
    {42, "StaticText42", StaticText, 199, 273, 274, 37, "[Multiply each side by (–5), to remove the denominator\r and the negative sign on the left.]", 10, 0, explanation, ""},
    {43, "StaticText43", StaticText, 199, 297, 234, 21, "[Note that the inequality sign is reversed.]\r", 11, One, reversal, ""},
    {44, "StaticText44", StaticText, 110, 146, 119, 15, "a < 14   (Answer)", 12, 0, answer, ""},
    {45, "StaticText6", StaticText, 105, 68, 10, 15, "7", 10, C, working, ""},
    {46, "StaticText45", StaticText, 199, 117, 274, 24, "[Divide each side by 3. (42 ÷ 3 = 14).]", 10, One, explanation, ""},
    {47, "StaticText46", StaticText, 114, 322, 119, 15, "a < –60   (Answer)", 12, 0, answer, ""},
};

} // namespace

// Fills pages iHelpWin13 to iHelpWin16 from the four tables above, each converted by
// inequalityrows::worked through the using-directive. registerInequalityPages calls this only
// after its loop has given every page its title and pale background. Each chain here therefore
// restyles a page that already has its standard frame, then supplies a function that builds that
// page's controls. The chained calls return the page again, so a frame change and the controls can
// be set in one expression. The tables live at namespace scope, so the lambdas capture nothing.
void inequalityPages13to16(PageBook& book)
{
    // One background shared by all four pages. It replaces palette::PageBackgroundPale, which
    // registerInequalityPages set earlier, because this function runs after that loop. Each of the
    // four chains below sets it again; a page that skipped the call would keep the group's pale
    // background.
    const QColor paler(0xF3, 0xF3, 0x85);
    // Page 13 is the only one of the four that changes its height, to 420, and it moves its
    // buttons as one group with buttonsAt(327, 397). The other pages place their buttons one at a
    // time or not at all.
    book.page(QStringLiteral("iHelpWin13")).background(paler).height(420).buttonsAt(327, 397).controls([] {
        return controls(Page13);
    });
    // Back, Close and Next sit on one row at y 406, at x 323, 382 and 446. Only the named buttons
    // move, so page 14 keeps its standard height.
    book.page(QStringLiteral("iHelpWin14"))
        .background(paler)
        .backAt(323, 406)
        .closeAt(382, 406)
        .nextAt(446, 406)
        .controls([] { return controls(Page14); });
    // Page 15 changes only its background. Its height and button positions stay as the standard
    // frame set them in registerInequalityPages.
    book.page(QStringLiteral("iHelpWin15")).background(paler).controls([] { return controls(Page15); });
    // The last page of the group puts Back and Close at page 14's positions and drops Next.
    // registerInequalityPages already calls withoutNext on this page, so the call here repeats
    // that state. Its table is converted like the others, so row 43, the reversal note, comes out
    // size 11, single-line and in the literal red. It keeps the trailing "\r" written into its
    // text.
    book.page(QStringLiteral("iHelpWin16"))
        .background(paler)
        .backAt(323, 406)
        .closeAt(382, 406)
        .withoutNext()
        .controls([] { return controls(Page16); });
}
