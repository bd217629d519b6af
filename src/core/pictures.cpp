/*
 * Loads the program's pictures from the folder named by the run context, keeping one cached pixmap
 * for each accessor name. Each named accessor and byName go through load(), which reads a file
 * only while its cached pixmap is still null. A missing or unreadable file is therefore retried at
 * every call. readCount counts the files actually opened, and forgetAll() empties the cache and
 * sets that count back to zero.
 */
#include "core/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include "core/runcontext.h"

namespace Pictures {

namespace {

// setUp marks an entry that has been created. picture stays null until a file reads successfully.
struct Cache {
    bool setUp = false;
    QPixmap picture;
};

// A function-local static, created on first use and shared by every accessor.
QHash<QString, Cache>& caches()
{
    static QHash<QString, Cache> c;
    return c;
}

int& readCount()
{
    static int n = 0;
    return n;
}

// The file of a picture, by the accessor's name.
QString fileName(const QString& accessor)
{
    // Maps accessor names to file names, some of which have no extension. An unknown name gives an
    // empty string.
    static const QHash<QString, QString> files = {
        {QStringLiteral("colour1"), QStringLiteral("colour1")},
        {QStringLiteral("colour2"), QStringLiteral("colour2")},
        {QStringLiteral("colour3"), QStringLiteral("colour3")},
        {QStringLiteral("colour4"), QStringLiteral("colour4")},
        {QStringLiteral("colour5"), QStringLiteral("colour5")},
        {QStringLiteral("colour6"), QStringLiteral("colour6")},
        {QStringLiteral("star"), QStringLiteral("Star.pict")},
        {QStringLiteral("Medal"), QStringLiteral("Medal.pict")},
        {QStringLiteral("Cup"), QStringLiteral("Cup")},
        {QStringLiteral("bomb"), QStringLiteral("Bomb")},
        {QStringLiteral("Plbicon"), QStringLiteral("Plbicon.jpg")},
        {QStringLiteral("PlbBack45"), QStringLiteral("PlbBack45.png")},
    };
    return files.value(accessor);
}

QPixmap load(const QString& accessor)
{
    // operator[] adds a default entry the first time a name is asked for.
    Cache& cache = caches()[accessor];
    if (!cache.setUp) {
        cache.setUp = true;
        cache.picture = QPixmap();
    }
    // A null picture means either the file has not been read yet or the last read failed, so the
    // read is tried again.
    if (cache.picture.isNull()) {
        const QString folder = ctx().pictures().path();
        // With no pictures folder, the result stays null and nothing is counted.
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(fileName(accessor));
            // A missing file, or a path that names a folder, is skipped and not counted.
            if (QFileInfo(path).isFile()) {
                // The read is counted before decoding, so a file that fails to decode still adds
                // one.
                ++readCount();
                // The format is told by the content: several of the names carry no extension.
                QImageReader reader(path);
                reader.setDecideFormatFromContent(true);
                const QImage image = reader.read();
                // A failed decode leaves the cache null, so the next call tries the file again.
                cache.picture = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
            }
        }
    }
    return cache.picture;
}

} // namespace

QPixmap colour1() { return load(QStringLiteral("colour1")); }
QPixmap colour2() { return load(QStringLiteral("colour2")); }
QPixmap colour3() { return load(QStringLiteral("colour3")); }
QPixmap colour4() { return load(QStringLiteral("colour4")); }
QPixmap colour5() { return load(QStringLiteral("colour5")); }
QPixmap colour6() { return load(QStringLiteral("colour6")); }
QPixmap star() { return load(QStringLiteral("star")); }
QPixmap Medal() { return load(QStringLiteral("Medal")); }
QPixmap Cup() { return load(QStringLiteral("Cup")); }
QPixmap bomb() { return load(QStringLiteral("bomb")); }
QPixmap Plbicon() { return load(QStringLiteral("Plbicon")); }
QPixmap PlbBack45() { return load(QStringLiteral("PlbBack45")); }

QPixmap byName(const QString& accessor)
{
    // Unknown names are refused here, before load() can add a cache entry for them.
    if (fileName(accessor).isEmpty())
        return QPixmap();
    return load(accessor);
}

int filesRead()
{
    return readCount();
}

void forgetAll()
{
    caches().clear();
    // The count is zeroed together with the cache, so filesRead() counts from a fresh start.
    readCount() = 0;
}

} // namespace Pictures
