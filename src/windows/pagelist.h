#pragma once
// The groups of pages the windows open, added to the page book in the order of the chain.

// Adds every group once, at start-up, before any page opens; later calls do nothing.
void registerPageGroups();
