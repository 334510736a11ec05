#include "gui/common/ArtThreads.h"

QThreadPool& ArtThreads()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setExpiryTimeout(0);
        return p;
    }();
    return *pool;
}
