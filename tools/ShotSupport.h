#pragma once
#include <QDir>
#include <QImage>
#include <QString>

// Lets queued painting and timers run for a while.
void RunFor(int ms);

// Writes the picture into the folder and says so on standard output.
bool SaveShot(const QImage& image, const QDir& dir, const QString& file);
