#pragma once
// The one application of the benchmark program, shared by every benchmark: offscreen when there
// is no display (without the offscreen platform's notices, see platformnotices.h), with one run
// context of the live services (the pictures come from the folder beside the benchmark program,
// as they do beside the program itself).

class QApplication;

QApplication& benchApp();
