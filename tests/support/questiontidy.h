#pragma once
// The tests' own copy of how the question flow turns a maker's raw one-line text into the text
// the pupil sees, so that generator tests can look at questions as shown (the checker reads
// both, and repeats are judged on the shown text).

#include <QString>

namespace plbtest {

QString tidiedQuestion(const QString& raw);

} // namespace plbtest
