// The revision pages: the balance, and the worked examples revealed step by step. Each table is
// the page's design in creation order; the frame's buttons are added by the page itself.

#include "core/palette.h"
#include "pages/navigation.h"
#include "pages/pagerows.h"
#include "pages/revision/balancepage.h"
#include "pages/revision/revisionpages.h"
#include "pages/revision/workedpage.h"
#include "pages/tutorialpage.h"

using namespace pagerows::revision;

namespace {

// Revision2's design: the four rules for solving, then four worked equations. Each example has a
// blue heading, its starting equation, a red pair of operations laid over both sides, and an
// answer. A red zero-height line sits just above each red divisor, as Line1 at y 378 does over the
// '4' at 381. Bands start at x -1 and are 682 wide, reaching from -1 to 681 on the 680-wide page.
// Only PushButton1 of the four Continue buttons is marked yes. Its status line is StaticText4,
// which statusLineOf picks as its default.
constexpr Row revision2Rows[] = {
    {"PushButton2", button, "Continue", 597, 405, 66, 18, none, 10, plain, no, ""},
    {"Rectangle3", band, "", -1, 436, 682, 30, none, 0, plain, yes, ""},
    {"Rectangle2", band, "", -1, 173, 682, 133, none, 0, plain, yes, ""},
    {"PushButton1", button, "Continue", 598, 274, 66, 18, none, 10, plain, yes, "Rectangle2"},
    {"StaticText12", text, "1  Solve  x – 8 = 21\r", 15, 219, 187, 22, blue, 16, B, yes, "Rectangle2"},
    {"StaticText13", text, "2  Solve  6x = 126", 299, 219, 201, 22, blue, 16, B, no, "Rectangle2"},
    {"StaticText16", text, "x – 8        = 21 ", 54, 243, 169, 22, black, 16, B, yes, "Rectangle2"},
    {"StaticText17", text, "+ 8", 96, 243, 35, 22, red, 16, B, no, "StaticText16"},
    {"StaticText18", text, "+ 8", 159, 243, 37, 22, red, 16, B, no, "StaticText16"},
    {"StaticText32", text, "?\r", 198, 243, 16, 14, blue, 14, Bc1, no, "StaticText16"},
    {"StaticText19", text, "x = 29   (Answer)", 112, 264, 184, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText21", text, "6x = 126", 369, 243, 99, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText22", text, "6", 373, 259, 21, 22, red, 16, B, no, "Rectangle2"},
    {"StaticText23", text, "6", 415, 259, 22, 22, red, 16, B, no, "Rectangle2"},
    {"StaticText24", text, "x = 21    (Answer)", 379, 276, 148, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText30", text, "?\r", 487, 247, 16, 14, blue, 14, Bc1, no, "Rectangle2"},
    {"StaticText7", text, "Note: The aim is to have only x on the left and a number on the right of the '=' sign.", 13, 187, 659, 22, blue, 16, B, yes, "Rectangle2"},
    {"PushButton3", button, "Continue", 596, 274, 66, 18, none, 10, plain, no, "Rectangle2"},
    {"Rectangle1", band, "", -1, 4, 682, 28, none, 0, plain, yes, ""},
    {"StaticText28", text, "Place mouse pointer over each '?' for more information.", 28, 485, 440, 20, hint, 12, B, no, ""},
    {"StaticText1", text, "Pellumbrastine", 216, 3, 243, 30, blue, 18, Bc1, yes, ""},
    {"StaticText2", text, "To solve an equation we can do one or more of the following:\r\r1.    Subtract an equal amount from each side\r2.    Add an equal amount to each side\r3.    Multiply each side by the same number\r4.    Divide each side by the same number", 13, 45, 652, 111, black, 16, B, yes, ""},
    {"StaticText5", text, "3  Solve  4x + 5 = 17\r", 13, 316, 187, 22, blue, 16, B, no, ""},
    {"StaticText6", text, "4  Solve  5x – 6 = 19", 297, 316, 201, 22, blue, 16, B, no, ""},
    {"StaticText3", text, "4x + 5        = 17 ", 52, 342, 169, 22, black, 16, B, no, ""},
    {"StaticText27", text, "– 5", 102, 342, 25, 22, red, 16, B, no, "StaticText3"},
    {"StaticText36", text, "– 5", 168, 342, 28, 22, red, 16, B, no, "StaticText3"},
    {"StaticText14", text, "5x – 6       = 19\r", 340, 342, 174, 22, black, 16, B, no, ""},
    {"StaticText37", text, "+ 6", 388, 342, 26, 22, red, 16, B, no, "StaticText14"},
    {"StaticText44", text, "+ 6", 451, 342, 27, 22, red, 16, B, no, "StaticText14"},
    {"StaticText8", text, "4x              = 12 ", 53, 364, 169, 22, black, 16, B, no, ""},
    {"StaticText33", text, "?\r", 198, 368, 16, 14, blue, 14, Bc1, no, "StaticText8"},
    {"Line1", line, "", 54, 378, 15, 0, red, 2, plain, no, ""},
    {"Line2", line, "", 148, 378, 16, 0, red, 2, plain, no, ""},
    {"StaticText9", text, "4", 56, 381, 24, 22, red, 16, B, no, ""},
    {"StaticText10", text, "4", 152, 381, 26, 22, red, 16, B, no, ""},
    {"StaticText11", text, "   x = 3     (Answer)", 107, 401, 178, 22, black, 16, B, no, ""},
    {"Line3", line, "", 370, 257, 16, 0, red, 2, plain, no, ""},
    {"Line4", line, "", 407, 257, 24, 0, red, 2, plain, no, ""},
    {"StaticText20", text, "5x             = 25\r", 340, 363, 174, 22, black, 16, B, no, ""},
    {"StaticText25", text, "x = 5     (Answer)\r", 403, 401, 155, 22, black, 16, B, no, ""},
    {"Line5", line, "", 340, 377, 17, 0, red, 2, plain, no, ""},
    {"StaticText26", text, "5", 344, 379, 22, 22, red, 16, B, no, ""},
    {"Line6", line, "", 429, 377, 17, 0, red, 2, plain, no, ""},
    {"StaticText29", text, "5", 434, 379, 20, 22, red, 16, B, no, ""},
    {"StaticText31", text, "?\r", 198, 341, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText34", text, "?\r", 487, 341, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText35", text, "?\r", 487, 372, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText4", text, "Please click on the Continue button to proceed.", 8, 444, 664, 23, blue, 14, Bc, yes, ""},
    {"StaticText15", text, "For example:", 15, 154, 219, 25, black, 16, B, yes, ""},
    {"PushButton4", button, "Continue", 596, 406, 66, 18, none, 10, plain, no, ""},
};

// Revision3's design: two equations whose brackets are multiplied out first, with blue texts
// (StaticText26, StaticText30) that spell out the expansion. StaticText31 is a red '1' laid over
// StaticText30, its parent, at x 435. The status line is StaticText25, which statusLineOf names
// for this page, inside a foot band 40 high from y 430 to 470. Every row that names a parent comes
// after that parent in each table, as StaticText4 follows StaticText3; keep that order when moving
// rows.
constexpr Row revision3Rows[] = {
    {"Rectangle3", band, "", -1, 430, 682, 40, none, 0, plain, yes, ""},
    {"StaticText25", text, "Please click on the Continue button to proceed.", 11, 438, 658, 29, blue, 14, Bc, yes, "Rectangle3"},
    {"Rectangle2", band, "", -1, 97, 682, 165, none, 0, plain, yes, ""},
    {"StaticText6", text, "1  Solve  3(5a + 7) = 7a – 3", 22, 106, 201, 17, blue, 16, B, yes, "Rectangle2"},
    {"StaticText16", text, "15a + 21        = 7a – 3 ", 63, 151, 169, 18, black, 16, B, no, "Rectangle2"},
    {"StaticText17", text, "– 21", 128, 151, 38, 18, red, 16, B, no, "StaticText16"},
    {"StaticText18", text, "– 21", 226, 151, 38, 18, red, 16, B, no, "Rectangle2"},
    {"StaticText3", text, "15a         = 7a – 24", 95, 173, 169, 18, black, 16, B, no, "Rectangle2"},
    {"StaticText4", text, "– 7a", 126, 173, 36, 18, red, 16, B, no, "StaticText3"},
    {"StaticText5", text, "– 7a", 233, 173, 38, 18, red, 16, B, no, "Rectangle2"},
    {"StaticText7", text, "8a  = – 24", 136, 196, 136, 18, black, 16, B, no, "Rectangle2"},
    {"StaticText22", text, "8", 141, 212, 24, 14, red, 16, B, no, "Rectangle2"},
    {"StaticText23", text, "8", 195, 212, 19, 14, red, 16, B, no, "Rectangle2"},
    {"StaticText8", text, "a  = – 3    (Answer)", 146, 232, 172, 18, black, 16, B, no, "Rectangle2"},
    {"StaticText32", text, "?\r", 315, 152, 16, 14, blue, 14, Bc1, no, "Rectangle2"},
    {"StaticText19", text, "?\r", 315, 174, 16, 14, blue, 14, Bc1, no, "Rectangle2"},
    {"StaticText20", text, "?\r", 315, 199, 16, 14, blue, 14, Bc1, no, "Rectangle2"},
    {"StaticText26", text, "3(5a + 7)\r    = 3 x 5a  +  3 x 7\r    = 15a      +  21", 362, 125, 176, 67, blue, 14, B, no, "Rectangle2"},
    {"StaticText27", text, "15a + 21        = 7a – 3 ", 62, 130, 169, 18, black, 16, B, no, "Rectangle2"},
    {"StaticText29", text, "?\r", 315, 129, 16, 14, blue, 14, Bc1, no, "Rectangle2"},
    {"PushButton1", button, "Continue", 600, 206, 66, 18, none, 10, plain, yes, "Rectangle2"},
    {"Rectangle1", band, "", -1, 4, 682, 28, none, 0, plain, yes, ""},
    {"StaticText2", text, "Some equations come with brackets that need to be removed first.", 19, 44, 647, 27, black, 16, B, yes, ""},
    {"StaticText28", text, "Place mouse pointer over each '?' for more information.", 19, 481, 464, 17, hint, 12, B, no, ""},
    {"StaticText1", text, "Pellumbrastine", 215, 3, 243, 30, blue, 18, Bc1, yes, ""},
    {"Line3", line, "", 191, 210, 16, 0, red, 2, plain, no, ""},
    {"Line4", line, "", 137, 210, 16, 0, red, 2, plain, no, ""},
    {"StaticText9", text, "2  Solve  5(a + 3) – (3a + 35) = 0", 20, 282, 257, 21, blue, 16, B, no, ""},
    {"StaticText10", text, "5a + 15 – 3a – 35 = 0", 103, 311, 183, 18, black, 16, B, no, ""},
    {"StaticText11", text, "2a – 20         = 0", 139, 333, 156, 18, black, 16, B, no, ""},
    {"StaticText34", text, "+ 20", 196, 333, 39, 18, red, 16, B, no, "StaticText11"},
    {"StaticText12", text, "2a = 20", 210, 354, 110, 18, black, 16, B, no, ""},
    {"Line1", line, "", 211, 368, 15, 0, red, 2, plain, no, ""},
    {"Line2", line, "", 247, 368, 15, 0, red, 2, plain, no, ""},
    {"StaticText13", text, "2", 214, 370, 23, 19, red, 16, B, no, ""},
    {"StaticText14", text, "2", 250, 370, 23, 14, red, 16, B, no, ""},
    {"StaticText15", text, "a = 10    (Answer)", 219, 391, 195, 25, black, 16, B, no, ""},
    {"StaticText21", text, "?\r", 313, 313, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText24", text, "?\r", 313, 361, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText30", text, "5(a + 3)  –    (3a + 35)\r   = 5 x a  +  5 x 3  –  1 x 3a – 1 x 35\r   = 5a      +  15      –   3a      – 35", 362, 313, 241, 63, blue, 14, B, no, ""},
    {"StaticText31", text, "1", 435, 313, 12, 11, red, 14, B, no, "StaticText30"},
    {"StaticText35", text, "+ 20", 259, 333, 38, 18, red, 16, B, no, ""},
    {"StaticText36", text, "?\r", 313, 333, 16, 14, blue, 14, Bc1, no, ""},
    {"PushButton2", button, "Continue", 597, 378, 66, 18, none, 10, plain, no, ""},
    {"StaticText33", text, "For example:", 20, 75, 277, 27, black, 16, B, yes, ""},
};

// Revision101's design: the rules for inequalities, then x – 8 < 21 and x + 9 > 35. Each has a red
// pair of operations whose parent is its own equation (StaticText17 and StaticText18 under
// StaticText16, StaticText7 and StaticText8 under StaticText6). The notes at the foot set an
// equation's changed signs (StaticText20, StaticText22) beside an inequality's (StaticText14,
// StaticText21). Here the hint line is StaticText47, not StaticText28.
constexpr Row revision101Rows[] = {
    {"Rectangle2", band, "", -1, 228, 682, 143, none, 0, plain, yes, ""},
    {"PushButton1", button, "Continue", 598, 342, 66, 18, none, 10, plain, yes, "Rectangle2"},
    {"StaticText12", text, "1  Solve  x – 8 < 21\r", 15, 295, 187, 22, blue, 16, B, yes, "Rectangle2"},
    {"StaticText16", text, "x – 8        < 21 ", 54, 319, 169, 22, black, 16, B, yes, "Rectangle2"},
    {"StaticText17", text, "+ 8", 96, 319, 35, 22, red, 16, B, no, "StaticText16"},
    {"StaticText18", text, "+ 8", 159, 319, 37, 22, red, 16, B, no, "StaticText16"},
    {"StaticText32", text, "?\r", 198, 319, 16, 14, blue, 14, Bc1, no, "StaticText16"},
    {"StaticText19", text, "x < 29   (Answer)", 112, 340, 184, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText3", text, "Note: The aim is to have only x on the left and a number on the right of the inequality \r          sign.", 13, 242, 659, 36, blue, 16, B, yes, "Rectangle2"},
    {"StaticText5", text, "2  Solve  x + 9 > 35\r", 302, 295, 187, 22, blue, 16, B, no, "Rectangle2"},
    {"StaticText6", text, "x + 9        > 35 ", 341, 319, 169, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText7", text, "– 9", 383, 319, 35, 22, red, 16, B, no, "StaticText6"},
    {"StaticText8", text, "– 9", 448, 319, 37, 22, red, 16, B, no, "StaticText6"},
    {"StaticText9", text, "?\r", 485, 319, 16, 14, blue, 14, Bc1, no, "StaticText6"},
    {"StaticText10", text, "x > 26   (Answer)", 399, 340, 184, 22, black, 16, B, no, "Rectangle2"},
    {"Rectangle1", band, "", -1, 4, 682, 28, none, 0, plain, yes, ""},
    {"StaticText1", text, "Inequalities", 217, 3, 243, 30, blue, 18, Bc1, yes, ""},
    {"StaticText2", text, "Solving an inequality is similar to solving an equation, but there are some exceptions. We can do one or more of the following:\r\r1.    Add an equal amount to each side\r2.    Subtract an equal amount from each side\r3.    Multiply each side by the same number but if the number is negative, the \r       inequality sign must be reversed i.e. from '<' to '>' or vice versa\r4.    Divide each side by the same number but if the number is negative, the inequality \r       sign must be reversed i.e. from '<' to '>' or vice versa", 13, 45, 654, 157, black, 16, B, yes, ""},
    {"StaticText15", text, "For example:", 13, 205, 219, 25, black, 16, B, yes, ""},
    {"Rectangle3", band, "", -1, 436, 682, 30, none, 0, plain, yes, ""},
    {"StaticText4", text, "Please click on the Continue button to proceed.", 8, 444, 664, 23, blue, 14, Bc, yes, ""},
    {"StaticText11", text, "Note: For equations", 13, 382, 194, 26, blue, 14, B, no, ""},
    {"StaticText13", text, "Note: For inequalities", 339, 382, 194, 26, blue, 14, B, no, ""},
    {"StaticText14", text, "– 4 > –7\r   4 < 7 ", 422, 399, 90, 33, black, 14, B, no, ""},
    {"StaticText20", text, "–3 – 4 = –7\r  3 + 4 = 7", 86, 399, 194, 34, black, 14, B, no, ""},
    {"StaticText21", text, "[The inequality sign must be reversed when the signs are changed.]", 502, 393, 139, 39, black, 12, plain, no, ""},
    {"StaticText22", text, "[The equal sign is not affected when the signs are changed.]", 169, 393, 122, 40, black, 12, plain, no, ""},
    {"StaticText47", text, "Place mouse pointer over each '?' for more information.", 28, 485, 440, 20, hint, 12, B, no, ""},
};

// Revision102's design: four more inequalities. Each halved x is drawn as an 'x' row in style BU
// over a '2' row 15 pixels lower, as StaticText10 at y 110 is over StaticText26 at 125; the
// equation texts leave spaces for them. Examples 3(b) and 4(b) multiply or divide by a negative
// number, and the red notes StaticText48 and StaticText49 show the sign turned round. Of its two
// Continue buttons only PushButton3 is marked yes.
constexpr Row revision102Rows[] = {
    {"Rectangle1", band, "", -1, 4, 682, 28, none, 0, plain, yes, ""},
    {"StaticText1", text, "Inequalities", 218, 3, 243, 30, blue, 18, Bc1, yes, ""},
    {"Rectangle2", band, "", 0, 100, 682, 173, none, 0, plain, yes, ""},
    {"StaticText5", text, "3(a)  Solve       > 13\r", 15, 116, 187, 22, blue, 16, B, yes, "Rectangle2"},
    {"StaticText10", text, "x", 112, 110, 19, 22, blue, 16, BU, yes, "Rectangle2"},
    {"StaticText26", text, "2", 112, 125, 19, 22, blue, 16, B, yes, "Rectangle2"},
    {"StaticText6", text, "x", 113, 146, 19, 22, black, 16, BU, yes, "Rectangle2"},
    {"StaticText7", text, "2", 113, 161, 19, 22, black, 16, B, yes, "Rectangle2"},
    {"StaticText19", text, "> 13", 128, 152, 82, 22, black, 16, B, yes, "Rectangle2"},
    {"StaticText8", text, "x > 26   (Answer)", 114, 187, 184, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText17", text, "[Multiply each side by 2.]", 168, 152, 207, 22, red, 14, B, no, "Rectangle2"},
    {"PushButton3", button, "Continue", 601, 246, 66, 18, none, 10, plain, yes, "Rectangle2"},
    {"StaticText9", text, "3(b)  Solve    2 –     > 5\r", 323, 116, 187, 22, blue, 16, B, no, "Rectangle2"},
    {"StaticText11", text, "x", 451, 110, 19, 22, blue, 16, BU, no, "Rectangle2"},
    {"StaticText12", text, "2", 451, 125, 19, 22, blue, 16, B, no, "Rectangle2"},
    {"StaticText13", text, "x", 450, 146, 19, 22, black, 16, BU, no, "Rectangle2"},
    {"StaticText14", text, "2", 450, 161, 19, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText16", text, "2       –     > 5", 395, 152, 139, 16, black, 16, B, no, "Rectangle2"},
    {"StaticText18", text, "x < –6   (Answer)", 452, 222, 165, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText20", text, "– 2", 409, 152, 35, 22, red, 16, B, no, "Rectangle2"},
    {"StaticText21", text, "– 2", 493, 152, 35, 22, red, 16, B, no, "Rectangle2"},
    {"StaticText22", text, "x", 451, 181, 19, 22, black, 16, BU, no, "Rectangle2"},
    {"StaticText23", text, "2", 451, 196, 19, 22, black, 16, B, no, "Rectangle2"},
    {"StaticText24", text, "–    > 3", 439, 187, 139, 16, black, 16, B, no, "Rectangle2"},
    {"StaticText48", text, "[Note: The '>' is reversed to '<'.]", 396, 249, 200, 22, red, 12, B, no, "Rectangle2"},
    {"StaticText50", text, "?\r", 532, 152, 16, 14, blue, 14, Bc1, no, "Rectangle2"},
    {"StaticText15", text, "Same as for solving equations:", 12, 73, 269, 25, black, 16, B, yes, ""},
    {"StaticText2", text, "Different from solving equations:", 321, 73, 261, 25, black, 16, B, yes, ""},
    {"StaticText3", text, "More examples:", 12, 42, 219, 25, black, 16, B, yes, ""},
    {"StaticText25", text, "[Multiply each side by –2.]", 494, 187, 207, 22, red, 14, B, no, ""},
    {"Rectangle3", band, "", -1, 436, 682, 30, none, 0, plain, yes, ""},
    {"StaticText4", text, "Please click on the Continue button to proceed.", 8, 444, 664, 23, blue, 14, Bc, yes, ""},
    {"StaticText27", text, "4(a)  Solve  4x + 5 < 17\r", 15, 301, 187, 22, blue, 16, B, no, ""},
    {"StaticText28", text, "4(b)  Solve  6 – 5x < 31", 323, 301, 201, 22, blue, 16, B, no, ""},
    {"PushButton2", button, "Continue", 601, 409, 66, 18, none, 10, plain, no, ""},
    {"StaticText29", text, "4x + 5        < 17 ", 72, 327, 169, 22, black, 16, B, no, ""},
    {"StaticText31", text, "– 5", 121, 327, 25, 22, red, 16, B, no, "StaticText29"},
    {"StaticText36", text, "– 5", 187, 327, 28, 22, red, 16, B, no, "StaticText29"},
    {"StaticText30", text, "6       – 5x < 31\r", 385, 327, 174, 22, black, 16, B, no, ""},
    {"StaticText37", text, "– 6", 397, 327, 26, 22, red, 16, B, no, "StaticText30"},
    {"StaticText44", text, "– 6", 495, 327, 27, 22, red, 16, B, no, "StaticText30"},
    {"StaticText32", text, "4x              < 12 ", 73, 349, 169, 22, black, 16, B, no, ""},
    {"StaticText43", text, "?\r", 217, 353, 16, 14, blue, 14, Bc1, no, "StaticText32"},
    {"Line1", line, "", 74, 363, 15, 0, red, 2, plain, no, ""},
    {"Line2", line, "", 167, 363, 16, 0, red, 2, plain, no, ""},
    {"StaticText33", text, "4", 76, 365, 24, 22, red, 16, B, no, ""},
    {"StaticText34", text, "4", 172, 365, 26, 22, red, 16, B, no, ""},
    {"StaticText35", text, "   x < 3     (Answer)", 127, 386, 178, 22, black, 16, B, no, ""},
    {"StaticText38", text, "–5x < 25\r", 430, 348, 174, 22, black, 16, B, no, ""},
    {"StaticText46", text, "?\r", 532, 356, 16, 14, blue, 14, Bc1, no, "StaticText38"},
    {"StaticText39", text, "x > –5     (Answer)\r", 448, 386, 155, 22, black, 16, B, no, ""},
    {"Line5", line, "", 438, 362, 17, 0, red, 2, plain, no, ""},
    {"StaticText40", text, "–5", 438, 365, 22, 22, red, 16, B, no, ""},
    {"Line6", line, "", 474, 362, 17, 0, red, 2, plain, no, ""},
    {"StaticText41", text, "–5", 475, 365, 20, 22, red, 16, B, no, ""},
    {"StaticText42", text, "?\r", 218, 326, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText45", text, "?\r", 532, 326, 16, 14, blue, 14, Bc1, no, ""},
    {"StaticText47", text, "Place mouse pointer over each '?' for more information.", 28, 485, 440, 20, hint, 12, B, no, ""},
    {"StaticText49", text, "[Note: The '<' is reversed to '>'.]", 396, 416, 204, 20, red, 12, B, no, ""},
};
// The examples are looked up once, when the page is declared, and only their pointer is captured.
// make dereferences it each time it builds the page, so worked::workedPage must return data for
// each of the four names passed below.
void workedPage(PageBook& book, const char* name, std::span<const Row> rows)
{
    const worked::WorkedPage* examples = worked::workedPage(QString::fromLatin1(name));
    // The lambda copies only the span, a view of the table. The tables are constexpr arrays at
    // namespace scope with static storage, so the view stays valid whenever the controls are
    // built. make builds a new WorkedExamplePage from the definition and the captured examples on
    // each call.
    book.page(QString::fromLatin1(name)).controls([rows] { return controls(rows); }).make =
        [examples](const PageDefinition& d) -> TutorialPage* { return new WorkedExamplePage(d, *examples); };
}

// The pages themselves, each with its table; the frames are set before.
void revisionPages(PageBook& book)
{
    // The balance page takes its design from balanceRows() and is built as a Revision, the page
    // whose view drives the balance.
    book.page(QStringLiteral("Revision"))
        .controls([] { return controls(balanceRows()); })
        .shownBy<Revision>();
    // The four worked pages share one class and differ only in name, table and the examples found
    // by that name.
    workedPage(book, "Revision2", revision2Rows);
    workedPage(book, "Revision3", revision3Rows);
    workedPage(book, "Revision101", revision101Rows);
    workedPage(book, "Revision102", revision102Rows);
}

} // namespace

void registerRevisionPages()
{
    // Within the one group, the loop below sets every revision page's frame, the two chain starts
    // lose Back, and only then does revisionPages add each page's design.
    PageBook::addGroup([](PageBook& b) {
        // The revision pages are larger than the tutorial's, with their buttons low on the page;
        // Escape does not close them.
        for (const QString& name : revisionPageNames()) {
            // revisionPages later reaches these same pages again by name to add their designs, so
            // the frame set here and the controls set there belong to one page.
            PageDefinition& d = b.page(name);
            d.size(680, 510).background(palette::RevisionBackground);
            d.frame.closeIsCancel = false;
            // Back, Close and Next sit 59 pixels apart on y 480, below the foot bands (ending at
            // 466, or 470 on Revision3). The hint lines end at x 468 (28 + 440), or 483 (19 + 464)
            // on Revision3, so Back at 495 stays clear of them.
            d.backAt(495, 480).closeAt(554, 480).nextAt(613, 480);
        }
        // Revision and Revision101 start the two chains, so they take no Back. This runs after the
        // loop has placed Back, so it is applied last for these two pages.
        b.page(QStringLiteral("Revision")).withoutBack();
        b.page(QStringLiteral("Revision101")).withoutBack();

        revisionPages(b);
    });
}
