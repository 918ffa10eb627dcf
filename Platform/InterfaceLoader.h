#pragma once

#include <QString>
#include <QUiLoader>
#include <QVariantMap>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// A fault in an interface file: an unknown class, an outlet with no object, a link the
// owner cannot serve. The text names the file and the outlet, link or class.
class InterfaceError : public std::runtime_error {
public:
    explicit InterfaceError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Loads Qt Designer files of the resource folder by name ("IngredientView" is
// IngredientView.ui). Classes are made by name through the ClassRegistry; outlets are
// bound by objectName; links to the file's owner are dynamic properties of the file's
// objects. Screens and the application delegate, which are not views, appear in a file
// as elements of their class and are made as objects.
class InterfaceLoader : public QUiLoader {
public:
    struct Contents {
        // The file's root view; the caller owns it.
        std::unique_ptr<QWidget> root;
        // Objects that are not views and sit at the top of the file (the application
        // delegate, a tab bar controller), in file order; the caller owns them.
        std::vector<std::unique_ptr<QObject>> topLevelObjects;
    };

    static bool exists(const QString& name);
    static QString pathFor(const QString& name);
    // Tests keep their own files elsewhere; these folders are searched before the
    // resource folder.
    static void addSearchDirectory(const QString& directory);

    // Throws InterfaceError.
    static Contents load(const QString& name, QObject* owner);

    // The first top-level object of the file that is a T: the root or one of the
    // objects; everything else the file made is dropped. Throws InterfaceError.
    template <class T> static std::unique_ptr<T> loadObjectOfClass(const QString& name) {
        Contents contents = load(name, nullptr);
        if (T* root = dynamic_cast<T*>(contents.root.get())) {
            contents.root.release();
            return std::unique_ptr<T>(root);
        }
        for (auto& object : contents.topLevelObjects) {
            if (T* typed = dynamic_cast<T*>(object.get())) {
                object.release();
                return std::unique_ptr<T>(typed);
            }
        }
        throw InterfaceError(noObjectOfClass(name, typeid(T).name()));
    }

    // As loadObjectOfClass(), for the application: a faulty file ends the program with
    // its message instead of throwing.
    template <class T> static T* objectOfClass(const QString& name) {
        try {
            return loadObjectOfClass<T>(name).release();
        } catch (const InterfaceError& error) {
            fail(error);
        }
    }

    [[noreturn]] static void fail(const InterfaceError& error);

protected:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;

private:
    class Session;
    explicit InterfaceLoader(Session& session);
    static QString noObjectOfClass(const QString& name, const char* mangledClass);

    Session& session_;
};

} // namespace platform
