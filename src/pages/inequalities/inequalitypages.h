#pragma once
// The inequality pages as one group of the page book.

class PageBook;

// Adds the inequality pages to the page book.
void registerInequalityPages();

// The page files of the group: each fills the definitions of its own pages (content rows, frame
// changes, handlers). Every page already has its standard frame when its file runs.
void inequalityPages01to05(PageBook& book);   // pages_01_05.cpp
void inequalityPages06to07(PageBook& book);   // pages_06_07.cpp
void inequalityPages08to11(PageBook& book);   // pages_08_11.cpp
void inequalityPages13to16(PageBook& book);   // pages_13_16.cpp
