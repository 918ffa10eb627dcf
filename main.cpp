#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::puts("Quorlin is built; its window arrives with the application shell.");
    return 0;
}
