#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <typeinfo>
#include <vector>

namespace platform {

// An object whose outlets an interface file connects. A class declares each outlet
// once, in its constructor, with the member that receives it; the loader then binds
// it to the object of the same objectName in the file.
class OutletTarget {
public:
    struct Outlet {
        QString name;
        QString typeName;
        bool required = true;
        // Takes the object when it is of the outlet's class; false otherwise.
        std::function<bool(QObject*)> assign;
    };

    virtual ~OutletTarget() = default;
    const std::vector<Outlet>& outlets() const { return outlets_; }

protected:
    template <class T> void outlet(const QString& name, T*& member) {
        add<T>(name, true, [&member](T* object) { member = object; });
    }
    template <class T> void outlet(const QString& name, QPointer<T>& member) {
        add<T>(name, true, [&member](T* object) { member = object; });
    }
    // An outlet the file may leave unconnected.
    template <class T> void optionalOutlet(const QString& name, T*& member) {
        add<T>(name, false, [&member](T* object) { member = object; });
    }

private:
    template <class T> void add(const QString& name, bool required, std::function<void(T*)> set) {
        outlets_.push_back(
            {name, readableTypeName(typeid(T).name()), required, [set](QObject* object) {
                 T* typed = dynamic_cast<T*>(object);
                 if (!typed)
                     return false;
                 set(typed);
                 return true;
             }});
    }
    static QString readableTypeName(const char* mangled);

    std::vector<Outlet> outlets_;
};

} // namespace platform
