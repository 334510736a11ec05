#pragma once
#include "core/table/Pauses.h"

// Pauses on the window thread: windows keep painting and the assistant keeps
// moving; a click made during the pause is handled after it.
class QtPauses final : public Pauses {
public:
    void Sleep(int milliseconds) override;
    bool SleepUntilInput(int milliseconds) override;
};
