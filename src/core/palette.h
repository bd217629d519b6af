#pragma once
// The program's colours, by what they colour. A colour that a window's design gives and a
// colour that a handler sets later are different entries, even where they look alike.

#include <QColor>

namespace palette {

// Captions and labels of the practice window and the dialogs.
inline const QColor Blue(24, 34, 205);
// The option panel of the practice window: its level names ("Easy", "Average", "Challenging")
// and the numbers 1 to 5 of its type boxes.
// - as the window opens, before any rule has coloured them:
inline const QColor DesignLevelGrey(170, 170, 170);
inline const QColor DesignNumberGrey(178, 178, 178);
// - while the pupil chooses: the chosen level, the type in force and the option under the
//   pointer; the levels not chosen; the numbers of types that can or cannot be ticked:
inline const QColor OptionChosen(245, 64, 28);
inline const QColor LevelNotChosen(180, 180, 180);
inline const QColor NumberInPlay(0, 0, 0);
inline const QColor NumberOutOfPlay(190, 190, 190);
// - once practice has begun and the panel is locked: the levels not chosen.
inline const QColor LockedLevelGrey(200, 200, 200);

// The question number and question boxes, and the answer field, of the practice window.
inline const QColor BoxGrey(240, 240, 240);

// The two-player window: its fields and answer captions, its question and answer boxes, the
// "Name:" and "Class:" captions, and its faint notes and dividing line.
inline const QColor TwoPlayerPanel(230, 230, 230);
inline const QColor TwoPlayerBox(220, 220, 220);
inline const QColor TwoPlayerCaption(51, 51, 51);
inline const QColor TwoPlayerFaint(204, 204, 204);

// The practice window's own captions: "Scoreboard" and "Awards:", the "Solve the equation"
// prompt, the "Click a Button Below" box and its text, the note on converting fractions to
// decimals, and the greeting written in the message line as it opens.
inline const QColor PracticeGold(255, 204, 24);
inline const QColor PracticePrompt(0, 128, 255);
inline const QColor PracticeClickBox(246, 63, 27);
inline const QColor PracticeDecimalNote(153, 153, 153);
inline const QColor PracticeGreeting(255, 255, 255);
// A score in either window: at least 50 per cent, and below.
inline const QColor ScoreGood(0, 0, 255);
inline const QColor ScorePoor(255, 0, 0);
// The practice window's message line: while a question waits for its answer, when an answer is
// refused (none typed, or an inequality's sign left out), and the feedback on a marked answer;
// and the hint on typing the signs beside the answer field.
inline const QColor PracticeAnswerPrompt(185, 0, 185);
inline const QColor PracticeRefusal(205, 50, 50);
inline const QColor PracticeFeedback(0, 30, 241);
inline const QColor PracticeSignHint(158, 158, 158);
// The printed report: wrong answers and their corrections.
inline const QColor ReportMark(220, 0, 0);

// The two-player window's own colours: its background, the players' boxes and names, its title,
// "Question Number:", the right-or-wrong lines, the scoreboard captions, the message line, and
// the hint on typing the signs.
inline const QColor TwoPlayerBackground(0, 145, 199);
inline const QColor Player1Fill(248, 248, 248);
inline const QColor Player1Name(240, 213, 195);
inline const QColor Player2Fill(255, 248, 241);
inline const QColor Player2Name(255, 0, 0);
inline const QColor TwoPlayerTitle(243, 216, 101);
inline const QColor TwoPlayerQuestionNumber(203, 203, 203);
inline const QColor TwoPlayerVerdict(0, 0, 128);
inline const QColor TwoPlayerScoreboard(246, 246, 246);
inline const QColor TwoPlayerMessage(0, 64, 128);
inline const QColor TwoPlayerSignHint(172, 172, 172);
// The two-player window's handlers: a player's name tag, lit while that player's answer field has
// focus and unlit after (its text and its fill); a player's message line while a question waits
// for its answer, when an answer is refused (none typed, or the sign left out), and the feedback
// on a marked answer.
inline const QColor PlayerTagLitText(255, 0, 0);
inline const QColor PlayerTagLitFill(255, 248, 241);
inline const QColor PlayerTagUnlitText(240, 213, 195);
inline const QColor PlayerTagUnlitFill(248, 248, 248);
inline const QColor TwoPlayerAnswerPrompt(255, 190, 99);
inline const QColor TwoPlayerNoAnswer(255, 207, 215);
inline const QColor TwoPlayerNoSign(205, 50, 50);
inline const QColor TwoPlayerFeedback(255, 235, 7);

// The dialogs: the information box's background; the about box's background, its version line,
// and the maker's address as designed, under the pointer and after.
inline const QColor InfoBackground(163, 244, 255);
inline const QColor AboutBackground(140, 255, 239);
inline const QColor AboutVersion(0, 0, 255);
inline const QColor AboutAddress(0, 0, 255);
inline const QColor AboutAddressHovered(255, 0, 0);
inline const QColor AboutAddressLeft(0, 0, 255);

// The help window: the option panel's box, the description beside it, the type's name under it
// (as in the practice window), and the tutorial's summary.
inline const QColor HelpPanelFill(161, 219, 214);
inline const QColor HelpDescription(0, 64, 128);
inline const QColor TypeName(172, 16, 229);
inline const QColor HelpSummary(0, 0, 128);

// The worked examples of the tutorial and revision pages: headings, working and answers in
// black; what is done to both sides, division bars and divisors in red; problems and notes in
// blue; multipliers set small over a term in orange.
inline const QColor PageBlack(0, 0, 0);
inline const QColor PageRed(0xEF, 0x1F, 0x1D);
inline const QColor PageBlue(0x18, 0x22, 0xCD);
inline const QColor PageOrange(0xF6, 0x3F, 0x1B);
// A few pages have looks of their own: the denominator of an orange multiplier in a deeper
// orange, division bars and "sign reversed" notes in bright red, a note of rules in navy.
inline const QColor PageDeepOrange(0xFA, 0x4E, 0x19);
inline const QColor PageBrightRed(0xFF, 0x00, 0x00);
inline const QColor PageNavy(0x00, 0x40, 0x80);

// The tutorial pages' backgrounds: the usual one, the paler one of most inequality pages and of
// equation pages 15 and 16, and the one of equation page 9.
inline const QColor PageBackground(0xF2, 0xF2, 0x85);
inline const QColor PageBackgroundPale(0xF3, 0xF3, 0x85);
inline const QColor PageBackground9(0xF2, 0xF2, 0x86);

// The revision pages: background, the bands across them (fill and border), and the red line
// that invites the pupil to point at a '?'.
inline const QColor RevisionBackground(0xA3, 0xF4, 0xFF);
inline const QColor RevisionBandFill(0xCE, 0xFF, 0xFE);
inline const QColor RevisionBandBorder(0x5D, 0xBA, 0xCA);
inline const QColor RevisionHint(0xED, 0x18, 0x1E);
// The labels of a worked example's '?' mark while the pointer rests on it, and for the rest of
// the page's life after.
inline const QColor WorkedLabelHovered(0, 0, 255);
inline const QColor WorkedLabelLeft(234, 33, 36);
// The balance: the x weights and the 1 weights as designed; the ground slots, white and pink
// while the hint shows; the second red "– 2" label's design red (the first's is PageRed), the
// magenta of both while the pointer rests on the '?', and the one red of both once it has left.
inline const QColor BalanceX(0xFF, 0xF5, 0x70);
inline const QColor BalanceOne(0xFF, 0xFF, 0xFF);
inline const QColor BalanceSlot(255, 255, 255);
inline const QColor BalanceSlotHovered(255, 150, 255);
inline const QColor BalanceMinusRed(239, 32, 28);
inline const QColor BalanceMinusHovered(255, 3, 255);
inline const QColor BalanceMinusLeft(234, 33, 36);

} // namespace palette
