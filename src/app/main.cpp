#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window("Lorvent 2.0");
    window.setWindowTitle("Lorvent 2.0");
    window.resize(607, 346);
    window.show();
    return application.exec();
}
