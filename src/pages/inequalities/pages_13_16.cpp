// Inequality pages 13 to 16: the unknown over a number, from a/3 + 5 < 20 to 12 – 2a/5 > 36,
// where multiplying both sides by (–5) reverses the sign. Each table lists its page's texts and
// lines in creation order; a stacked fraction is an underlined numerator over its denominator.
// Page 15, with a look of its own, is written in design rows, the others in worked rows.

#include "pages/inequalities/inequalitypages.h"
#include "pages/pagerows.h"
#include "pages/tutorialpage.h"

namespace {

using namespace pagerows;
using namespace pagerows::design;
using namespace pagerows::worked;

// Design rows: # | Name | Kind | Left | Top | Width | Height | Size | Colour | Style | Over | Text
// Worked rows: # | Name | Role | Left | Top | Width | Height | Over | Text

// Page 13
constexpr worked::Row Page13[] = {
    {1, "StaticText2", heading, 10, 6, 101, 16, "", "Example 31"},
    {2, "StaticText7", heading, 10, 159, 101, 16, "", "Example 32"},
    {3, "StaticText1", problem, 42, 30, 66, 22, "", "Solve"},
    {4, "StaticText23", pDen, 88, 37, 10, 15, "StaticText1", "3"},
    {5, "StaticText22", pNum, 70, 26, 45, 17, "", "a"},
    {6, "StaticText63", problem, 101, 31, 81, 15, "", "+ 5 < 20"},
    {7, "StaticText3", wDen, 69, 63, 10, 15, "", "3"},
    {8, "StaticText4", wNum, 51, 52, 45, 17, "", "a"},
    {9, "StaticText5", working, 82, 57, 119, 15, "", "+ 5       < 20"},
    {10, "StaticText24", opMark, 102, 57, 36, 16, "", "– 5"},
    {11, "StaticText6", opMark, 149, 57, 36, 16, "", "– 5"},
    {12, "StaticText8", wDen, 109, 83, 10, 15, "", "3"},
    {13, "StaticText9", wNum, 91, 72, 45, 17, "", "a"},
    {14, "StaticText10", working, 122, 77, 119, 15, "", "< 15"},
    {15, "StaticText11", opMarkRight, 71, 100, 36, 16, "", "3 x"},
    {16, "StaticText12", opMark, 150, 100, 36, 16, "", "x 3"},
    {17, "StaticText13", wDen, 110, 107, 10, 15, "", "3"},
    {18, "StaticText14", wNum, 92, 96, 45, 17, "", "a"},
    {19, "StaticText15", working, 123, 101, 119, 15, "", "< 15"},
    {20, "StaticText16", working, 114, 122, 119, 15, "", "a < 45   (Answer)"},
    {21, "StaticText47", noteWrap, 203, 56, 281, 19, "", "[Subtract 5 from each side, to remove 5 from the left side.]"},
    {22, "StaticText41", note, 203, 92, 274, 24, "", "[Multiply each side by 3, to remove the denominator.]"},
    {23, "StaticText17", problem, 42, 181, 66, 22, "", "Solve"},
    {24, "StaticText18", pDen, 88, 186, 10, 15, "StaticText17", "6"},
    {25, "StaticText19", pNum, 70, 175, 45, 17, "", "a"},
    {26, "StaticText20", problem, 101, 181, 81, 15, "", "– 8 > 15"},
    {27, "StaticText21", wDen, 69, 212, 10, 15, "", "6"},
    {28, "StaticText25", wNum, 51, 201, 45, 17, "", "a"},
    {29, "StaticText26", working, 82, 206, 119, 15, "", "– 8       > 15"},
    {30, "StaticText27", opMark, 101, 206, 36, 16, "", "+ 8"},
    {31, "StaticText28", opMark, 149, 206, 36, 16, "", "+ 8"},
    {32, "StaticText29", wDen, 109, 234, 10, 15, "", "6"},
    {33, "StaticText30", wNum, 91, 223, 45, 17, "", "a"},
    {34, "StaticText31", working, 122, 228, 119, 15, "", "> 23"},
    {35, "StaticText32", opMarkRight, 71, 253, 36, 16, "", "6 x"},
    {36, "StaticText33", opMark, 150, 253, 36, 16, "", "x 6"},
    {37, "StaticText34", wDen, 110, 259, 10, 15, "", "6"},
    {38, "StaticText35", wNum, 92, 248, 45, 17, "", "a"},
    {39, "StaticText36", working, 123, 253, 119, 15, "", "> 23"},
    {40, "StaticText37", working, 114, 275, 119, 15, "", "a > 138   (Answer)"},
    {41, "StaticText38", noteWrap, 203, 205, 281, 19, "", "[Add 8 to each side, to remove (–8) from the left side.]"},
    {42, "StaticText39", note, 203, 244, 274, 24, "", "[Multiply each side by 6, to remove the denominator.]"},
    {43, "Line1", separator, 10, 150, 500, 0, "", ""},
};

// Page 14
constexpr worked::Row Page14[] = {
    {1, "StaticText40", heading, 10, 12, 101, 16, "", "Example 33"},
    {2, "StaticText42", problem, 38, 35, 66, 22, "", "Solve"},
    {3, "StaticText43", pDen, 104, 40, 10, 15, "", "2"},
    {4, "StaticText44", pNum, 86, 29, 45, 17, "", "a"},
    {5, "StaticText45", problem, 84, 35, 81, 15, "", "7 +     < 110"},
    {6, "StaticText46", wDen, 105, 68, 10, 15, "", "2"},
    {7, "StaticText48", wNum, 87, 57, 45, 17, "", "a"},
    {8, "StaticText49", working, 61, 62, 119, 15, "", "7        +     < 110"},
    {9, "StaticText50", opMark, 72, 62, 36, 16, "", "– 7"},
    {10, "StaticText51", opMark, 151, 62, 36, 16, "", "– 7"},
    {11, "StaticText52", wDen, 105, 90, 10, 15, "", "2"},
    {12, "StaticText53", wNum, 87, 79, 45, 17, "", "a"},
    {13, "StaticText54", working, 118, 84, 119, 15, "", "< 103"},
    {14, "StaticText55", opMarkRight, 67, 106, 36, 16, "", "2 x"},
    {15, "StaticText56", opMark, 153, 106, 36, 16, "", "x 2"},
    {16, "StaticText57", wDen, 106, 112, 10, 15, "", "2"},
    {17, "StaticText58", wNum, 88, 101, 45, 17, "", "a"},
    {18, "StaticText59", working, 119, 106, 119, 15, "", "< 103"},
    {19, "StaticText60", working, 110, 126, 119, 15, "", "a < 206   (Answer)"},
    {20, "StaticText61", noteWrap, 199, 61, 281, 19, "", "[Subtract 7 from each side, to remove 7 from the left side.]"},
    {21, "StaticText62", note, 199, 97, 274, 24, "", "[Multiply each side by 2, to remove the denominator.]"},
    {22, "Line3", separator, 6, 156, 500, 0, "", ""},
    {23, "StaticText1", heading, 10, 169, 101, 16, "", "Example 34"},
    {24, "StaticText2", problem, 38, 192, 66, 22, "", "Solve"},
    {25, "StaticText3", pDen, 111, 197, 10, 15, "", "5"},
    {26, "StaticText4", pNum, 93, 186, 45, 17, "", "a"},
    {27, "StaticText5", problem, 84, 192, 81, 15, "", "12 –     > 36"},
    {28, "StaticText6", wDen, 111, 227, 10, 15, "", "5"},
    {29, "StaticText7", wNum, 93, 216, 45, 17, "", "a"},
    {30, "StaticText8", working, 57, 221, 119, 15, "", "12         –     > 36"},
    {31, "StaticText9", opMark, 73, 221, 36, 16, "", "– 12"},
    {32, "StaticText10", opMark, 151, 221, 36, 16, "", "– 12"},
    {33, "StaticText11", wDen, 111, 250, 10, 15, "", "5"},
    {34, "StaticText12", wNum, 93, 239, 45, 17, "", "a"},
    {35, "StaticText13", working, 104, 244, 119, 15, "", "–    > 24"},
    {36, "StaticText14", opMarkRight, 84, 265, 36, 16, "", "x (–5)"},
    {37, "StaticText15", opMark, 150, 265, 36, 16, "", "x (–5)"},
    {38, "StaticText16", wDen, 78, 272, 10, 15, "", "5"},
    {39, "StaticText17", wNum, 60, 261, 45, 17, "", "a"},
    {40, "StaticText18", working, 71, 266, 119, 15, "", "–              > 24"},
    {41, "StaticText19", working, 115, 286, 119, 15, "", "a < –120   (Answer)"},
    {42, "StaticText20", noteWrap, 195, 220, 281, 19, "", "[Subtract 12 from each side, to remove 12 from the left side.]"},
    {43, "StaticText21", noteWrap, 195, 257, 274, 37, "", "[Multiply each side by (–5), to remove the denominator\r and the negative sign on the left.]"},
    {44, "StaticText22", reversal, 229, 281, 234, 21, "", "[Note that the inequality sign is reversed.]\r"},
};

// Page 15
constexpr design::Row Page15[] = {
    {1, "StaticText1", text, 10, 6, 101, 16, 12, black, B, "", "Example 35"},
    {2, "StaticText2", text, 10, 193, 101, 16, 12, black, B, "", "Example 36"},
    {3, "StaticText3", text, 42, 30, 66, 22, 12, blue, B, "", "Solve"},
    {4, "StaticText4", text, 88, 37, 10, 15, 10, blue, B | C, "StaticText3", "3"},
    {5, "StaticText5", text, 70, 26, 45, 17, 10, blue, B | U | C, "", "2a"},
    {6, "StaticText6", text, 101, 31, 81, 15, 12, blue, B, "", "+ 5 < 20"},
    {7, "StaticText7", text, 69, 63, 10, 15, 10, black, C, "", "3"},
    {8, "StaticText8", text, 51, 52, 45, 17, 10, black, U | C, "", "2a"},
    {9, "StaticText9", text, 82, 57, 119, 15, 12, black, plain, "", "+ 5       < 20"},
    {10, "StaticText10", text, 102, 57, 36, 16, 12, red, plain, "", "– 5"},
    {11, "StaticText11", text, 149, 57, 36, 16, 12, red, plain, "", "– 5"},
    {12, "StaticText12", text, 109, 83, 10, 15, 10, black, C, "", "3"},
    {13, "StaticText13", text, 91, 72, 45, 17, 10, black, U | C, "", "2a"},
    {14, "StaticText14", text, 122, 77, 119, 15, 12, black, plain, "", "< 15"},
    {15, "StaticText15", text, 70, 100, 36, 16, 12, red, R, "", "3 x"},
    {16, "StaticText16", text, 150, 100, 36, 16, 12, red, plain, "", "x 3"},
    {17, "StaticText17", text, 110, 107, 10, 15, 10, black, C, "", "3"},
    {18, "StaticText18", text, 92, 96, 45, 17, 10, black, U | C, "", "2a"},
    {19, "StaticText19", text, 123, 101, 119, 15, 12, black, plain, "", "< 15"},
    {20, "StaticText20", text, 105, 122, 119, 15, 12, black, plain, "", "2a < 45"},
    {21, "StaticText21", text, 203, 56, 281, 19, 10, blue, plain, "", "[Subtract 5 from each side, to remove 5 from the left side.]"},
    {22, "StaticText22", text, 203, 92, 274, 24, 10, blue, One, "", "[Multiply each side by 3, to remove the denominator.]"},
    {23, "StaticText23", text, 42, 215, 66, 22, 12, blue, B, "", "Solve"},
    {24, "StaticText24", text, 88, 220, 10, 15, 10, blue, B | C, "StaticText23", "6"},
    {25, "StaticText25", text, 70, 209, 45, 17, 10, blue, B | U | C, "", "5a"},
    {26, "StaticText26", text, 101, 215, 81, 15, 12, blue, B, "", "– 8 > 17"},
    {27, "StaticText27", text, 69, 246, 10, 15, 10, black, C, "", "6"},
    {28, "StaticText28", text, 51, 235, 45, 17, 10, black, U | C, "", "5a"},
    {29, "StaticText29", text, 82, 240, 119, 15, 12, black, plain, "", "– 8       > 17"},
    {30, "StaticText30", text, 101, 240, 36, 16, 12, red, plain, "", "+ 8"},
    {31, "StaticText31", text, 148, 240, 36, 16, 12, red, plain, "", "+ 8"},
    {32, "StaticText32", text, 109, 268, 10, 15, 10, black, C, "", "6"},
    {33, "StaticText33", text, 91, 257, 45, 17, 10, black, U | C, "", "5a"},
    {34, "StaticText34", text, 122, 262, 119, 15, 12, black, plain, "", "> 25"},
    {35, "StaticText35", text, 70, 287, 36, 16, 12, red, R, "", "6 x"},
    {36, "StaticText36", text, 150, 287, 36, 16, 12, red, plain, "", "x 6"},
    {37, "StaticText37", text, 110, 293, 10, 15, 10, black, C, "", "6"},
    {38, "StaticText38", text, 92, 282, 45, 17, 10, black, U | C, "", "5a"},
    {39, "StaticText39", text, 123, 287, 119, 15, 12, black, plain, "", "> 25"},
    {40, "StaticText40", text, 107, 309, 119, 15, 12, black, plain, "", "5a > 150"},
    {41, "StaticText41", text, 203, 239, 281, 19, 10, blue, plain, "", "[Add 8 to each side, to remove (–8) from the left side.]"},
    {42, "StaticText42", text, 203, 278, 274, 24, 10, blue, One, "", "[Multiply each side by 6, to remove the denominator.]"},
    {43, "Line1", line, 10, 184, 500, 0, 0, black, plain, "", ""},
    {44, "StaticText43", text, 111, 142, 119, 15, 12, black, plain, "", "a < 22.5   (Answer)"},
    {45, "StaticText44", text, 203, 112, 274, 24, 10, blue, One, "", "[Divide each side by 2. (45 ÷ 2 = 22.5).]"},
    {46, "StaticText45", text, 113, 329, 119, 15, 12, black, plain, "", "a > 30   (Answer)"},
    {47, "StaticText46", text, 203, 298, 274, 24, 10, blue, One, "", "[Divide each side by 5. (150 ÷ 5 = 30).]"},
};

// Page 16
constexpr worked::Row Page16[] = {
    {1, "StaticText1", heading, 10, 12, 101, 16, "", "Example 37"},
    {2, "StaticText2", problem, 38, 35, 66, 22, "", "Solve"},
    {3, "StaticText3", pDen, 104, 40, 10, 15, "", "7"},
    {4, "StaticText4", pNum, 86, 29, 45, 17, "", "3a"},
    {5, "StaticText5", problem, 84, 35, 81, 15, "", "7 +     < 13"},
    {6, "StaticText7", wNum, 87, 57, 45, 17, "", "3a"},
    {7, "StaticText8", working, 61, 62, 119, 15, "", "7        +     < 13"},
    {8, "StaticText9", opMark, 72, 62, 36, 16, "", "– 7"},
    {9, "StaticText10", opMark, 145, 62, 36, 16, "", "– 7"},
    {10, "StaticText11", wDen, 105, 90, 10, 15, "", "7"},
    {11, "StaticText12", wNum, 87, 79, 45, 17, "", "3a"},
    {12, "StaticText13", working, 118, 84, 119, 15, "", "< 6"},
    {13, "StaticText14", opMarkRight, 65, 106, 36, 16, "", "7 x"},
    {14, "StaticText15", opMark, 141, 106, 36, 16, "", "x 7"},
    {15, "StaticText16", wDen, 106, 112, 10, 15, "", "7"},
    {16, "StaticText17", wNum, 88, 101, 45, 17, "", "3a"},
    {17, "StaticText18", working, 119, 106, 119, 15, "", "< 6"},
    {18, "StaticText19", working, 102, 126, 119, 15, "", "3a < 42"},
    {19, "StaticText20", noteWrap, 199, 61, 281, 19, "", "[Subtract 7 from each side, to remove 7 from the left side.]"},
    {20, "StaticText21", note, 199, 97, 274, 24, "", "[Multiply each side by 7, to remove the denominator.]"},
    {21, "Line1", separator, 6, 172, 500, 0, "", ""},
    {22, "StaticText22", heading, 10, 185, 101, 16, "", "Example 38"},
    {23, "StaticText23", problem, 38, 208, 66, 22, "", "Solve"},
    {24, "StaticText24", pDen, 111, 213, 10, 15, "", "5"},
    {25, "StaticText25", pNum, 93, 202, 45, 17, "", "2a"},
    {26, "StaticText26", problem, 84, 208, 81, 15, "", "12 –     > 36"},
    {27, "StaticText27", wDen, 111, 243, 10, 15, "", "5"},
    {28, "StaticText28", wNum, 93, 232, 45, 17, "", "2a"},
    {29, "StaticText29", working, 57, 237, 119, 15, "", "12         –     > 36"},
    {30, "StaticText30", opMark, 73, 237, 36, 16, "", "– 12"},
    {31, "StaticText31", opMark, 151, 237, 36, 16, "", "– 12"},
    {32, "StaticText32", wDen, 111, 266, 10, 15, "", "5"},
    {33, "StaticText33", wNum, 93, 255, 45, 17, "", "2a"},
    {34, "StaticText34", working, 101, 260, 119, 15, "", "–     > 24"},
    {35, "StaticText35", opMarkRight, 84, 281, 36, 16, "", "x (–5)"},
    {36, "StaticText36", opMark, 150, 281, 36, 16, "", "x (–5)"},
    {37, "StaticText37", wDen, 78, 288, 10, 15, "", "5"},
    {38, "StaticText38", wNum, 60, 277, 45, 17, "", "2a"},
    {39, "StaticText39", working, 68, 282, 119, 15, "", "–               > 24"},
    {40, "StaticText40", working, 107, 302, 119, 15, "", "2a < –120"},
    {41, "StaticText41", noteWrap, 199, 236, 281, 19, "", "[Subtract 12 from each side, to remove 12 from the left side.]"},
    {42, "StaticText42", noteWrap, 199, 273, 274, 37, "", "[Multiply each side by (–5), to remove the denominator\r and the negative sign on the left.]"},
    {43, "StaticText43", reversal, 199, 297, 234, 21, "", "[Note that the inequality sign is reversed.]\r"},
    {44, "StaticText44", working, 110, 146, 119, 15, "", "a < 14   (Answer)"},
    {45, "StaticText6", wDen, 105, 68, 10, 15, "", "7"},
    {46, "StaticText45", note, 199, 117, 274, 24, "", "[Divide each side by 3. (42 ÷ 3 = 14).]"},
    {47, "StaticText46", working, 114, 322, 119, 15, "", "a < –60   (Answer)"},
};

} // namespace

// Registers pages 13 to 16 under the names iHelpWin13 to iHelpWin16, which are the inequality
// names that pageNavigation routes between. Each page gets its controls from a lambda rather than
// from finished controls, so a row table is turned into controls only when its lambda is called.
void inequalityPages13to16(PageBook& book)
{
    // Page 13 works two examples above and below the separator row at top 150. Example 31 goes a/3
    // + 5 < 20, then a/3 < 15, then a < 45. Example 32 goes a/6 – 8 > 15, then a/6 > 23, then a >
    // 138. This page sets its height to 420 and passes 327, 397 to buttonsAt, instead of placing
    // Back, Close and Next one by one as pages 14 and 16 do.
    book.page(QStringLiteral("iHelpWin13")).height(420).buttonsAt(327, 397).controls([] {
        return controls(Page13);
    });
    // Page 14 places its three buttons separately on one row at top 406, at lefts 323, 382 and
    // 446. Example 33 goes 7 + a/2 < 110, then a/2 < 103, then a < 206. In Example 34, subtracting
    // 12 from 12 – a/5 > 36 leaves –a/5 > 24. Multiplying by (–5) then gives a < –120, with >
    // turned to <.
    book.page(QStringLiteral("iHelpWin14"))
        .backAt(323, 406)
        .closeAt(382, 406)
        .nextAt(446, 406)
        .controls([] { return controls(Page14); });
    // Page 15 uses design rows because each row gives its own size, colour and style. It sets no
    // height and no button positions here. Its numerators are 2a and 5a, so each example ends with
    // a divide step. Example 35 goes 2a/3 + 5 < 20, then 2a/3 < 15, then 2a < 45, then a < 22.5.
    // Example 36 goes 5a/6 – 8 > 17, then 5a/6 > 25, then 5a > 150, then a > 30.
    book.page(QStringLiteral("iHelpWin15")).controls([] { return controls(Page15); });
    // Page 16 places Back and Close but no Next, because pageNavigation gives iHelpWin16 an empty
    // Next. Example 37 goes 7 + 3a/7 < 13, then 3a/7 < 6, then 3a < 42, then a < 14. Example 38
    // goes 12 – 2a/5 > 36, then –2a/5 > 24, then after × (–5) 2a < –120, and so a < –60.
    book.page(QStringLiteral("iHelpWin16"))
        .backAt(323, 406)
        .closeAt(382, 406)
        .controls([] { return controls(Page16); });
}
