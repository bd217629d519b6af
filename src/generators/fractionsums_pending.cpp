// Placeholders until the fraction makers are written; each makes nothing yet.
#include "app/module1.h"

void Module1::Fraction1Sums() {}
void Module1::Fraction2Sums() {}
void Module1::Fraction3Sums() {}
void Module1::Fraction4Sums() {}
void Module1::Fraction5Sums() {}
void Module1::Fraction6Sums() {}
