#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karaoke DSP Editor"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Karaoke DSP Editor"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
