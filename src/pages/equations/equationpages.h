#pragma once
// The equation pages as one group of the page book.

// Adds the equation pages to the page book.
void registerEquationPages();
