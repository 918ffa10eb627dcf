#pragma once

namespace platform {

class Application;

// The role the main interface file's delegate object plays for the application.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching(Application* application) = 0;
};

} // namespace platform
