#pragma once
#include <QtPlugin>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print module's interface (Qt Print Support, loaded at the first Print).
class PrintModule {
public:
    virtual ~PrintModule() = default;
    // Asks for a printer with the system's print dialog and, when one is
    // chosen, prints on it.
    virtual void Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& print) = 0;
};

#define TAVLORA_PRINT_MODULE_IID "org.tavlora.BlackJack.PrintModule/1"
Q_DECLARE_INTERFACE(PrintModule, TAVLORA_PRINT_MODULE_IID)
