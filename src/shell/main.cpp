#include <QApplication>
#include <QMainWindow>
#include <QPalette>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Tavlora BlackJack");
    w.setFixedSize(644, 443);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor(0, 110, 45));
    w.setPalette(pal);
    w.setAutoFillBackground(true);
    w.show();
    return app.exec();
}
