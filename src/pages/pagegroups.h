#pragma once
// The page files: each fills the definitions of its own group of pages (content rows, frame
// changes, handlers). Every page already has its standard frame when its group runs.

class PageBook;

void equationPages01to05(PageBook& book);     // pages/equations/pages_01_05*.cpp
void equationPages06to07(PageBook& book);     // pages/equations/pages_06_07*.cpp
void equationPages08to11(PageBook& book);     // pages/equations/pages_08_11*.cpp
void equationPages12to16(PageBook& book);     // pages/equations/pages_12_16*.cpp
void inequalityPages01to07(PageBook& book);   // pages/inequalities/pages_01_07*.cpp
void inequalityPages08to16(PageBook& book);   // pages/inequalities/pages_08_16*.cpp
void revisionPages(PageBook& book);           // pages/revision/
