// Child process of the single-instance tests.
//   single_instance_helper try <lock>   exit 0 when the lock was taken, 1 when not
//   single_instance_helper die <lock>   take the lock, listen, and die without releasing either
//   single_instance_helper show <lock>  as the program starts: exit 0 when the lock was
//                                       taken, 1 when turned away after the first copy took
//                                       the show request, 4 when turned away and none took it
#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "gui/shell/SingleInstance.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString lock = QString::fromLocal8Bit(argv[2]);
    SingleInstance instance;
    const bool taken = instance.TryAcquire(lock);
    if (std::strcmp(argv[1], "die") == 0) {
        if (!taken || !instance.Listen(std::function<void()>{})) return 1;
        std::_Exit(0); // as a crash: nothing is cleaned up
    }
    if (std::strcmp(argv[1], "show") == 0 && !taken)
        return SingleInstance::AskToShow(lock, 2000, qgetenv("XDG_ACTIVATION_TOKEN")) ? 1 : 4;
    return taken ? 0 : 1;
}
