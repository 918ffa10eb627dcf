/*
 * Loads Qt Designer files through QUiLoader, routing every element to createWidget so its class is
 * made through ClassRegistry. An object that is not a widget gets a hidden placeholder widget, so
 * the file's nesting survives in the widget tree. A Session records what one load made. Once
 * QUiLoader returns, finish() sets the root's frame, fixes fonts, copies placeholder properties,
 * indexes objects by name, hands nested parts to their containers, binds outlets and connects
 * links, then drops the placeholders. It gives the root and the top-level objects to the caller.
 * Any fault throws InterfaceError, and the Session's destructor deletes the objects it still
 * holds.
 */
#include "Platform/InterfaceLoader.h"

#include "Platform/ClassRegistry.h"
#include "Platform/FatalError.h"
#include "Platform/Folders.h"
#include "Platform/Font.h"
#include "Platform/OutletTarget.h"
#include "Platform/View.h"
#include "Platform/ViewController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <optional>

namespace platform {

namespace {

// __cxa_demangle returns a malloc'd buffer, or null on failure. On failure the mangled text is
// used as it is, and freeing null does nothing.
QString readableClassName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

// typeid on the dereferenced pointer gives the object's dynamic class, not QObject.
QString classNameOf(const QObject* object) {
    return readableClassName(typeid(*object).name());
}

// Stands in the widget tree for an object of the file that is not a view, so that the
// file's nesting can be read back once everything is made.
class ObjectPlaceholder : public QWidget {
public:
    // Hidden so it never appears inside the view it is nested in.
    ObjectPlaceholder(QObject* object, QWidget* parent) : QWidget(parent), object_(object) {
        hide();
    }
    QObject* object() const { return object_; }

private:
    QObject* object_;
};

// Dynamic properties that connectLinks reads on each view; "action" also reads "target".
const char* const LinkNames[] = {"dataSource", "delegate", "action"};

// The root's own frame: Qt's loader keeps only its size.
std::optional<QRect> rootGeometry(const QString& path) {
    // Reads the file again with a stream reader and returns the outermost widget's geometry
    // property. A second widget element met before that property ends the search with nullopt.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    int depth = 0;
    bool inGeometry = false;
    QRect rect;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // depth only grows, so any nested widget means the root's own properties are past.
            if (xml.name() == QLatin1String("widget") && ++depth > 1)
                return std::nullopt;
            // Only the property named "geometry" is read; the root's other properties are skipped.
            if (depth == 1 && xml.name() == QLatin1String("property") &&
                xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry"))
                inGeometry = true;
            if (inGeometry) {
                const QString tag = xml.name().toString();
                // x 10, y 20, width 320 and height 480 give QRect(10, 20, 320, 480). moveLeft and
                // moveTop keep the size, so the child order does not matter.
                if (tag == QLatin1String("x"))
                    rect.moveLeft(xml.readElementText().toInt());
                else if (tag == QLatin1String("y"))
                    rect.moveTop(xml.readElementText().toInt());
                else if (tag == QLatin1String("width"))
                    rect.setWidth(xml.readElementText().toInt());
                else if (tag == QLatin1String("height"))
                    rect.setHeight(xml.readElementText().toInt());
            }
        } else if (xml.isEndElement() && inGeometry && xml.name() == QLatin1String("property")) {
            return rect;
        }
    }
    return std::nullopt;
}

} // namespace

// One load of one file: what it made, and what went wrong.
class InterfaceLoader::Session {
public:
    // owner_ may be null; links that name "owner" then fail in resolve().
    Session(QString name, QObject* owner) : name_(std::move(name)), owner_(owner) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A load that failed leaves nothing behind. Containers come before what they hold,
    // so deleting in file order deletes each object once.
    ~Session() {
        // objects_ holds only the objects that are not widgets. Widgets belong to their Qt parents
        // and the root. The QPointer skips any object already deleted elsewhere.
        for (const QPointer<QObject>& object : objects_)
            delete object.data();
    }

    QString fileName() const { return name_ + QStringLiteral(".ui"); }

    [[noreturn]] void fail(const QString& text) const {
        // The text starts with the file name, as in "Main.ui: …".
        throw InterfaceError(QStringLiteral("%1: %2").arg(fileName(), text));
    }

    QWidget* make(const QString& className, QWidget* parent, const QString& objectName) {
        QObject* made = ClassRegistry::create(className);
        // Only the first unknown class is kept. A plain QWidget lets QUiLoader carry on, and
        // finish() raises the kept error.
        if (!made) {
            if (firstError_.isEmpty())
                firstError_ = QStringLiteral("unknown class \"%1\" (object \"%2\")")
                                  .arg(className, objectName);
            auto* stand = new QWidget(parent);
            stand->setObjectName(objectName);
            return stand;
        }
        made->setObjectName(objectName);
        // Children of a View go into its subview container rather than onto the view itself.
        if (auto* view = qobject_cast<View*>(parent))
            parent = view->subviewContainer();
        if (auto* widget = qobject_cast<QWidget*>(made)) {
            widget->setParent(parent);
            widgets_.push_back(widget);
            return widget;
        }
        // The placeholder keeps the object's place in the tree; objects_ keeps the object for
        // deletion if the load fails.
        auto* placeholder = new ObjectPlaceholder(made, parent);
        placeholder->setObjectName(objectName);
        placeholders_.push_back(placeholder);
        objects_.push_back(made);
        return placeholder;
    }

    Contents finish(QWidget* loadedRoot) {
        // Owning the root first means every later fail() deletes it.
        std::unique_ptr<QWidget> root(loadedRoot);
        if (!firstError_.isEmpty())
            fail(firstError_);
        if (!root)
            fail(QStringLiteral("cannot be read"));
        if (dynamic_cast<ObjectPlaceholder*>(root.get()))
            fail(QStringLiteral("the root must be a view, not \"%1\"").arg(root->objectName()));
        // QUiLoader keeps only the root's size, so the position is read from the file and applied
        // to a View root.
        if (const auto geometry = rootGeometry(InterfaceLoader::pathFor(name_))) {
            if (auto* view = qobject_cast<View*>(root.get()))
                view->setFrame(Rect::fromQt(QRectF(*geometry)));
        }
        sizeFontsInPoints();
        copyPlaceholderProperties();
        // Naming must come before bindOutlets and connectLinks, which look objects up in byName_.
        nameObjects(root.get());
        assembleContainers();
        bindOutlets();
        connectLinks();

        // Objects nested in containers now belong to them; the others go to the caller.
        Contents contents;
        // A placeholder not nested in another placeholder marks a top-level object. Its object
        // goes to the caller, in file order.
        for (ObjectPlaceholder* placeholder : placeholders_) {
            if (!dynamic_cast<ObjectPlaceholder*>(placeholder->parentWidget()))
                contents.topLevelObjects.emplace_back(placeholder->object());
        }
        // From here the caller and the containers own the objects, so the destructor must no
        // longer delete them.
        objects_.clear();
        // Deleting the outer placeholders deletes the ones inside them.
        std::vector<ObjectPlaceholder*> outer;
        for (ObjectPlaceholder* placeholder : placeholders_) {
            if (!dynamic_cast<ObjectPlaceholder*>(placeholder->parentWidget()))
                outer.push_back(placeholder);
        }
        placeholders_.clear();
        // Placeholders do not own their objects, so the objects survive; the inner placeholders go
        // with their Qt parents.
        for (ObjectPlaceholder* placeholder : outer)
            delete placeholder;
        contents.root = std::move(root);
        return contents;
    }

private:
    // Designer writes font sizes in points; here a point is a pixel of the window.
    void sizeFontsInPoints() {
        // Only fonts the file set explicitly are touched. For example, 13.5 points becomes a pixel
        // size of 14 by rounding, and a font with no family gets the system font.
        for (QWidget* widget : widgets_) {
            if (!widget->testAttribute(Qt::WA_SetFont))
                continue;
            QFont font = widget->font();
            if (font.pixelSize() <= 0 && font.pointSizeF() > 0)
                font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF())));
            if (!(font.resolveMask() & QFont::FamilyResolved))
                font.setFamily(Font::systemFontName());
            widget->setFont(font);
        }
    }

    // Properties written on a non-view object's element are the object's own.
    void copyPlaceholderProperties() {
        // The loader stored the element's unknown properties on the placeholder widget as dynamic
        // properties; each is copied to the real object.
        for (ObjectPlaceholder* placeholder : placeholders_) {
            for (const QByteArray& property : placeholder->dynamicPropertyNames())
                placeholder->object()->setProperty(property, placeholder->property(property));
        }
    }

    // Order is root, then views, then other objects. The first object with a given name wins, and
    // unnamed objects are not indexed.
    void nameObjects(QWidget* root) {
        auto add = [this](QObject* object) {
            if (!object->objectName().isEmpty() && !byName_.contains(object->objectName()))
                byName_.insert(object->objectName(), object);
        };
        add(root);
        for (QWidget* widget : widgets_)
            add(widget);
        for (ObjectPlaceholder* placeholder : placeholders_)
            add(placeholder->object());
    }

    // Each widget child of a placeholder, or the object of a nested placeholder, is offered to the
    // container. Anything nested under an object that is not a ViewController fails with "… holds
    // nothing".
    void assembleContainers() {
        for (ObjectPlaceholder* placeholder : placeholders_) {
            auto* container = dynamic_cast<ViewController*>(placeholder->object());
            // Containers take their parts away from the placeholder: walk a copy.
            const QObjectList parts = placeholder->children();
            for (QObject* child : parts) {
                // Non-widget children are not parts of the file's nesting.
                auto* widget = qobject_cast<QWidget*>(child);
                if (!widget)
                    continue;
                QObject* part = widget;
                if (auto* inner = dynamic_cast<ObjectPlaceholder*>(widget))
                    part = inner->object();
                const QString error = container ? container->addChildFromInterfaceFile(part)
                                                : QStringLiteral("%1 holds nothing")
                                                      .arg(classNameOf(placeholder->object()));
                if (!error.isEmpty())
                    fail(QStringLiteral("\"%1\": %2").arg(placeholder->objectName(), error));
            }
        }
    }

    // Outlets are bound on the owner first, then on the views, then on the other objects.
    void bindOutlets() {
        if (auto* target = dynamic_cast<OutletTarget*>(owner_))
            bind(target, owner_);
        for (QWidget* widget : widgets_) {
            if (auto* target = dynamic_cast<OutletTarget*>(widget))
                bind(target, widget);
        }
        for (ObjectPlaceholder* placeholder : placeholders_) {
            QObject* object = placeholder->object();
            auto* controller = dynamic_cast<ViewController*>(object);
            // A screen's outlets are bound when its own view loads, from its own file.
            if (controller && controller->loadsViewFromInterfaceFile())
                continue;
            if (auto* target = dynamic_cast<OutletTarget*>(object))
                bind(target, object);
        }
    }

    // An outlet whose name is missing fails only when it is required. assign() returns false when
    // the named object is of the wrong type.
    void bind(OutletTarget* target, QObject* holder) {
        for (const OutletTarget::Outlet& outlet : target->outlets()) {
            QObject* object = byName_.value(outlet.name);
            if (!object) {
                if (outlet.required)
                    fail(QStringLiteral("outlet \"%1\" of %2 is not connected: there is no object "
                                        "named \"%1\"")
                             .arg(outlet.name, classNameOf(holder)));
                continue;
            }
            if (!outlet.assign(object))
                fail(QStringLiteral("outlet \"%1\" of %2 needs a %3, but \"%1\" is a %4")
                         .arg(outlet.name, classNameOf(holder), outlet.typeName,
                              classNameOf(object)));
        }
    }

    // "owner" is a reserved reference; any other name must be an object of this file.
    QObject* resolve(const QString& reference, const QString& link, const QString& holder) const {
        if (reference == QLatin1String("owner")) {
            if (!owner_)
                fail(QStringLiteral("link \"%1\" of \"%2\" names the owner, but the file is "
                                    "loaded without one")
                         .arg(link, holder));
            return owner_;
        }
        QObject* object = byName_.value(reference);
        if (!object)
            fail(QStringLiteral("link \"%1\" of \"%2\" names \"%3\", which is not in the file")
                     .arg(link, holder, reference));
        return object;
    }

    // Only views carry links, and empty link properties are skipped. For dataSource and delegate,
    // the value names the target and there is no argument. For example, an action "done" with no
    // target becomes connectLink("action", owner, "done").
    void connectLinks() {
        for (QWidget* widget : widgets_) {
            auto* view = qobject_cast<View*>(widget);
            if (!view)
                continue;
            for (const char* link : LinkNames) {
                const QVariant value = view->property(link);
                if (!value.isValid() || value.toString().isEmpty())
                    continue;
                const QString linkName = QString::fromLatin1(link);
                QString targetName = value.toString();
                QString argument;
                if (linkName == QLatin1String("action")) {
                    // An action names a method; its target is the owner unless named.
                    argument = value.toString();
                    const QVariant target = view->property("target");
                    targetName = target.isValid() ? target.toString() : QStringLiteral("owner");
                }
                QObject* target = resolve(targetName, linkName, view->objectName());
                const QString error = view->connectLink(linkName, target, argument);
                if (!error.isEmpty())
                    fail(QStringLiteral("link \"%1\" of \"%2\": %3")
                             .arg(linkName, view->objectName(), error));
            }
        }
    }

    QString name_;
    QObject* owner_;
    QString firstError_;
    std::vector<QWidget*> widgets_;
    std::vector<ObjectPlaceholder*> placeholders_;
    std::vector<QPointer<QObject>> objects_;
    QHash<QString, QObject*> byName_;
};

InterfaceLoader::InterfaceLoader(Session& session) : session_(session) {}

namespace {
// A function-local static, so the list exists before any loader runs.
QStringList& searchDirectories() {
    static QStringList directories;
    return directories;
}
} // namespace

// Prepending means the folder added last is searched first.
void InterfaceLoader::addSearchDirectory(const QString& directory) {
    searchDirectories().prepend(directory);
}

// When no search folder has the file, this returns the resource folder's path even if that file is
// missing.
QString InterfaceLoader::pathFor(const QString& name) {
    const QString fileName = name + QStringLiteral(".ui");
    for (const QString& directory : searchDirectories()) {
        const QString path = QDir(directory).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return Folders::pathForResource(fileName);
}

// An empty name is never an interface file.
bool InterfaceLoader::exists(const QString& name) {
    return !name.isEmpty() && QFileInfo(pathFor(name)).isFile();
}

InterfaceLoader::Contents InterfaceLoader::load(const QString& name, QObject* owner) {
    // The Session is local, so a throw from fail() destroys it and deletes what was made.
    Session session(name, owner);
    QFile file(pathFor(name));
    if (!file.open(QIODevice::ReadOnly))
        session.fail(
            QStringLiteral("no such interface file in %1").arg(Folders::resourceDirectory()));
    InterfaceLoader loader(session);
    // The static load(name, owner) hides QUiLoader::load, so the base class is named explicitly.
    QWidget* root = loader.QUiLoader::load(&file, nullptr);
    // A null root with no error text falls through to finish(), which reports "cannot be read".
    if (!root && !loader.errorString().isEmpty())
        session.fail(loader.errorString());
    return session.finish(root);
}

QWidget* InterfaceLoader::createWidget(const QString& className, QWidget* parent,
                                       const QString& name) {
    // Every element of the file, the root included, is made through the session.
    return session_.make(className, parent, name);
}

void InterfaceLoader::fail(const InterfaceError& error) {
    // Ends the program with the error's text instead of throwing.
    FatalError::raise(error.message());
}

QString InterfaceLoader::noObjectOfClass(const QString& name, const char* mangledClass) {
    return QStringLiteral("%1.ui: holds no object of class %2")
        .arg(name, readableClassName(mangledClass));
}

} // namespace platform
