// The bare window as a program of its own, linked to Qt Widgets alone: the
// floor for any Qt Widgets program, without the libraries the game loads.
#include "StartupChild.h"

int main(int argc, char** argv)
{
    std::vector<long long> stamps{startup::NowNs()};
    return startup::RunBare(argc, argv, stamps);
}
