// quorvant entry point (placeholder until the main dialog lands).
#include <QApplication>
int main(int argc, char** argv) { QApplication app(argc, argv); return 0; }
