#include "Platform/Application.h"

// The application's main loop makes everything else from the main interface file.
int main(int argc, char* argv[]) {
    return platform::Application::main(argc, argv);
}
