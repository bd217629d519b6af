#pragma once
// The revision pages as one group of the page book.

// Adds the revision pages to the page book.
void registerRevisionPages();
