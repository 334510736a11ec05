// Child process of the single-instance tests.
//   single_instance_helper try <lock>   exit 0 when the lock was taken, 1 when not
//   single_instance_helper die <lock>   take the lock and die without releasing it
#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

#include "gui/shell/SingleInstance.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    SingleInstance instance;
    const bool taken = instance.TryAcquire(QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(argv[1], "die") == 0) {
        if (!taken) return 1;
        std::_Exit(0); // as a crash: nothing is cleaned up
    }
    return taken ? 0 : 1;
}
