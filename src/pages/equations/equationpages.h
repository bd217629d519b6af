#pragma once
// The equation pages as one group of the page book.

class PageBook;

// Adds the equation pages to the page book.
void registerEquationPages();

// The page files of the group: each fills the definitions of its own pages (content rows, frame
// changes, handlers). Every page already has its standard frame when its file runs.
void equationPages01to05(PageBook& book);     // pages_01_05.cpp
void equationPages06to07(PageBook& book);     // pages_06_07.cpp
void equationPages08to11(PageBook& book);     // pages_08_11.cpp
void equationPages12to16(PageBook& book);     // pages_12_16.cpp
