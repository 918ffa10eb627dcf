#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// Makes objects by class name for interface files. The layer's own classes are always
// known; the application registers its cells, views and screens with
// PLATFORM_REGISTER_CLASS(ClassName) in the class's .cpp.
class ClassRegistry {
public:
    using Factory = std::function<QObject*()>;

    static void registerClass(const QString& name, Factory factory);
    static bool contains(const QString& name);
    // A new object of that class, or null when no class of that name is known.
    static QObject* create(const QString& name);
};

template <class T> struct ClassRegistration {
    explicit ClassRegistration(const char* name) {
        ClassRegistry::registerClass(QString::fromUtf8(name), [] { return new T(); });
    }
};

} // namespace platform

#define PLATFORM_REGISTER_CLASS(ClassName)                                                         \
    namespace {                                                                                    \
    const ::platform::ClassRegistration<ClassName> classRegistration##ClassName(#ClassName);       \
    }
