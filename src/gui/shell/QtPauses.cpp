/*
 * Pauses by running an InputHoldingLoop for the given milliseconds; zero or negative returns at
 * once.
 */
#include "gui/shell/QtPauses.h"

#include "gui/shell/InputHoldingLoop.h"

void QtPauses::Sleep(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    InputHoldingLoop loop;
    loop.Exec(milliseconds);
}
