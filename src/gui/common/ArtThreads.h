#pragma once
#include <QThreadPool>

// Worker threads for pictures painted ahead while the program starts. A
// thread ends as soon as it runs out of work, and the fonts it loaded go
// with it.
QThreadPool& ArtThreads();
