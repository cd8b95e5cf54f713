// The yardstick: a bare Qt program that opens one window and ends.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.showMaximized();
  QCoreApplication::processEvents();
  return 0;
}
