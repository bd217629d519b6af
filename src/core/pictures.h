#pragma once
// The program's pictures, read from the resource folder the first time each is asked for and
// kept for the run. A picture that is missing or unreadable is no error: its accessor returns a
// null pixmap and tries the file again at the next call. Every caller shares the same pixmap.

#include <QPixmap>
#include <QString>

namespace Pictures {

QPixmap colour1();
QPixmap colour2();
QPixmap colour3();
QPixmap colour4();
QPixmap colour5();
QPixmap colour6();
QPixmap star();
QPixmap Medal();
QPixmap Cup();
QPixmap bomb();
QPixmap Plbicon();
QPixmap PlbBack45();

// The picture of an accessor by its name ("colour3", "PlbBack45"), as the window designs name
// them; null for an unknown name.
QPixmap byName(const QString& accessor);

// How many times a picture file has been read from disk since the last forgetAll().
int filesRead();

// Drops every kept picture, as at a fresh start.
void forgetAll();

} // namespace Pictures
