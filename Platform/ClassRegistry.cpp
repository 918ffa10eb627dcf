/*
 * Creates objects by class name from one name-to-factory table, seeded with the layer's views,
 * controls and controllers. registerClass adds an entry or replaces one, contains checks a name,
 * and create calls the matching factory. The table lives in a function-local static, so it exists
 * before the first registration made by PLATFORM_REGISTER_CLASS during static initialization,
 * whatever order the translation units initialize in.
 */
#include "Platform/ClassRegistry.h"

#include "Platform/Button.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/ScrollView.h"
#include "Platform/SearchBar.h"
#include "Platform/Switch.h"
#include "Platform/TabBar.h"
#include "Platform/TabBarController.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"
#include "Platform/View.h"
#include "Platform/ViewController.h"
#include "Platform/Window.h"

#include <QHash>

namespace platform {

namespace {

// Each factory default-constructs a new T on the heap, and the caller owns it.
template <class T> ClassRegistry::Factory make() {
    return [] { return new T(); };
}

QHash<QString, ClassRegistry::Factory>& classes() {
    static QHash<QString, ClassRegistry::Factory> known{
        {QStringLiteral("View"), make<View>()},
        {QStringLiteral("Window"), make<Window>()},
        {QStringLiteral("Label"), make<Label>()},
        {QStringLiteral("ImageView"), make<ImageView>()},
        {QStringLiteral("Button"), make<Button>()},
        {QStringLiteral("Switch"), make<Switch>()},
        {QStringLiteral("SearchBar"), make<SearchBar>()},
        {QStringLiteral("ScrollView"), make<ScrollView>()},
        {QStringLiteral("TableView"), make<TableView>()},
        {QStringLiteral("TableViewCell"), make<TableViewCell>()},
        {QStringLiteral("NavigationBar"), make<NavigationBar>()},
        {QStringLiteral("TabBar"), make<TabBar>()},
        {QStringLiteral("ViewController"), make<ViewController>()},
        {QStringLiteral("NavigationController"), make<NavigationController>()},
        {QStringLiteral("TabBarController"), make<TabBarController>()},
    };
    return known;
}

} // namespace

// QHash::insert replaces an existing entry, so registering a built-in name, such as "Label", makes
// later create calls build the new class.
void ClassRegistry::registerClass(const QString& name, Factory factory) {
    classes().insert(name, std::move(factory));
}

bool ClassRegistry::contains(const QString& name) {
    return classes().contains(name);
}

// A single lookup; an unknown name returns null and calls no factory.
QObject* ClassRegistry::create(const QString& name) {
    const auto it = classes().constFind(name);
    return it == classes().constEnd() ? nullptr : (*it)();
}

} // namespace platform
