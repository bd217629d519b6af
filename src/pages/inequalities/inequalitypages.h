#pragma once
// The inequality pages as one group of the page book.

// Adds the inequality pages to the page book.
void registerInequalityPages();
