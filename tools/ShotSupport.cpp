#include "ShotSupport.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool SaveShot(const QImage& image, const QDir& dir, const QString& file)
{
    const QString path = dir.filePath(file);
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}
