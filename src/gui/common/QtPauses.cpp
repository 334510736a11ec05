#include "gui/common/QtPauses.h"

#include "gui/common/InputHoldingLoop.h"

void QtPauses::Sleep(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    InputHoldingLoop loop;
    loop.Exec(milliseconds);
}

bool QtPauses::SleepUntilInput(int milliseconds)
{
    if (milliseconds <= 0)
        return false;
    InputHoldingLoop loop;
    return loop.ExecUntilInput(milliseconds);
}
